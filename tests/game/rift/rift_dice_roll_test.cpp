/*
 * Feeds scripted dice faces into RollRiftDice and compares the whole outcome, from damage and hit
 * counts to the printed breakdown. Each roll queues its draws in a ScriptedRandom and puts that in
 * force through a ScopedRandom, so the order of the queued faces is part of what is tested. The
 * first fixture rolls without player effects; the second wears an item and builds
 * RiftPlayerEffects from it, which also draws chances from a separate float queue. The
 * multiplication, barrier and omen helpers are called directly with edge values in between.
 */
#include "game/rift/rift_dice_roll.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/rift/rift_enemy_combatant.h"
#include "game/rift/rift_player_damage.h"
#include "game/rift/rift_player_effects.h"
#include "rift_build_fixture.h"

namespace Velmo::Combat {
namespace {

using RPG::RPGEffectType;
using Testing::Effect;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The faces are consumed front to back: the D20s first, each rerolled face right behind the 1 it
// replaces, then the D4s. The initializer_list only points at its numbers, so a case has to be
// brace-initialised in place, as the table does; one returned from a function would dangle.
struct DiceCase {
    const char* name;
    RiftDiceRequest request;  // against an enemy whose barrier takes half
    std::initializer_list<int> faces;
    std::int32_t rerolls;
    // Expected
    std::int32_t damage;
    // Counts the parts that land, including a 20 and the guaranteed and flat damage, but not a D20
    // that ends on 1. The first case has 14, 20, 7, 3, 1 and the guaranteed 5, so 6.
    std::int32_t hits;
    std::int32_t naturalTwenties;
    // Counts each 1 a D20 shows, rerolled ones too, so 1→1 gives 2. A 1 on a D4 does not count.
    std::int32_t naturalOnes;
    std::int32_t breaks;
    // Needs a 20 rolled when no layer is left: of three 20s against one layer, the first breaks it
    // and the second already kills.
    bool instantKill;
    std::int32_t rerollsLeft;
    std::string breakdown;
};

// Fields not set here keep the request's defaults. The enemy is left for the test to fill in or
// leave out.
RiftDiceRequest Roll(std::int32_t d20, std::int32_t d4 = 0, std::int32_t layers = 0,
                     std::int32_t guaranteed = 0) {
    RiftDiceRequest request;
    request.d20Count = d20;
    request.d4Count = d4;
    request.barrierLayers = layers;
    request.guaranteedDamage = guaranteed;
    return request;
}

// Works on its own copy, so a changed request can be written inside the case table. The plain
// function pointer accepts only lambdas that capture nothing.
RiftDiceRequest With(RiftDiceRequest request, void (*change)(RiftDiceRequest&)) {
    change(request);
    return request;
}

class RiftDiceRollTest : public testing::Test {
protected:
    // The enemy stands with 3 layers, yet a case with 0 layers deals its full damage: the count in
    // the request decides, and the enemy supplies the reduction of one half.
    RiftDiceRollTest() {
        enemy = scene.CreateObject("enemy").AddComponent<RiftEnemyCombatant>();
        enemy->Configure({}, "Guardião", 1000, 7, 12, nullptr, true, 3, 0.5f);
    }

