/*
 * Checks the enemy's side of a rift fight: the values Configure accepts, the barrier's reduction,
 * breaking layers, dying and rolling a hit. The fixture keeps a single enemy beside a sprite
 * renderer, and a further Configure call starts it over with fresh health and layers. A last test,
 * apart from the fixture, covers the omen rules that decide whether the player's damage is cut to
 * a tenth.
 */
#include "game/rift/rift_enemy_combatant.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/asset.h"
#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "game/definitions/rift_omen_type.h"
#include "game/rift/rift_omen_combat_modifier.h"

namespace Velmo::Combat {
namespace {

using Rifts::RiftOmenType;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class RiftEnemyCombatantTest : public testing::Test {
protected:
    RiftEnemyCombatantTest() {
        Engine::GameObject& body = scene.CreateObject("enemy");
        renderer = body.AddComponent<Engine::SpriteRenderer>();
        enemy = body.AddComponent<RiftEnemyCombatant>();
    }

    // An enemy of 100 health with that barrier.
    RiftEnemyCombatant& Shielded(std::int32_t layers, float reduction) {
        // Reconfigures the fixture's one enemy, so references from earlier calls name the same
        // object.
        enemy->Configure(Engine::AssetPath{"art/enemies/wisp.svg"}, "Espectro", 100, 7, 12, nullptr, false,
                         layers, reduction);
        return *enemy;
    }

    Engine::Scene scene;
    Engine::SpriteRenderer* renderer = nullptr;
    RiftEnemyCombatant* enemy = nullptr;
};

TEST_F(RiftEnemyCombatantTest, ConfigureHoldsEveryValueToItsRangeAndShowsThePicture) {
    // Values out of range are pulled to the nearest bound, not refused: health 0 to 1, minimum
    // damage -3 to 0, layers -2 to 0, reduction 1.2 to 0.95.
    enemy->Configure(Engine::AssetPath{"art/enemies/wisp.svg"}, "Espectro Pálido", 0, -3, 5, nullptr, true,
                     -2, 1.2f);
    EXPECT_EQ(enemy->DisplayName(), "Espectro Pálido");
    EXPECT_EQ(enemy->MaxHealth(), 1);
    EXPECT_EQ(enemy->CurrentHealth(), 1);
    EXPECT_EQ(enemy->DamageMin(), 0);
    EXPECT_EQ(enemy->DamageMax(), 5);
    EXPECT_TRUE(enemy->IsBoss());
    EXPECT_EQ(enemy->BarrierLayers(), 0);
    EXPECT_FLOAT_EQ(enemy->BarrierDamageReduction(), 0.95f);
    EXPECT_EQ(renderer->sprite, "art/enemies/wisp.svg");
    EXPECT_TRUE(renderer->Enabled());

    // A blank name gets the fallback, a maximum hit of 4 is raised to the minimum of 9 instead of
    // the two being swapped, and a NaN reduction counts as none.
    enemy->Configure({}, " \t", 250, 9, 4, nullptr, false, 3, std::nanf(""));
    EXPECT_EQ(enemy->DisplayName(), "Entidade da Fenda");
    EXPECT_EQ(enemy->DamageMin(), 9);
    EXPECT_EQ(enemy->DamageMax(), 9);
    EXPECT_EQ(enemy->MaxBarrierLayers(), 3);
    EXPECT_TRUE(enemy->HasRiftBarrier());
    EXPECT_EQ(enemy->BarrierDamageReduction(), 0.0f);
    EXPECT_EQ(enemy->SourceData(), nullptr);
    EXPECT_FALSE(renderer->Enabled());  // no picture

    // The call before this one switched the renderer off, so a picture has to be shown again
    // before Hide has anything to turn off.
    enemy->Configure(Engine::AssetPath{"art/enemies/wisp.svg"}, "Espectro", 10, 1, 2, nullptr, false, 0,
                     0.5f);
    enemy->Hide();
    EXPECT_FALSE(renderer->Enabled());
}

struct BarrierCase {
    std::int32_t layers;
    float reduction;
    std::int32_t damage;
    // -1 stands for the enemy's own layers; 0 or more replaces them, so a roll can pass the count
    // it has left midway.
    std::int32_t override;
    std::int32_t expected;
};

TEST_F(RiftEnemyCombatantTest, TheBarrierTakesItsShareOfEachPartRoundedHalfToEvenAndLeavesAtLeastOne) {
    // In the last row, half of 2147483647 is 1073741823.5, whose even neighbour is 1073741824.
    const BarrierCase cases[] = {
        {1, 0.5f, 9, -1, 4},   // 4.5 to the even 4
        {1, 0.5f, 11, -1, 6},  // 5.5 to 6
        {1, 0.5f, 1, -1, 1},   // 0.5 rounds to 0, raised to 1
        {1, 0.5f, 0, -1, 0},   {1, 0.5f, -7, -1, 0},
        {90, 0.5f, 9, -1, 4},  // ninety layers absorb what one does
        {0, 0.5f, 9, -1, 9},   // no barrier
        {3, 0.5f, 9, 0, 9},    // the roll has broken every layer already
        {0, 0.5f, 9, 2, 4},    // the roll's own count holds
        {1, 0.95f, 10, -1, 1}, {1, 0.5f, kMax, -1, 1073741824},
    };
    for (const BarrierCase& c : cases) {
        EXPECT_EQ(Shielded(c.layers, c.reduction).CalculateDamageAfterBarrier(c.damage, c.override),
                  c.expected)
            << c.damage << " against " << c.layers << " layers (override " << c.override << ") at "
            << c.reduction;
    }
}

TEST_F(RiftEnemyCombatantTest, LayersMustAllBreakBeforeTheDiceCanKill) {
    RiftEnemyCombatant& boss = Shielded(2, 0.5f);
    EXPECT_EQ(boss.InstantKill(), 0);
    // Asks for more breaks than there are layers; the return value counts only those that stood.
    EXPECT_EQ(boss.BreakBarrierLayers(5), 2);
    EXPECT_EQ(boss.BreakBarrierLayers(1), 0);
    EXPECT_EQ(boss.MaxBarrierLayers(), 2);
    EXPECT_EQ(boss.TakeResolvedDamage(30), 30);
    // InstantKill returns the health it removed, here 100 - 30 = 70, and 0 while a layer stands or
    // once the enemy is dead.
    EXPECT_EQ(boss.InstantKill(), 70);
    EXPECT_TRUE(boss.IsDead());
    EXPECT_EQ(boss.InstantKill(), 0);
    EXPECT_EQ(boss.TakeResolvedDamage(10), 0);

    // This is the same object as boss: configuring it again brings the dead enemy back to 100
    // health.
    RiftEnemyCombatant& target = Shielded(0, 0.5f);
    EXPECT_EQ(target.TakeResolvedDamage(-4), 0);
    EXPECT_EQ(target.TakeResolvedDamage(kMax), 100);  // never more than the health left
}

TEST_F(RiftEnemyCombatantTest, DamageIsDrawnOverTheWholeRangeBothEndsIncluded) {
    // The third draw is kMax - 1 although the hit expected from it is kMax. An excluded upper end
    // would have to be kMax + 1, which does not fit, so at the top of the range the draw is made
    // one lower and 1 is added.
    Engine::ScriptedRandom dice{12, 7, kMax - 1};
    Engine::ScopedRandom loaded(dice);
    Shielded(0, 0.5f);
    EXPECT_EQ(enemy->RollDamage(), 12);
    EXPECT_EQ(enemy->RollDamage(), 7);
    // The top of the 32-bit range is reachable without the range's end overflowing.
    enemy->Configure({}, "Colosso", 100, 5, kMax, nullptr, true, 0, 0.5f);
    EXPECT_EQ(enemy->RollDamage(), kMax);
}

TEST(RiftOmenCombatModifierTest, AMissingOmenCutsThePlayersDamageToATenth) {
    EXPECT_TRUE(
        RiftOmenCombatModifier::IsIncompatible(RiftOmenType::Luz | RiftOmenType::Sangue, RiftOmenType::Luz));
    // The first argument is what is required, the second what the player has; omens beyond the
    // required ones do no harm.
    EXPECT_FALSE(
        RiftOmenCombatModifier::IsIncompatible(RiftOmenType::Luz, RiftOmenType::Luz | RiftOmenType::Caos));
    EXPECT_FALSE(RiftOmenCombatModifier::IsIncompatible(RiftOmenType::None, RiftOmenType::None));

    const struct {
        std::int32_t damage;
        bool incompatible;
        std::int32_t expected;
    } cases[] = {{9, true, 0}, {25, true, 2}, {-5, true, -5}, {25, false, 25}, {kMax, true, 214748364}};
    // The tenth is cut off, not rounded: 9 becomes 0, where rounding 0.9 would give 1. A negative
    // value comes back unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(RiftOmenCombatModifier::ReduceDealtDamage(c.damage, c.incompatible), c.expected)
            << c.damage;
    }
}

}  // namespace
}  // namespace Velmo::Combat
