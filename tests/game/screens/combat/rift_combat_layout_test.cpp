/*
 * Checks the element tree that RiftCombatLayout builds and the style sheet that goes with it, with
 * no run or combat manager involved. A fixture builds the tree into a panel's root before each of
 * its tests, which then find elements by name. Most expectations read the styles set in code, so
 * they see what Build and ApplyResponsive wrote rather than a laid-out result; where a box or
 * visibility matters, the panel is updated first. The style sheet test stands apart: it uses no
 * panel and searches the css text for the selectors the screen relies on.
 */
#include "game/screens/combat/rift_combat_layout.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/panel.h"
#include "engine/ui/style_sheet.h"

namespace Velmo::UI {
namespace {

using Engine::Element;
using Engine::Length;
using Engine::StyleProperty;

// Returns -1 when the property is not set in code or holds another type. No expected value in
// these tests is negative, so a missing style shows up as a failed comparison.
float PixelsOf(const Element& element, StyleProperty property) {
    const Engine::StyleValue* value = element.CodeStyle().Find(property);
    if (value == nullptr) return -1.0f;
    // A style value can hold one of several types. Both a Length and a bare float count as a
    // number here, so a test need not know which form the layout chose.
    if (const auto* length = std::get_if<Length>(value)) return length->value;
    if (const auto* number = std::get_if<float>(value)) return *number;
    return -1.0f;
}

class CombatLayoutTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so the panel starts out fresh and sizes
    // applied in one test cannot reach another.
    void SetUp() override { RiftCombatLayout::Build(panel.Root()); }
    Element& Named(std::string_view name) {
        Element* found = panel.Root().Q(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Build puts a single child under the root, and that child is what ApplyResponsive expects,
    // not the root itself.
    Element& ScreenContainer() { return panel.Root().ChildAt(0); }
    Engine::Panel panel;
};

TEST_F(CombatLayoutTest, BuildsEveryNameTheScreenLooksUpOnce) {
    for (const char* name : {"rift-top-row",
                             "power-level",
                             "run-level",
                             "run-xp",
                             "enemy-count",
                             "turn-banner",
                             "rift-top-stats",
                             "run-gold",
                             "run-kills",
                             "run-crits",
                             "run-potions",
                             "rift-combat-area",
                             "player-panel",
                             "player-name",
                             "player-health-frame",
                             "player-health-trail",
                             "player-health-fill",
                             "player-health-text",
                             "shield-value",
                             "potion-count",
                             "dodge-attribute-value",
                             "counter-attribute-value",
                             "rift-dice-center",
                             "phase-label",
                             "dice-shell",
                             "dice-face",
                             "dice-caption",
                             "dice-individual-grid",
                             "dice-summary",
                             "roll-results",
                             "combat-log",
                             "enemy-panel",
                             "enemy-type-tag",
                             "enemy-name",
                             "enemy-health-frame",
                             "enemy-health-trail",
                             "enemy-health-fill",
                             "enemy-health-text",
                             "enemy-barrier-panel",
                             "enemy-barrier-title",
                             "enemy-barrier-value",
                             "rift-action-bar",
                             "roll-dice-button",
                             "potion-button",
                             "auto-dodge-button",
                             "auto-battle-button",
                             "auto-config-button",
                             "rift-speed-button",
                             "abandon-run-button",
                             "damage-layer",
                             "reward-toast",
                             "reward-toast-title",
                             "reward-toast-subtitle",
                             "attribute-check-panel",
                             "attribute-check-title",
                             "attribute-check-value",
                             "attribute-check-target",
                             "attribute-check-result",
                             "run-end-overlay",
                             "run-end-title",
                             "run-end-message",
                             "return-city-button"}) {
        // Counting the matches of the "#name" selector catches a duplicate as well as a missing
        // element. A lookup with Q hands back one element and would hide the second.
        EXPECT_EQ(panel.Root().Query("#" + std::string(name)).size(), 1u) << name;
    }
    // Building again replaces the tree instead of adding a second one.
    Element* before = panel.Root().Q("dice-shell");
    // The earlier pointer is kept only to be compared with the new one. It must not be
    // dereferenced after this call, because the tree it pointed into has been replaced.
    RiftCombatLayout::Build(panel.Root());
    EXPECT_EQ(panel.Root().ChildCount(), 1u);
    EXPECT_NE(panel.Root().Q("dice-shell"), before);
}

// The table holds the finished sizes as they stand in the code styles, not the amounts added. They
// are whole numbers, which a float represents exactly, so plain equality is enough.
TEST_F(CombatLayoutTest, SmallLabelsGrowByThreeAndButtonsKeepTheirSize) {
    const std::pair<const char*, float> cases[] = {{"enemy-barrier-title", 12},
                                                   {"enemy-type-tag", 13},
                                                   {"run-xp", 14},
                                                   {"run-gold", 15},
                                                   {"attribute-check-title", 16},
                                                   {"power-level", 17},
                                                   {"turn-banner", 17},
                                                   {"player-name", 20},
                                                   {"run-end-title", 28},
                                                   {"attribute-check-value", 46},
                                                   {"dice-face", 68},
                                                   {"roll-dice-button", 14}};
    for (const auto& [name, size] : cases)
        EXPECT_EQ(PixelsOf(Named(name), StyleProperty::FontSize), size) << name;
}

// The first two fields are the input size, the others what must come out of it. One side width
// serves both the player and the enemy panel, topRow is a height and bannerMin a minimum width.
struct ResponsiveCase {
    float w, h;
    float side, centre, shellWidth, shellHeight, topRow, bannerMin;
    bool statsShown;
};

TEST_F(CombatLayoutTest, ReproportionsToTheScreenSize) {
    // Wide needs both limits: 1449 × 900 and 1600 × 899 each miss one and turn compact. A compact
    // side panel takes 27 % of the width within 210 to 390, so 1449 gives 391.23, cut to 390, 1000
    // gives 270, and 700 gives 189, raised to 210. The compact centre values fit the width less
    // both sides and 75, with a floor of 220: 1000 - 540 - 75 = 385, while 700 - 420 - 75 = 205
    // becomes 220.
    const ResponsiveCase cases[] = {
        {1450, 900, 390, 620, 350, 300, 86, 260, true},  // wide from 1450 × 900 up
        {1449, 900, 390, 594, 370, 270, 72, 210, true},  // one unit narrower is compact
        {1600, 899, 390, 745, 370, 269.7f, 72, 210, true},
        {1000, 560, 270, 385, 270, 190, 72, 120, false},  // the shell's height is raised to 190
        {700, 560, 210, 220, 220, 190, 72, 120, false},   // the floors hold on a tiny screen
    };
    // The cases run one after another on the same tree, so each call has to overwrite what the
    // previous size left behind.
    for (const ResponsiveCase& c : cases) {
        RiftCombatLayout::ApplyResponsive(ScreenContainer(), c.w, c.h);
        const std::string at = std::to_string(c.w) + " x " + std::to_string(c.h);
        EXPECT_FLOAT_EQ(PixelsOf(Named("player-panel"), StyleProperty::Width), c.side) << at;
        EXPECT_FLOAT_EQ(PixelsOf(Named("enemy-panel"), StyleProperty::Width), c.side) << at;
        EXPECT_FLOAT_EQ(PixelsOf(Named("rift-dice-center"), StyleProperty::Width), c.centre) << at;
        EXPECT_NEAR(PixelsOf(Named("dice-shell"), StyleProperty::Width), c.shellWidth, 0.01f) << at;
        // The compact shell heights fit 30 % of the screen height with a floor of 190: 899 gives
        // 269.7, while 560 gives 168 and is raised. A product such as 269.7 has no exact float,
        // hence the tolerance.
        EXPECT_NEAR(PixelsOf(Named("dice-shell"), StyleProperty::Height), c.shellHeight, 0.01f) << at;
        EXPECT_FLOAT_EQ(PixelsOf(Named("rift-top-row"), StyleProperty::Height), c.topRow) << at;
        EXPECT_FLOAT_EQ(PixelsOf(Named("turn-banner"), StyleProperty::MinWidth), c.bannerMin) << at;
        // The styles above are read straight from the elements, but visibility is asked of the
        // whole hierarchy, so a layout pass comes first.
        panel.UpdateLayout();
        EXPECT_EQ(Named("rift-top-stats").DisplayedInHierarchy(), c.statsShown) << at;
    }
}

// Nothing here calls ApplyResponsive. The panel width has to follow from the window size through
// the panel's own updates.
TEST_F(CombatLayoutTest, TheLaidOutScreenFollowsTheWindow) {
    panel.SetWindowSize(1280, 720);
    panel.Update(0.016);
    panel.Update(0.016);
    // 1280 × 720 is compact: the panels narrow to 27 % of the screen container.
    const float width = ScreenContainer().LayoutBox().width;
    // The expected width is worked out from the container's measured box instead of from 1280, so
    // the check still holds if the container is not as wide as the window. Half a unit of
    // difference is allowed.
    EXPECT_NEAR(Named("player-panel").LayoutBox().width, std::clamp(0.27f * width, 210.0f, 390.0f), 0.5f);
}

TEST(CombatStyleSheet, StylesEveryClassTheScreenToggles) {
    // The variable must name the root of the source tree. Without it the test fails instead of
    // being skipped.
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path path = std::filesystem::path(source) / "content" / "ui" / "combat.css";
    auto sheet = Engine::LoadStyleSheet(path);
    // Loading proves that the sheet parses. The selectors are then looked for in the raw text,
    // which is read separately.
    ASSERT_TRUE(sheet.Ok()) << sheet.Error();
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string css = text.str();
    for (const char* name : {"shield-active", "auto-dodge-active", "auto-battle-active", "phase-player",
                             "phase-enemy",   "health-critical",   "dice-rolling",       "dice-critical",
                             "dice-fail",     "attribute-rolling", "attribute-success",  "attribute-fail",
                             "damage-popup",  "damage-heal",       "damage-critical",    "damage-normal",
                             "turn-player",   "turn-enemy",        "critical-pulse",     "damage-pulse"}) {
        // The trailing space makes the match end with the class name, so ".damage-heal" followed
        // by more letters does not count. It also means that a class written only with a state or
        // a comma directly after it is not found.
        EXPECT_NE(css.find("." + std::string(name) + " "), std::string::npos) << name;
    }
    for (const char* button : {"combat-button", "auto-dodge-active", "auto-battle-active"}) {
        for (const char* state : {":hover", ":active", ":focus", ":disabled"}) {
            // No space is added here, since the state must follow the class directly, as in
            // ".combat-button:hover".
            EXPECT_NE(css.find("." + std::string(button) + state), std::string::npos) << button << state;
        }
    }
}

}  // namespace
}  // namespace Velmo::UI
