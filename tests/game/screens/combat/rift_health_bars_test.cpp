/*
 * Drives the health bars without a combat, on a bare panel with the HUD built into it. Update
 * takes current and maximum health for the player and then the enemy, and sets targets or snaps to
 * them; Animate moves the shown fill and its trail towards those targets. The tests step Animate
 * by hand, so times come out in simulated seconds.
 */
#include "game/screens/combat/rift_health_bars.h"

#include <gtest/gtest.h>

#include "engine/ui/panel.h"
#include "game/screens/combat/rift_combat_layout.h"

namespace Velmo::UI {
namespace {

class HealthBarsTest : public testing::Test {
protected:
    void SetUp() override {
        RiftCombatLayout::Build(panel.Root());
        elements.FindHud(panel.Root());
    }
    // Frames of 1/240 s until the time passes; the seconds at which the test first held.
    double SecondsUntil(const std::function<bool()>& done, double limit = 2.0) {
        for (double t = 0.0; t < limit; t += 1.0 / 240.0) {
            if (done()) return t;
            bars.Animate(elements, 1.0f / 240.0f);
        }
        return -1.0;
    }
    float WidthPercent(std::string_view name) {
        const auto* value = panel.Root().Q(name)->CodeStyle().Find(Engine::StyleProperty::Width);
        return std::get<Engine::Length>(*value).value;
    }
    Engine::Panel panel;
    RiftCombatElements elements;
    RiftHealthBars bars;
};

TEST_F(HealthBarsTest, AHitDropsTheFillFastAndTheTrailSlowly) {
    bars.Update(elements, 100, 100, 80, 80);
    // The first Update shows its values at once; this one sets a target of 0.5, and the fill stays
    // at 100 % until Animate runs.
    bars.Update(elements, 50, 100, 80, 80);
    EXPECT_FLOAT_EQ(WidthPercent("player-health-fill"), 100.0f);
    // Exact comparison works because the fill stops on its target. At 3.8 a second, half a bar
    // takes about 0.132 s.
    const double fill = SecondsUntil([&] { return bars.Player().display == 0.5f; });
    EXPECT_NEAR(fill, 0.5 / 3.8, 0.01);
    const double trail = SecondsUntil([&] { return bars.Player().trail == 0.5f; });
    // The trail was already moving while the fill fell, so both spans add up to its 0.5 / 1.35,
    // about 0.370 s.
    EXPECT_NEAR(fill + trail, 0.5 / 1.35, 0.01);
    EXPECT_FLOAT_EQ(WidthPercent("player-health-fill"), 50.0f);
    EXPECT_FLOAT_EQ(WidthPercent("player-health-trail"), 50.0f);
    EXPECT_EQ(panel.Root().Q<Engine::Label>("player-health-text")->Text(), "50 / 100");
}

TEST_F(HealthBarsTest, AHealRaisesFillAndTrailTogether) {
    bars.Update(elements, 40, 100, 80, 80);
    bars.Update(elements, 100, 100, 80, 80);
    bars.Animate(elements, 0.1f);
    // A tenth of a second at 3.8 a second adds 0.38 to the 0.4 shown at first.
    EXPECT_NEAR(bars.Player().display, 0.4f + 0.38f, 1e-5f);
    EXPECT_FLOAT_EQ(bars.Player().trail, bars.Player().display);
}

TEST_F(HealthBarsTest, AFreshEnemyOrANewMaximumShowsAtOnce) {
    bars.Update(elements, 100, 100, 80, 80);
    bars.Update(elements, 100, 100, 0, 80);
    bars.Animate(elements, 1.0f);
    // The next enemy of the floor, same maximum, full health.
    bars.Update(elements, 100, 100, 80, 80);
    EXPECT_FLOAT_EQ(bars.Enemy().display, 1.0f);
    EXPECT_FLOAT_EQ(bars.Enemy().trail, 1.0f);
    // A half-hurt enemy with another maximum, and a player whose maximum grew.
    bars.Update(elements, 100, 120, 60, 120);
    EXPECT_FLOAT_EQ(bars.Enemy().display, 0.5f);
    EXPECT_NEAR(bars.Player().display, 100.0f / 120.0f, 1e-6f);
    // The same maximum with some health back is animated.
    bars.Update(elements, 100, 120, 90, 120);
    // The target is now 0.75, but no Animate has run since.
    EXPECT_FLOAT_EQ(bars.Enemy().display, 0.5f);
}

TEST_F(HealthBarsTest, DangerIsAboveNothingAndAtMostAQuarter) {
    const std::pair<int, bool> cases[] = {{25, true}, {26, false}, {1, true}, {0, false}, {100, false}};
    for (const auto& [health, critical] : cases) {
        // Forgets the health of the case before, so each value is judged as a first one. 25 of 100
        // still counts as danger and 26 does not; 0 is excluded.
        bars.Reinitialize();
        bars.Update(elements, health, 100, 10, 10);
        auto* frame = panel.Root().Q("player-health-frame");
        EXPECT_EQ(frame->HasClass("health-critical"), critical) << health;
        const auto* border = frame->CodeStyle().Find(Engine::StyleProperty::BorderTopColor);
        EXPECT_EQ(std::get<Engine::Color>(*border).r, critical ? 0.95f : 1.0f) << health;
    }
}

}  // namespace
}  // namespace Velmo::UI
