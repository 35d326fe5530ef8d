/*
 * Tests the table of style properties and the rules for storing and applying values. The main test
 * walks the whole StyleProperty enumeration and takes each property from its name through the
 * inline parser and ApplyDeclaration to InheritFrom, using SampleValue for the CSS text. The
 * others fix which properties inherit, how unfit or out-of-range values are treated, and how a set
 * of declarations replaces and removes entries.
 */
#include "engine/ui/style.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/ui/style_sheet.h"

namespace Velmo::Engine {
namespace {

using P = StyleProperty;

// A value other than the default for every property, written in CSS.
const char* SampleValue(StyleProperty property) {
    // Each text must be valid for its property and differ from the default, as the test below
    // checks that applying it changes the style.
    switch (property) {
        case P::Display:
            return "none";
        case P::Position:
            return "absolute";
        case P::FlexDirection:
            return "row";
        case P::FlexWrap:
            return "wrap";
        case P::FlexGrow:
            return "2";
        case P::FlexShrink:
            return "0";
        case P::JustifyContent:
            return "center";
        case P::AlignItems:
            return "flex-end";
        case P::AlignSelf:
            return "center";
        case P::AlignContent:
            return "stretch";
        case P::Overflow:
            return "hidden";
        case P::Visibility:
            return "hidden";
        case P::Opacity:
            return "0.5";
        case P::ScaleX:
        case P::ScaleY:
            return "2";
        case P::BackgroundColor:
        case P::BackgroundTint:
        case P::BorderTopColor:
        case P::BorderRightColor:
        case P::BorderBottomColor:
        case P::BorderLeftColor:
        case P::Color:
            return "#123456";
        case P::BackgroundImage:
            return "url(art/x.svg)";
        case P::BackgroundFit:
            return "cover";
        case P::BackgroundGradient:
            return "linear-gradient(red, blue)";
        case P::FontFamily:
            return "Vollkorn";
        case P::FontWeight:
            return "bold";
        case P::FontStyle:
            return "italic";
        case P::TextAlign:
            return "right";
        case P::VerticalAlign:
            return "bottom";
        case P::WhiteSpace:
            return "normal";
        case P::TextShadow:
            return "1px 1px red";
        case P::Width:
        case P::Height:
        case P::MaxWidth:
        case P::MaxHeight:
        case P::FlexBasis:
        case P::Top:
        case P::Right:
        case P::Bottom:
        case P::Left:
            return "12px";
        default:
            // A new property lands here unless it gets a case of its own, which is right only if
            // it accepts a length and its default is not 7px.
            return "7px";  // margins, paddings, minimum sizes, border widths and radii, sizes, spacing
    }
}

TEST(StyleModel, EveryPropertyIsReadByItsNameAndInheritsAsDeclared) {
    const ComputedStyle defaults;
    ComputedStyle parent;
    parent.color = Color::FromRgba8(1, 2, 3);
    // The loop needs the enumerators to run from 0 to Count without gaps; a new property placed
    // before Count is then tested with no change here.
    for (int i = 0; i < static_cast<int>(P::Count); ++i) {
        const auto property = static_cast<StyleProperty>(i);
        const std::string name = StylePropertyName(property);
        // Starting from Count makes the comparison below fail if the lookup returns true without
        // writing its result.
        StyleProperty back = P::Count;
        ASSERT_TRUE(StylePropertyFromName(name, back)) << name;
        EXPECT_EQ(back, property) << name;

        const auto declarations = ParseInlineStyle(name + ": " + SampleValue(property), "test");
        ASSERT_TRUE(declarations.Ok()) << declarations.Error();
        const StyleValue* value = declarations->Find(property);
        // ASSERT is needed because the pointer is dereferenced two lines further on.
        ASSERT_NE(value, nullptr) << name;
        ComputedStyle changed;
        ApplyDeclaration(changed, property, *value);
        // Fails for a property that can be named and parsed but that ApplyDeclaration does not
        // store.
        EXPECT_NE(changed, defaults) << name << " had no effect";

        ComputedStyle child;
        InheritFrom(child, changed);
        // This checks both directions: an inherited property must reach the child, and any other
        // must leave the child at its defaults. For color both sides are true, for width both are
        // false.
        EXPECT_EQ(child != defaults, IsInherited(property)) << name;
    }
    StyleProperty unused{};
    EXPECT_FALSE(StylePropertyFromName("colour", unused));
}

TEST(StyleModel, OnlyColourFontAndTextPropertiesInherit) {
    // These lists are written out because the loop above only compares InheritFrom with
    // IsInherited, and would still pass if both changed together.
    for (const P property :
         {P::Color, P::FontFamily, P::FontSize, P::FontWeight, P::FontStyle, P::TextAlign}) {
        EXPECT_TRUE(IsInherited(property)) << StylePropertyName(property);
    }
    for (const P property : {P::Width, P::PaddingLeft, P::BackgroundColor, P::Opacity, P::Display,
                             P::FlexGrow, P::BorderTopColor, P::BackgroundImage}) {
        EXPECT_FALSE(IsInherited(property)) << StylePropertyName(property);
    }
}

TEST(StyleModel, ApplyDeclarationIgnoresValuesThatDoNotFit) {
    const ComputedStyle defaults;
    ComputedStyle style;
    // The literal makes a StyleValue that holds a float, and Width wants a Length; the number is
    // not taken as pixels.
    ApplyDeclaration(style, P::Width, 12.0f);                // a number where a length belongs
    ApplyDeclaration(style, P::Color, Length::Px(1));        // a length where a colour belongs
    ApplyDeclaration(style, P::Display, std::uint8_t{200});  // beyond the enumeration
    ApplyDeclaration(style, P::FlexGrow, std::numeric_limits<float>::quiet_NaN());
    ApplyDeclaration(style, P::FontSize, std::numeric_limits<float>::infinity());
    ApplyDeclaration(style, P::FontWeight, std::numeric_limits<float>::quiet_NaN());
    // One comparison covers all six calls, since any value that got through would make the style
    // differ from the defaults.
    EXPECT_EQ(style, defaults);

    // Finite numbers of the right type are not ignored but brought into range: opacity to 0 to 1,
    // a negative font size to 0, a weight of 1000 to 900.
    ApplyDeclaration(style, P::Opacity, 3.0f);
    EXPECT_EQ(style.opacity, 1.0f);
    ApplyDeclaration(style, P::Opacity, -1.0f);
    EXPECT_EQ(style.opacity, 0.0f);
    ApplyDeclaration(style, P::FontSize, -4.0f);
    EXPECT_EQ(style.fontSize, 0.0f);
    ApplyDeclaration(style, P::FontWeight, 1000.0f);
    EXPECT_EQ(style.fontWeight, 900);
    // The weight is kept as a whole number and the fraction is dropped, so 650.5 becomes 650, not
    // 651.
    ApplyDeclaration(style, P::FontWeight, 650.5f);
    EXPECT_EQ(style.fontWeight, 650);
}

TEST(StyleModel, DeclarationsKeepOneEntryAPropertyAndTheLastValue) {
    StyleDeclarations declarations;
    declarations.Set(P::Width, Length::Px(1));
    declarations.Set(P::Height, Length::Px(2));
    // Setting a property again replaces its value, even with another unit, and adds no second
    // entry.
    declarations.Set(P::Width, Length::Percent(50));
    ASSERT_EQ(declarations.Entries().size(), 2u);
    EXPECT_EQ(*declarations.Find(P::Width), StyleValue(Length::Percent(50)));
    declarations.Remove(P::Width);
    EXPECT_EQ(declarations.Find(P::Width), nullptr);
    // Height is still there, so removing Width must not have cleared the whole set.
    EXPECT_FALSE(declarations.Empty());
}

}  // namespace
}  // namespace Velmo::Engine
