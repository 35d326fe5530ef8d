#include "game/rift/rift_player_combatant.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"

namespace Velmo::Combat {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
const float kNaN = std::nanf("");

struct MitigationCase {
    std::int32_t raw;
    std::int32_t flat;
    float percent;
    float multiplier;
    std::int32_t expected;
};

TEST(RiftPlayerCombatantTest, MitigationReducesFlatThenPercentThenMultipliesAndRoundsHalfToEven) {
    const MitigationCase cases[] = {
        {12, 5, 50.0f, 1.0f, 4},             // 3.5 to the even 4
        {12, 5, 50.0f, 10.0f, 35},           // an incompatible omen
        {3, 5, 0.0f, 10.0f, 0},              // the flat reduction leaves nothing to multiply
        {100, 0, 150.0f, 1.0f, 10},          // at most 90 %
        {100, 0, -5.0f, 1.0f, 100},          // a negative percent is ignored
        {100, -20, 0.0f, 1.0f, 100},         // so is a negative flat reduction
        {10, 0, 0.0f, 25.0f, 100},           // the multiplier stops at 10
        {10, 0, 0.0f, -1.0f, 0},             // and at 0
        {7, 0, 0.0f, 0.5f, 4},               // a dodged 7: 3.5 to 4
        {5, 0, 0.0f, 0.5f, 2},               // a dodged 5: 2.5 to 2
        {8, 0, 0.0f, 10.0f, 80},             // the omen's tenfold hit before reductions
        {1000000000, 0, 0.0f, 10.0f, kMax},  // a billion times ten holds at the 32-bit maximum
        {kMax, 0, 0.0f, 10.0f, kMax},
        {kMin, kMax, 0.0f, 10.0f, 0},  // a raw hit below 0 does nothing, even after the flat part
        {20, 0, kNaN, 1.0f, 20},       // a percent that is no number reduces nothing
        {20, 0, 0.0f, kNaN, 0},
    };
    for (const MitigationCase& c : cases) {
        EXPECT_EQ(RiftPlayerCombatant::CalculateDamageAfterMitigation(c.raw, c.flat, c.percent, c.multiplier),
                  c.expected)
            << c.raw << " - " << c.flat << " at " << c.percent << "% x" << c.multiplier;
    }
}

class RiftPlayerCombatantStateTest : public testing::Test {
protected:
    // A fighter with that maximum, brought down to the health given.
    RiftPlayerCombatant& Fighter(std::int32_t maxHealth, std::int32_t health, std::int32_t shield = 0) {
        auto* fighter = scene.CreateObject("player").AddComponent<RiftPlayerCombatant>();
        fighter->Configure(maxHealth, 0);
        fighter->ApplyResolvedDamage(maxHealth - health);
        fighter->AddShield(shield);
        return *fighter;
    }

    Engine::Scene scene;
};

TEST_F(RiftPlayerCombatantStateTest, TheShieldAbsorbsFirstAndTheHitReportsWhatPassedIt) {
    RiftPlayerCombatant& nearlyDead = Fighter(100, 8, 3);
    EXPECT_EQ(nearlyDead.TakeDamage(20, 0, 0.0f, 1.0f), 17);  // more than the health that was left
    EXPECT_EQ(nearlyDead.Shield(), 0);
    EXPECT_EQ(nearlyDead.CurrentHealth(), 0);
    EXPECT_TRUE(nearlyDead.IsDead());

    RiftPlayerCombatant& shielded = Fighter(100, 100, 10);
    EXPECT_EQ(shielded.ApplyResolvedDamage(6), 0);
    EXPECT_EQ(shielded.Shield(), 4);
    EXPECT_EQ(shielded.CurrentHealth(), 100);
    EXPECT_EQ(shielded.ApplyResolvedDamage(-50), 0);
    EXPECT_EQ(shielded.CurrentHealth(), 100);
}

TEST_F(RiftPlayerCombatantStateTest, HealingRestoresUpToTheMaximumAndNeverRaisesTheDead) {
    RiftPlayerCombatant& hurt = Fighter(100, 90);
    EXPECT_EQ(hurt.Heal(50), 10);
    EXPECT_EQ(hurt.CurrentHealth(), 100);
    EXPECT_EQ(hurt.Heal(-5), 0);

    RiftPlayerCombatant& dead = Fighter(100, 0);
    EXPECT_EQ(dead.Heal(50), 0);
    EXPECT_EQ(dead.CurrentHealth(), 0);

    // Health plus the heal would wrap.
    RiftPlayerCombatant& huge = Fighter(kMax, kMax - 1);
    EXPECT_EQ(huge.Heal(kMax), 1);
    EXPECT_EQ(huge.CurrentHealth(), kMax);
}

TEST_F(RiftPlayerCombatantStateTest, ShieldsAndConfigurationStayWithinTheirBounds) {
    RiftPlayerCombatant& fighter = Fighter(100, 100, kMax - 1);
    fighter.AddShield(5);
    EXPECT_EQ(fighter.Shield(), kMax);
    fighter.AddShield(-kMax);
    EXPECT_EQ(fighter.Shield(), kMax);

    fighter.Configure(0, -4);
    EXPECT_EQ(fighter.MaxHealth(), 1);
    EXPECT_EQ(fighter.CurrentHealth(), 1);
    EXPECT_EQ(fighter.Shield(), 0);
}

struct MaxHealthCase {
    std::int32_t max;
    std::int32_t health;
    std::int32_t newMax;
    bool heal;
    std::int32_t expectedHealth;
    std::int32_t expectedMax;
};

TEST_F(RiftPlayerCombatantStateTest, SetMaxHealthHealsOnlyAGainAndKeepsHealthWithinTheMaximum) {
    const MaxHealthCase cases[] = {
        {100, 60, 110, true, 70, 110},   // a level-up heals the difference
        {100, 60, 110, false, 60, 110},  // the jump heals nothing
        {100, 95, 90, true, 90, 90},     // a lower maximum cuts the health
        {100, 50, -3, true, 1, 1},
        {100, 100, kMax, true, kMax, kMax},
        {kMax, kMax - 10, kMax, true, kMax - 10, kMax},
    };
    for (const MaxHealthCase& c : cases) {
        RiftPlayerCombatant& fighter = Fighter(c.max, c.health);
        fighter.SetMaxHealth(c.newMax, c.heal);
        EXPECT_EQ(fighter.CurrentHealth(), c.expectedHealth)
            << c.health << " of " << c.max << " to " << c.newMax;
        EXPECT_EQ(fighter.MaxHealth(), c.expectedMax);
    }
}

TEST_F(RiftPlayerCombatantStateTest, TakesThePictureItIsGivenElseTheFirstOneOnItsObjectOrBelow) {
    Engine::GameObject& body = scene.CreateObject("player body");
    Engine::GameObject& picture = scene.CreateObject("picture", &body);
    picture.SetActive(false);
    auto* childRenderer = picture.AddComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(body.AddComponent<RiftPlayerCombatant>()->SpriteRenderer(), childRenderer);

    Engine::GameObject& other = scene.CreateObject("other");
    auto* named = scene.CreateObject("named").AddComponent<Engine::SpriteRenderer>();
    other.AddComponent<Engine::SpriteRenderer>();
    auto* fighter = other.AddComponent<RiftPlayerCombatant>(named);
    EXPECT_EQ(fighter->SpriteRenderer(), named);

    scene.Destroy(named->Object());
    EXPECT_EQ(fighter->SpriteRenderer(), nullptr);
}

}  // namespace
}  // namespace Velmo::Combat
