/*
 * Checks how worn items and transcendence points turn into passive amounts, bonus damage,
 * executions and heals. The fixture registers a ring and an amulet, WearAll puts them on a player,
 * and the tests build a RiftPlayerEffects over that player and the item database and compare its
 * answers with sums worked out by hand. Chances draw floats from the scripted dice the fixture
 * loads as the random source, so a test queues just the draws it expects. Where it then asserts
 * that no float is left, it shows that those draws really took place.
 */
#include "game/rift/rift_player_effects.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "engine/scene/game_object.h"
#include "game/rift/rift_enemy_combatant.h"
#include "rift_build_fixture.h"

namespace Velmo::Combat {
namespace {

using RPG::ItemType;
using RPG::RPGEffectType;
using Testing::Effect;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A ring worn on both hands and an executioner's amulet; a relic the catalogue does not know.
class RiftPlayerEffectsTest : public Testing::RiftBuildFixture {
protected:
    void SetUp() override {
        RiftBuildFixture::SetUp();
        // The second number given to Effect is a chance in percent; without it the effect fires
        // with no draw. The ring is registered before the amulet, and a later test relies on it
        // being the front entry of items.
        AddItem("anel_de_sangue", ItemType::Ring,
                {Effect(RPGEffectType::MaxHealthFlat, 25.0f), Effect(RPGEffectType::HealOnNatural20, 4.0f),
                 Effect(RPGEffectType::HealOnNatural20, 10.0f, 50.0f),
                 Effect(RPGEffectType::BonusDamageOnRollAtLeast, 3.0f)});
        // The value of an execute effect is its health limit in percent unless a third number
        // replaces it: the last effect has the value 80 but executes only from 10 % of health
        // down.
        AddItem("amuleto_do_carrasco", ItemType::Amulet,
                {Effect(RPGEffectType::MaxHealthFlat, 10.0f, 50.0f),  // never passive
                 Effect(RPGEffectType::BonusDamageOnEvenRoll, 2.0f, 40.0f),
                 Effect(RPGEffectType::ExecuteOnNineteenBelowPercent, 25.0f, 50.0f),
                 Effect(RPGEffectType::ExecuteOnNineteenBelowPercent, 80.0f, 100.0f, 10)});
    }

    // The 2 under "health" is worth 200 maximum health, the amount the passive totals start from.
    Player::PlayerData& WearAll() {
        return Wear({{"Ring1", "anel_de_sangue"},
                     {"Ring2", "anel_de_sangue"},
                     {"Amulet", "amuleto_do_carrasco"},
                     {"Relic", "reliquia_perdida"}},
                    {{"health", 2}});
    }

    // Reaches the wanted health by dealing the difference, so 25 of 100 means a hit of 75. A new
    // enemy is added to the scene at each call.
    RiftEnemyCombatant& EnemyAt(std::int32_t health, std::int32_t maxHealth) {
        auto* enemy = scene.CreateObject("enemy").AddComponent<RiftEnemyCombatant>();
        enemy->Configure({}, "Alvo", maxHealth, 1, 2, nullptr, false, 0, 0.5f);
        enemy->TakeResolvedDamage(maxHealth - health);
        return *enemy;
    }