    Engine::Scene scene;
    RiftEnemyCombatant* enemy = nullptr;
};

// Rounding each part on its own matters: in the first case the parts 5, 14, 7, 3 and 1 add up to
// 30, and halving that sum would give 15 instead of 16.
TEST_F(RiftDiceRollTest, EachPartMeetsTheLayersStillStandingAtItsPlaceInTheRoll) {
    const DiceCase cases[] = {
        {"the breakdown's own example",
         Roll(3, 2, 2, 5),
         {1, 14, 20, 7, 3, 1},
         1,
         // 5 → 2 (2.5 to even), 14 → 7, the 20 breaks a layer, 7 → 4 (3.5 to even), 3 → 2, 1 → 1 (at least 1)
         2 + 7 + 4 + 2 + 1,
         6,
         1,
         1,
         1,
         false,
         0,
         "D20: 1→14 | 20 QUEBRA | 7    D4: 3 | 1    Garantido: +5    Barreira: 2→1"},
        {"a 20 first lets the 9 through whole",
         Roll(2, 0, 1),
         {20, 9},
         0,
         9,
         2,
         1,
         0,
         1,
         false,
         0,
         "D20: 20 QUEBRA | 9    D4: —    Barreira: 1→0"},
        {"a 9 first is halved",
         Roll(2, 0, 1),
         {9, 20},
         0,
         4,
         2,
         1,
         0,
         1,
         false,
         0,
         "D20: 9 | 20 QUEBRA    D4: —    Barreira: 1→0"},
        {"three 20s against one layer",
         Roll(3, 0, 1),
         {20, 20, 20},
         0,
         0,
         3,
         3,
         0,
         1,
         true,
         0,
         "D20: 20 QUEBRA | 20 HK | 20 HK    D4: —    Barreira: 1→0"},
        {"a reroll that shows 1 again",
         Roll(1),
         {1, 1},
         1,
         0,
         0,
         0,
         2,
         0,
         false,
         0,
         "D20: 1→1 FALHA    D4: —"},
        {"a natural 1 without rerolls", Roll(1), {1}, 0, 0, 0, 0, 1, 0, false, 0, "D20: 1 FALHA    D4: —"},
        {"one reroll for two 1s",
         Roll(2),
         {1, 6, 1},
         1,
         6,
         1,
         0,
         2,
         0,
         false,
         0,
         "D20: 1→6 | 1 FALHA    D4: —"},
        {"a reroll per die at most", Roll(1), {1, 1}, 5, 0, 0, 0, 2, 0, false, 4, "D20: 1→1 FALHA    D4: —"},
        {"no D20 at all",
         With(Roll(0, 1, 0, 3), [](RiftDiceRequest& r) { r.flatDamage = 4; }),
         {2},
         0,
         9,
         3,
         0,
         0,
         0,
         false,
         0,
         "D20: —    D4: 2    Garantido: +3    Efeitos: +4"},
        {"a minimum roll of 12 raises the damage, not the face",
         With(Roll(3), [](RiftDiceRequest& r) { r.minimumRoll = 12; }),
         {5, 1, 15},
         0,
         12 + 15,
         2,
         0,
         1,
         0,
         false,
         0,
         "D20: 5 | 1 FALHA | 15    D4: —"},
        {"a minimum roll is at most 19",
         With(Roll(1), [](RiftDiceRequest& r) { r.minimumRoll = 40; }),
         {3},
         0,
         19,
         1,
         0,
         0,
         0,
         false,
         0,
         "D20: 3    D4: —"},
        {"an incompatible omen makes 20 an ordinary face",
         With(Roll(2), [](RiftDiceRequest& r) { r.omenIncompatible = true; }),
         {20, 9},
         0,
         29,
         2,
         0,
         0,
         0,
         false,
         0,
         "D20: 20 | 9    D4: —"},
        {"the counter-attack hits twice as hard and writes nothing",
         With(Roll(2, 1, 1, 5),
              [](RiftDiceRequest& r) {
                  r.damageMultiplier = RiftDiceRequest::CounterAttackMultiplier;
                  r.writeBreakdown = false;
              }),
         // 10 → 5, 14 → 7, the 20 breaks the layer, the D4's 6 hits whole
         {7, 20, 3},
         0,
         5 + 7 + 6,
         4,
         1,
         0,
         1,
         false,
         0,
         ""},
        {"damage holds at the 32-bit maximum",
         With(Roll(1, 0, 0, kMax), [](RiftDiceRequest& r) { r.damageMultiplier = 2.0f; }),
         {10},
         0,
         kMax,
         2,
         0,
         0,
         0,
         false,
         0,
         "D20: 10    D4: —    Garantido: +2147483647"},
    };
    for (const DiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ScriptedRandom dice;
        dice.QueueInts(c.faces);
        // Declared after dice and so destroyed before it, which keeps the scope inside the life of
        // the source it refers to.
        Engine::ScopedRandom loaded(dice);
        RiftDiceRequest request = c.request;
        request.enemy = enemy;
        // RollRiftDice spends rerolls from the variable it is given, so each case needs a copy it
        // can change.
        std::int32_t rerolls = c.rerolls;

        const RiftDiceOutcome outcome = RollRiftDice(request, rerolls);
        EXPECT_EQ(outcome.resolvedDamage, c.damage);
        EXPECT_EQ(outcome.visualHitCount, c.hits);
        EXPECT_EQ(outcome.naturalTwentyCount, c.naturalTwenties);
        EXPECT_EQ(outcome.naturalOneCount, c.naturalOnes);
        EXPECT_EQ(outcome.barrierBreakCount, c.breaks);
        EXPECT_EQ(outcome.barrierLayersLeft, request.barrierLayers - c.breaks);
        EXPECT_EQ(outcome.instantKill, c.instantKill);
        // No request in the table carries player effects, and it takes an effect to make a 19
        // execute.
        EXPECT_FALSE(outcome.executeFromNineteen);
        EXPECT_EQ(rerolls, c.rerollsLeft);
        EXPECT_EQ(outcome.breakdown, c.breakdown);
        // The whole queue must be used up: a 1 left standing although a reroll was held would
        // leave a face behind.
        EXPECT_EQ(dice.IntsLeft(), 0u);
    }
}

TEST_F(RiftDiceRollTest, TheFacesComeBackInRollingOrderAfterRerolls) {
    Engine::ScriptedRandom dice{1, 14, 20, 7, 3, 1};
    Engine::ScopedRandom loaded(dice);
    std::int32_t rerolls = 1;
    const RiftDiceOutcome outcome = RollRiftDice(Roll(3, 2), rerolls);
    EXPECT_EQ(outcome.d20Results, (std::vector<std::int32_t>{14, 20, 7}));
    EXPECT_EQ(outcome.d4Results, (std::vector<std::int32_t>{3, 1}));
    // Without an enemy nothing is reduced, and with no layer standing the 20 kills.
    EXPECT_TRUE(outcome.instantKill);
    // The 20 kills but adds nothing to the sum, and the first 1 is gone, replaced by the 14.
    EXPECT_EQ(outcome.resolvedDamage, 14 + 7 + 3 + 1);
}

TEST(RiftPlayerDamageTest, PartsAreMultipliedBeforeTheBarrierAndTheOmenTakesNineTenthsOfTheSum) {
    EXPECT_EQ(ResolvePlayerDamageAgainstBarrier(nullptr, 7, 3, 2.0f), 14);
    EXPECT_EQ(ResolvePlayerDamageAgainstBarrier(nullptr, 3, 0, 0.5f), 2);  // 1.5 to the even 2
    EXPECT_EQ(ResolvePlayerDamageAgainstBarrier(nullptr, -7, 0, 2.0f), 0);
    EXPECT_EQ(ResolvePlayerDamageAgainstBarrier(nullptr, 7, 0, -2.0f), 0);
    // A NaN fails every ordered comparison, so an ordinary clamp would let it through; it has to
    // end as 0.
    EXPECT_EQ(ResolvePlayerDamageAgainstBarrier(nullptr, 7, 0, std::numeric_limits<float>::quiet_NaN()), 0);
    // The product is ten billion, beyond 32 bits. It has to be capped before the conversion back
    // to an integer, which is undefined for a value that does not fit.
    EXPECT_EQ(ResolvePlayerDamageAgainstBarrier(nullptr, 1000000000, 0, 10.0f), kMax);
    EXPECT_EQ(ScalePlayerDamageForOmenV26(9, true), 0);
    // The tenth is cut off, not rounded to even like the barrier's share: 2.9 becomes 2, and the 9
    // above becomes 0.
    EXPECT_EQ(ScalePlayerDamageForOmenV26(29, true), 2);
    EXPECT_EQ(ScalePlayerDamageForOmenV26(29, false), 29);
}

// A talisman that rewards even faces and faces from 18, and executes on a 19 half of the time.
class RiftDiceRollEffectsTest : public Testing::RiftBuildFixture {
protected:
    // The item has to be listed and worn before RollFaces builds the effects from the player and
    // the database. The enemy is at full health, which the execution's limit of 100 percent still
    // admits, so only the chance and the layers decide.
    void SetUp() override {
        RiftBuildFixture::SetUp();
        AddItem("talisma_do_juizo", RPG::ItemType::Amulet,
                {Effect(RPGEffectType::BonusDamageOnEvenRoll, 2.0f),
                 Effect(RPGEffectType::BonusDamageOnRollAtLeast, 5.0f, 100.0f, 18),
                 Effect(RPGEffectType::ExecuteOnNineteenBelowPercent, 100.0f, 50.0f)});
        Wear({{"Amulet", "talisma_do_juizo"}});
        enemy = scene.CreateObject("enemy").AddComponent<RiftEnemyCombatant>();
        enemy->Configure({}, "Juiz", 500, 7, 12, nullptr, false, 1, 0.5f);
    }

