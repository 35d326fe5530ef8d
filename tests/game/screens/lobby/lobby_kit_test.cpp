/*
 * Checks the helpers that lobby pages build their controls from: label and button sizes, the
 * pointer feedback of buttons, the parsing of bulk amounts and the rarity colours. Sizes and
 * feedback are read from computed style, so a button is first placed in a panel and laid out again
 * before each reading. Pointer events are sent directly to the button, and the look after each one
 * is compared with its look at rest. The parsing and colour helpers need no panel and are checked
 * as tables of input and result.
 */
#include "game/screens/lobby/lobby_kit.h"

#include <gtest/gtest.h>

#include "engine/ui/panel.h"

namespace Velmo::UI::LobbyKit {
namespace {

using Engine::Button;
using Engine::EventType;

// Each test gets a fresh panel, which owns the buttons placed in it; the references returned by
// Placed last as long as that panel's tree.
class LobbyKitTest : public testing::Test {
protected:
    // The button as laid out in a panel, so its computed style can be read.
    Button& Placed(std::unique_ptr<Button> button) {
        Button& placed = panel.Root().Add(std::move(button));
        panel.UpdateLayout();
        return placed;
    }
    const Engine::ComputedStyle& StyleOf(Engine::Element& element) {
        // An event only changes the inputs of the style. Without a new layout pass the caller
        // would read the look from before the event.
        panel.UpdateLayout();
        return element.Style();
    }
    Engine::Panel panel;
};

TEST(LobbyKit, SmallLabelSizesGrowMoreThanLargeOnes) {
    // The steps sit between 12 and 13 and between 18 and 19: 12 gains three, 13 gains two, 19
    // gains nothing. A size of 18 is thus drawn at 20, larger than 19, which stays at 19.
    const std::pair<int, float> cases[] = {{10, 13}, {12, 15}, {13, 15}, {14, 16},
                                           {18, 20}, {19, 19}, {26, 26}};
    for (const auto& [size, rendered] : cases) {
        const auto label = CreateLabel("x", size, CText, false);
        const Engine::StyleValue* set = label->CodeStyle().Find(Engine::StyleProperty::FontSize);
        // The next line dereferences the pointer, so the test has to stop when the label carries
        // no font size.
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(*set, Engine::StyleValue(rendered)) << size;
    }
}

TEST_F(LobbyKitTest, StyleButtonRaisesSmallFontsAndHeightsAndLeavesAZeroWidthToLayout) {
    auto loose = std::make_unique<Button>("a");
    // Size 10 becomes 13 as it does for labels, and the height of 30 is lifted to the minimum of
    // 42. Width 0 means no fixed width, not an invisible button.
    StyleButton(*loose, CPanel, CText, 10, 0.0f, 30.0f);
    Button& free = Placed(std::move(loose));
    EXPECT_EQ(StyleOf(free).fontSize, 13.0f);
    EXPECT_EQ(StyleOf(free).height, Engine::Length::Px(42.0f));
    EXPECT_TRUE(StyleOf(free).width.IsAuto());

    auto fixed = std::make_unique<Button>("b");
    // A height of 60 is already above the minimum of 42 and stays, and a width other than 0 is set
    // in pixels.
    StyleButton(*fixed, CPanel, CText, 20, 120.0f, 60.0f);
    Button& sized = Placed(std::move(fixed));
    EXPECT_EQ(StyleOf(sized).width, Engine::Length::Px(120.0f));
    EXPECT_EQ(StyleOf(sized).height, Engine::Length::Px(60.0f));
}

TEST_F(LobbyKitTest, FeedbackKeepsTheColoursOfTheFirstStyling) {
    auto made = std::make_unique<Button>("a");
    StyleButton(*made, CPurple, CText, 13, 0.0f, 46.0f);
    // The second styling changes the background on show, but the colours to return to were
    // captured by the first. A button restyled after creation therefore turns back to purple once
    // the pointer has left.
    StyleButton(*made, CRed, CText, 13, 0.0f, 46.0f);
    Button& button = Placed(std::move(made));
    EXPECT_EQ(StyleOf(button).backgroundColor, CRed);

    button.Send(EventType::PointerEnter);
    EXPECT_EQ(StyleOf(button).scaleX, 1.025f);
    EXPECT_NE(StyleOf(button).color, CText);
    EXPECT_EQ(StyleOf(button).borderColor[0], CGold.WithAlpha(0.62f));
    button.Send(EventType::PointerLeave);
    EXPECT_EQ(StyleOf(button).backgroundColor, CPurple);
    EXPECT_EQ(StyleOf(button).color, CText);
    EXPECT_EQ(StyleOf(button).scaleX, 1.0f);
}

// The scale tells the states apart: 1 at rest, 1.025 under the pointer, 0.965 while pressed.
// Release goes back to hover, not to rest, because the pointer is still over the button.
TEST_F(LobbyKitTest, ReleasingAPressedButtonShowsItsHoverLookUntilThePointerLeaves) {
    Button& button = Placed(CreateCompactButton("a", CPanelSoft, {}));
    button.Send(EventType::PointerEnter);
    const Engine::Color hover = StyleOf(button).backgroundColor;
    EXPECT_NE(hover, CPanelSoft);

    button.Send(EventType::PointerDown);
    EXPECT_EQ(StyleOf(button).scaleX, 0.965f);
    EXPECT_NE(StyleOf(button).backgroundColor, hover);
    button.Send(EventType::PointerUp);
    EXPECT_EQ(StyleOf(button).scaleX, 1.025f);
    EXPECT_EQ(StyleOf(button).backgroundColor, hover);
    button.Send(EventType::PointerLeave);
    EXPECT_EQ(StyleOf(button).backgroundColor, CPanelSoft);
}

TEST_F(LobbyKitTest, ADisabledButtonDoesNotLightUpButComesBackToRest) {
    Button& button = Placed(CreateCompactButton("a", CPanelSoft, {}));
    button.Send(EventType::PointerEnter);
    // Disabled while lit up. Leaving must still restore the resting look, or the button would stay
    // highlighted for as long as it is disabled.
    button.SetEnabled(false);
    button.Send(EventType::PointerLeave);
    EXPECT_EQ(StyleOf(button).backgroundColor, CPanelSoft);
    EXPECT_EQ(StyleOf(button).scaleX, 1.0f);
    for (EventType type : {EventType::PointerEnter, EventType::PointerDown, EventType::PointerUp}) {
        button.Send(type);
        EXPECT_EQ(StyleOf(button).backgroundColor, CPanelSoft);
        EXPECT_EQ(StyleOf(button).scaleX, 1.0f);
    }
}

TEST(LobbyKit, BulkSelectionsAreRefusedRatherThanLoweredToTheMaximum) {
    struct Case {
        std::optional<std::string_view> selection;
        std::int32_t maximum;
        std::int32_t amount;
    };
    // An amount above the maximum gives 0, so x100 of 57 buys nothing instead of 57. No selection
    // means 1. The x may be in either case and spaces around the number are allowed, but MAX must
    // be in capitals. A number too large for 32 bits is refused like any other unusable text.
    const Case cases[] = {
        {"x10", 57, 10}, {"x100", 57, 0},      {"MAX", 57, 57}, {"MAX", 0, 0},
        {"X5", 9, 5},    {std::nullopt, 3, 1}, {"abc", 50, 0},  {"x0", 50, 0},
        {"x-3", 50, 0},  {"x 7 ", 9, 7},       {"max", 57, 0},  {"x99999999999", 50, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RequestedBulkV22(c.selection, c.maximum), c.amount)
            << c.selection.value_or("(none)") << " of " << c.maximum;
    }
}

TEST(LobbyKit, RarityColours) {
    EXPECT_EQ(GetRarityColor(RPG::CharacterRarity::Common), CText);
    // A value outside the enum, as a cast can produce, falls back to the common text colour.
    EXPECT_EQ(GetRarityColor(static_cast<RPG::CharacterRarity>(7)), CText);
    EXPECT_EQ(GetRarityColor(RPG::CharacterRarity::Rift), RarityMagenta);
    const std::pair<RPG::ItemRarity, Engine::Color> items[] = {
        {RPG::ItemRarity::Common, CText},         {RPG::ItemRarity::Uncommon, RarityGreen},
        {RPG::ItemRarity::Rare, RarityBlue},      {RPG::ItemRarity::Epic, CPurpleSoft},
        {RPG::ItemRarity::Legendary, CGold},      {RPG::ItemRarity::Rift, RarityMagenta},
        {static_cast<RPG::ItemRarity>(9), CText},
    };
    for (const auto& [rarity, colour] : items) EXPECT_EQ(GetItemRarityColor(rarity), colour);
}

}  // namespace
}  // namespace Velmo::UI::LobbyKit
