/*
 * Checks how the final style of an element is put together from competing sources. Each test
 * parses small sheets, matches them against a fake element tree and compares the result of
 * ComputeStyle, whose arguments after the target are the parent's computed style, the sheets in
 * order, the inline declarations and the declarations set by code. The cases cover rule weight and
 * order, the ranking of the sources, inheritance, and the lookup of rules by id, class, kind and
 * universal selector.
 */
#include "engine/ui/style_cascade.h"

#include <gtest/gtest.h>

#include "fake_style_target.h"

namespace Velmo::Engine {
namespace {

// A parse error is recorded as a non-fatal failure and an empty sheet is returned, so Value is
// never taken from a failed result and the test runs on.
StyleSheet Sheet(std::string_view css) {
    auto sheet = ParseStyleSheet(css, "test.css");
    EXPECT_TRUE(sheet.Ok()) << sheet.Error();
    return sheet.Ok() ? std::move(sheet).Value() : StyleSheet{};
}

StyleDeclarations Inline(std::string_view css) {
    auto declarations = ParseInlineStyle(css, "test");
    EXPECT_TRUE(declarations.Ok()) << declarations.Error();
    return declarations.Ok() ? std::move(declarations).Value() : StyleDeclarations{};
}

const Color kRed = Color::FromRgba8(255, 0, 0);
// The CSS keyword green is half-bright, 0, 128, 0; full green is called lime.
const Color kGreen = Color::FromRgba8(0, 128, 0);
const Color kBlue = Color::FromRgba8(0, 0, 255);

// Passes no parent, inline or code style, so the colour can come from the sheets or the default
// alone.
Color ColorOf(const StyleTarget& target, std::initializer_list<const StyleSheet*> sheets) {
    const std::vector<const StyleSheet*> list(sheets);
    return ComputeStyle(target, nullptr, list, nullptr, nullptr).color;
}

TEST(StyleCascade, OrdersRulesBySpecificityThenSheetThenSource) {
    FakeStyleTarget root("element");
    FakeStyleTarget& button = root.Add("button", "ok", {"primary", "wide"});

    // The rules stand from heaviest to lightest, so a cascade that looked at source order alone
    // would give green instead of red.
    const StyleSheet idFirst =
        Sheet("#ok { color: red } .primary.wide { color: blue } button { color: green }");
    EXPECT_EQ(ColorOf(button, {&idFirst}), kRed);
    const StyleSheet sameWeight = Sheet(".primary { color: red } .wide { color: blue }");
    EXPECT_EQ(ColorOf(button, {&sameWeight}), kBlue);
    // A kind plus a class outweighs a lone class, even though the lone class comes later.
    const StyleSheet descendantOutweighs = Sheet("element .primary { color: red } .primary { color: blue }");
    EXPECT_EQ(ColorOf(button, {&descendantOutweighs}), kRed);
    // The button is not hovered yet, so the first rule does not match at all.
    const StyleSheet hover = Sheet("button:hover { color: red } button.primary { color: green }");
    EXPECT_EQ(ColorOf(button, {&hover}), kGreen);
    button.States(static_cast<PseudoClassSet>(PseudoClass::Hover));
    // :hover counts as a class: equal weight, and the later rule wins.
    EXPECT_EQ(ColorOf(button, {&hover}), kGreen);
    const StyleSheet hoverLast = Sheet("button.primary { color: green } button:hover { color: red }");
    EXPECT_EQ(ColorOf(button, {&hoverLast}), kRed);

    // A later sheet (one added to a subtree) wins at equal weight, not against a heavier selector.
    const StyleSheet document = Sheet(".primary { color: red } #ok { width: 10px }");
    const StyleSheet subtree = Sheet(".wide { color: blue } button { width: 20px }");
    // The two colour rules weigh the same, so the later sheet gives blue. The later width rule
    // names just a kind and loses to #ok, so the width stays 10px.
    const ComputedStyle both =
        ComputeStyle(button, nullptr, std::vector{&document, &subtree}, nullptr, nullptr);
    EXPECT_EQ(both.color, kBlue);
    EXPECT_EQ(both.width, Length::Px(10));
}

TEST(StyleCascade, CodeBeatsInlineBeatsSheetBeatsDefault) {
    FakeStyleTarget label("label", "status");
    const StyleSheet sheet = Sheet("#status { width: 10px; height: 20px; padding: 1px }");
    const StyleDeclarations inlineStyle = Inline("height: 30px; padding-left: 5px; opacity: 0.5");
    const StyleDeclarations code = Inline("opacity: 0.25");
    // Opacity is 0.25 from code over 0.5 inline, height is 30px inline over 20px from the sheet,
    // and the inline padding-left replaces one side of the sheet's padding shorthand, leaving the
    // top at 1px.
    const ComputedStyle style = ComputeStyle(label, nullptr, std::vector{&sheet}, &inlineStyle, &code);
    EXPECT_EQ(style.width, Length::Px(10));
    EXPECT_EQ(style.height, Length::Px(30));
    EXPECT_EQ(style.padding[static_cast<int>(Side::Top)], Length::Px(1));
    EXPECT_EQ(style.padding[static_cast<int>(Side::Left)], Length::Px(5));
    EXPECT_EQ(style.opacity, 0.25f);
    EXPECT_EQ(style.minWidth, ComputedStyle{}.minWidth);
    // Nothing sets this, so it pins the engine's default of column, where CSS itself starts from
    // row.
    EXPECT_EQ(style.flexDirection, FlexDirection::Column);
}

TEST(StyleCascade, InheritsTextPropertiesOnly) {
    FakeStyleTarget panel("element", "", {"panel"});
    FakeStyleTarget& label = panel.Add("label");
    // The first line of declarations holds the text properties that pass down. The others are set
    // away from their defaults, so one that leaked into the child would show.
    const StyleSheet sheet = Sheet(R"(
.panel {
    color: red; font-family: Vollkorn; font-size: 20px; font-weight: bold; text-align: center;
    width: 100px; padding: 8px; background-color: blue; opacity: 0.5; flex-direction: row;
    border: 2px solid white; display: none;
}
)");
    const std::vector<const StyleSheet*> sheets{&sheet};
    const ComputedStyle parent = ComputeStyle(panel, nullptr, sheets, nullptr, nullptr);
    // Inheritance reads the parent's finished style, so the parent has to be computed first.
    const ComputedStyle child = ComputeStyle(label, &parent, sheets, nullptr, nullptr);
    EXPECT_EQ(child.color, kRed);
    EXPECT_EQ(child.fontFamily, "Vollkorn");
    EXPECT_EQ(child.fontSize, 20.0f);
    EXPECT_EQ(child.fontWeight, 700);
    EXPECT_EQ(child.textAlign, TextAlign::Center);

    const ComputedStyle defaults;
    EXPECT_EQ(child.width, defaults.width);
    EXPECT_EQ(child.padding, defaults.padding);
    EXPECT_EQ(child.backgroundColor, defaults.backgroundColor);
    EXPECT_EQ(child.opacity, defaults.opacity);
    EXPECT_EQ(child.flexDirection, defaults.flexDirection);
    EXPECT_EQ(child.borderWidth, defaults.borderWidth);
    EXPECT_EQ(child.display, defaults.display);

    // The child's own rule beats what it inherits.
    const StyleSheet own = Sheet("label { color: blue }");
    const ComputedStyle overridden =
        ComputeStyle(label, &parent, std::vector{&sheet, &own}, nullptr, nullptr);
    EXPECT_EQ(overridden.color, kBlue);
    EXPECT_EQ(overridden.fontFamily, "Vollkorn");
}

TEST(StyleCascade, FindsRulesFiledUnderEveryClassNameAndKind) {
    FakeStyleTarget root("element");
    FakeStyleTarget& target = root.Add("toggle", "t", {"x", "y", "x"});
    const StyleSheet sheet = Sheet(R"(
* { opacity: 0.5 }
toggle { width: 1px }
.x { height: 2px }
.y.x { margin-top: 3px }
#t { padding-top: 4px }
element > toggle:focus { max-width: 5px }
element > .y { min-height: 6px }
.z { min-width: 7px }
)");
    const std::vector<const StyleSheet*> sheets{&sheet};
    const auto matched = MatchRules(target, sheets);
    // Listed in order of application; a class written twice on the element finds its rules once.
    std::vector<std::uint32_t> rules;
    for (const MatchedRule& match : matched) rules.push_back(match.rule);
    // Numbers are positions in the sheet. Rule 6 (kind plus class) is lighter than rule 3 (two
    // classes) and so is applied before it, with the id rule 4 last. Rule 5 needs focus and rule 7
    // needs class z, so neither matches.
    EXPECT_EQ(rules, (std::vector<std::uint32_t>{0, 1, 2, 6, 3, 4}));

    const ComputedStyle style = ComputeStyle(target, nullptr, sheets, nullptr, nullptr);
    EXPECT_EQ(style.opacity, 0.5f);
    EXPECT_EQ(style.width, Length::Px(1));
    EXPECT_EQ(style.height, Length::Px(2));
    EXPECT_EQ(style.margin[0], Length::Px(3));
    EXPECT_EQ(style.padding[0], Length::Px(4));
    // The unmatched rules 5 and 7 leave max-width and min-width at their defaults.
    EXPECT_EQ(style.maxWidth, Length::Auto());
    EXPECT_EQ(style.minHeight, Length::Px(6));
    EXPECT_EQ(style.minWidth, Length::Px(0));
}

}  // namespace
}  // namespace Velmo::Engine