    // Rolls one D20 per face, with no D4s and no rerolls, so faces and draws match one to one. The
    // empty queues afterwards are part of the check: a leftover float would mean that an expected
    // execution chance was not drawn.
    RiftDiceOutcome RollFaces(std::initializer_list<int> faces, std::initializer_list<float> chances,
                              std::int32_t layers, bool incompatible) {
        Engine::ScriptedRandom dice;
        dice.QueueInts(faces);
        dice.QueueFloats(chances);
        Engine::ScopedRandom loaded(dice);
        // Has to outlive the roll, since the request holds only its address.
        const RiftPlayerEffects effects(Player::PlayerData::Instance(), &database);
        RiftDiceRequest request = Roll(static_cast<std::int32_t>(faces.size()), 0, layers);
        // Raises a 5 to 12, an even number, while the face stays odd; that is how the test tells
        // whether a bonus looks at the face or at the damage.
        request.minimumRoll = 12;
        request.omenIncompatible = incompatible;
        request.effects = &effects;
        request.enemy = enemy;
        std::int32_t rerolls = 0;
        RiftDiceOutcome outcome = RollRiftDice(request, rerolls);
        EXPECT_EQ(dice.IntsLeft(), 0u);
        EXPECT_EQ(dice.FloatsLeft(), 0u);
        return outcome;
    }