    // Must be declared before the scope that refers to it: members are destroyed in reverse order,
    // so the scope ends while the dice still exist.
    Engine::ScriptedRandom dice;
    Engine::ScopedRandom loaded{dice};
};

TEST_F(RiftPlayerEffectsTest, PassiveAmountsAddTranscendenceAndEveryWornCopyOfAlwaysFiringEffects) {
    const RiftPlayerEffects effects(&WearAll(), &database);
    EXPECT_FLOAT_EQ(effects.GetPassiveEffectAmount(RPGEffectType::MaxHealthFlat), 200.0f + 25.0f + 25.0f);
    EXPECT_FLOAT_EQ(effects.GetPassiveEffectAmount(RPGEffectType::FlatDamagePerTurn), 0.0f);

    int seen = 0;
    effects.EnumerateAllEffects([&seen](const RPG::RPGEffect&) { ++seen; });
    // Enumeration ignores chances: both copies of the ring and the amulet give four effects each,
    // and the unknown relic gives none.
    EXPECT_EQ(seen, 4 + 4 + 4);

    const RiftPlayerEffects withoutCatalogue(Player::PlayerData::Instance(), nullptr);
    // The transcendence share does not need the item database, so it remains when no item can be
    // looked up.
    EXPECT_FLOAT_EQ(withoutCatalogue.GetPassiveEffectAmount(RPGEffectType::MaxHealthFlat), 200.0f);
}

TEST_F(RiftPlayerEffectsTest, WithoutAPlayerStateNothingAppliesAndNothingIsDrawn) {
    Player::PlayerData& player = WearAll();
    const RiftPlayerEffects none(nullptr, &database);
    const RiftPlayerEffects ended(&player, &database);
    // No tick follows, so the effects have to notice at once that the player they were built with
    // is gone.
    scene.Destroy(player.Object());
    for (const RiftPlayerEffects* effects : {&none, &ended}) {
        EXPECT_EQ(effects->GetPassiveEffectAmount(RPGEffectType::MaxHealthFlat), 0.0f);
        // For a live player 16 would meet both rings' threshold and draw for the even-face bonus;
        // no float is queued here.
        EXPECT_EQ(effects->GetConditionalBonusDamage(16), 0);
        EXPECT_FALSE(effects->CanExecuteWithNineteen(&EnemyAt(1, 100)));
        EXPECT_EQ(effects->TriggerHealEffects(RPGEffectType::HealOnNatural20, 3), 0);
    }
}

TEST_F(RiftPlayerEffectsTest,
       FaceBonusesApplyFromTheirThresholdOrOnEvenFacesAndDrawOnlyWhenTheFaceQualifies) {
    const RiftPlayerEffects effects(&WearAll(), &database);
    const struct {
        std::int32_t face;
        // A draw equal to the chance still fires, so 40.0 gives the bonus and 40.5 does not. An
        // empty list marks a face that must not draw at all.
        std::initializer_list<float> draws;  // for the even-face bonus, 40 % to fire
        std::int32_t expected;
    } cases[] = {
        {14, {40.0f}, 2},                           // below the default threshold of 15; even
        {14, {40.5f}, 0},         {15, {}, 3 + 3},  // both rings; odd
        {16, {10.0f}, 3 + 3 + 2}, {20, {}, 3 + 3},  // 20 is no even face for the bonus
        {2, {0.0f}, 2},           {1, {}, 0},
    };
    for (const auto& c : cases) {
        dice.QueueFloats(c.draws);
        EXPECT_EQ(effects.GetConditionalBonusDamage(c.face), c.expected) << c.face;
        // A float left over would mean a qualifying face did not draw, and it would spill into the
        // next row.
        EXPECT_EQ(dice.FloatsLeft(), 0u) << c.face;
    }
}

TEST_F(RiftPlayerEffectsTest,
       ANineteenExecutesThroughTheFirstEffectWhoseLimitTheHealthMeetsAndWhoseChanceFires) {
    const RiftPlayerEffects effects(&WearAll(), &database);
    const struct {
        std::int32_t health;
        // At 25 of 100 the limit is met exactly and counts. At 5 a draw of 60 fails the first
        // effect, and the second then executes without a draw. At 26 neither limit holds, so
        // nothing is drawn.
        std::initializer_list<float> draws;  // for the 25 % limit, 50 % to fire
        bool expected;
    } cases[] = {
        {25, {50.0f}, true},
        {25, {60.0f}, false},  // the 10 % limit does not hold either
        {5, {60.0f}, true},    // the second effect fires always
        {26, {}, false},
    };
    for (const auto& c : cases) {
        dice.QueueFloats(c.draws);
        EXPECT_EQ(effects.CanExecuteWithNineteen(&EnemyAt(c.health, 100)), c.expected) << c.health;
        EXPECT_EQ(dice.FloatsLeft(), 0u) << c.health;
    }
    EXPECT_FALSE(effects.CanExecuteWithNineteen(nullptr));
}

TEST_F(RiftPlayerEffectsTest, HealTriggersTryEachEffectOncePerTriggerAndSaturate) {
    AddItem("coroa_imortal", ItemType::Relic,
            {Effect(RPGEffectType::HealOnKill, 1.0e9f), Effect(RPGEffectType::HealOnKill, -5.0f, 50.0f)});
    const RiftPlayerEffects effects(&WearAll(), &database);

    // Per ring: 4 for each trigger, and 10 for each trigger whose 50 % fires.
    dice.QueueFloats({10.0f, 90.0f, 50.0f, 51.0f});
    // Two rings times two triggers give four certain heals, 16 in all, and four draws, of which 10
    // and 50 fire for another 20: 36 together.
    EXPECT_EQ(effects.TriggerHealEffects(RPGEffectType::HealOnNatural20, 2), 4 + 4 + 10 + 4 + 4 + 10);
    EXPECT_EQ(effects.TriggerHealEffects(RPGEffectType::HealOnNatural20, 0), 0);
    EXPECT_EQ(effects.TriggerHealEffects(RPGEffectType::HealOnKill, 1), 0);

    const RiftPlayerEffects crowned(&Wear({{"Relic", "coroa_imortal"}}), &database);
    // A negative heal still draws its chance, and adds nothing when it fires.
    dice.QueueFloats({1.0f, 1.0f, 1.0f});
    // Three heals of 1.0e9 exceed the 32-bit range, so the sum stops at the maximum instead of
    // wrapping round.
    EXPECT_EQ(crowned.TriggerHealEffects(RPGEffectType::HealOnKill, 3), kMax);
    EXPECT_EQ(dice.FloatsLeft(), 0u);
}

TEST_F(RiftPlayerEffectsTest, KeptLookupsFollowEquipmentChangesDestroyedItemsAndARefresh) {
    Player::PlayerData& player = WearAll();
    RiftPlayerEffects effects(&player, &database);
    EXPECT_FLOAT_EQ(effects.GetPassiveEffectAmount(RPGEffectType::MaxHealthFlat), 250.0f);

    player.Unequip(RPG::EquipmentSlot::Ring2);
    EXPECT_FLOAT_EQ(effects.GetPassiveEffectAmount(RPGEffectType::MaxHealthFlat), 225.0f);

    // Ring1 still names the item, but its data no longer exists; the kept lookup must drop it
    // without a call to Refresh.
    items.front().reset();  // the ring is withdrawn
    EXPECT_FLOAT_EQ(effects.GetPassiveEffectAmount(RPGEffectType::MaxHealthFlat), 200.0f);

    RPG::ItemData relic;
    relic.itemId = "reliquia_perdida";
    relic.itemType = ItemType::Relic;
    relic.effects = {Effect(RPGEffectType::MaxHealthFlat, 1000.0f)};
    ASSERT_TRUE(database.RegisterLiveItem(&relic));
    // The relic was worn from the start but unknown until now. After the refresh its 1000 joins
    // the 200 from transcendence.
    effects.Refresh();
    EXPECT_FLOAT_EQ(effects.GetPassiveEffectAmount(RPGEffectType::MaxHealthFlat), 1200.0f);
}

}  // namespace
}  // namespace Velmo::Combat