    RiftEnemyCombatant* enemy = nullptr;
};

TEST_F(RiftDiceRollEffectsTest, BonusesLookAtTheFaceRolledAndANineteenExecutesOnlyOnceNoLayerStands) {
    // 5 is raised to 12 and earns nothing; 16 earns the even bonus; 19 earns the bonus from 18 and executes.
    const RiftDiceOutcome open = RollFaces({5, 16, 19}, {50.0f}, 0, false);
    EXPECT_EQ(open.resolvedDamage, 12 + 18 + 24);
    // The draw of 50 meets a chance of 50, so a draw equal to the chance still succeeds.
    EXPECT_TRUE(open.executeFromNineteen);

    // With a layer standing the execution's chance is drawn all the same, and nothing executes.
    const RiftDiceOutcome shielded = RollFaces({5, 16, 19}, {50.0f}, 1, false);
    // Bonuses join the face before the barrier halves it: 16 + 2 = 18 becomes 9, where a bonus
    // added afterwards would make 10.
    EXPECT_EQ(shielded.resolvedDamage, 6 + 9 + 12);
    EXPECT_FALSE(shielded.executeFromNineteen);

    // A natural 20 earns no bonus; under a missing omen it is an ordinary face that does, and the 19 draws
    // no execution at all.
    EXPECT_EQ(RollFaces({20}, {}, 0, false).resolvedDamage, 0);
    const RiftDiceOutcome incompatible = RollFaces({19, 20}, {}, 0, true);
    EXPECT_EQ(incompatible.resolvedDamage, 24 + 25);
    EXPECT_FALSE(incompatible.executeFromNineteen);
    EXPECT_EQ(incompatible.naturalTwentyCount, 0);
}

}  // namespace
}  // namespace Velmo::Combat
