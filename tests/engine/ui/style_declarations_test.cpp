/*
 * Table-driven tests of the inline style parser: which declarations it accepts, which longhand
 * values it stores and how it words its errors. Accepted text goes through ParseInlineStyle and is
 * compared with a set built by hand, so a shorthand is checked by the exact longhands it writes,
 * no more and no fewer. Colours are compared channel by channel with a small tolerance. Refused
 * text is checked by looking for fragments in the error message.
 */
#include <initializer_list>

#include <gtest/gtest.h>

#include "engine/ui/style_sheet.h"
#include "style_printing.h"

namespace Velmo::Engine {
namespace {

using P = StyleProperty;

// Builds the expected set straight from property and value pairs, without going through the parser
// under test.
StyleDeclarations Make(std::initializer_list<StyleDeclaration> entries) {
    StyleDeclarations declarations;
    for (const StyleDeclaration& entry : entries) declarations.Set(entry.property, entry.value);
    return declarations;
}

// Keyword values are stored as a plain byte whatever their enum, so an expected keyword has to be
// cast the same way to land in the same alternative of StyleValue.
template <typename Enum>
StyleValue K(Enum value) {
    return static_cast<std::uint8_t>(value);
}

// One row of a table: the text to parse and the complete set of longhands it should produce. A
// longhand missing from expected means the parser must not write it.
struct Case {
    const char* css;
    StyleDeclarations expected;
};

// Must return void, because ASSERT_TRUE leaves the function with a bare return. A row that fails
// to parse therefore ends its whole table, while a row that parses to the wrong values is reported
// and the loop goes on.
void ExpectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const auto parsed = ParseInlineStyle(c.css, "test");
        ASSERT_TRUE(parsed.Ok()) << c.css << "\n" << parsed.Error();
        // Prints both sets, since the rows share this one line and the line number alone would not
        // tell which row failed.
        EXPECT_TRUE(SameDeclarations(*parsed, c.expected))
            << c.css << "\n  read:     " << Describe(*parsed) << "\n  expected: " << Describe(c.expected);
    }
}

// Covers properties that map to a single longhand. Several spellings meet in one stored form:
// max-width none becomes Auto just as width auto does, opacity 25% is stored as 0.25, bold and
// normal become the weights 700 and 400, and letter-spacing normal becomes 0. Zero may be written
// without a unit, as in min-width: 0, which is read as 0px.
TEST(StyleDeclarations, ReadsLonghandsByTheirCssNames) {
    // Lengths keep their unit, pixels or percent, while font-size, letter-spacing, border widths
    // and radii are stored as bare floats, so an expected value needs the right type as well as
    // the right number. A font-family list stays one string: the quotes go and the names are
    // joined with a comma and a space. The stretch fit is spelled background-size: 100% 100%.
    ExpectCases({
        {"width: 420px", Make({{P::Width, Length::Px(420)}})},
        {"height: 50%", Make({{P::Height, Length::Percent(50)}})},
        {"width: auto", Make({{P::Width, Length::Auto()}})},
        {"min-width: 0", Make({{P::MinWidth, Length::Px(0)}})},
        {"max-width: none", Make({{P::MaxWidth, Length::Auto()}})},
        {"margin-left: -12.5px", Make({{P::MarginLeft, Length::Px(-12.5f)}})},
        {"left: auto; top: -4px", Make({{P::Left, Length::Auto()}, {P::Top, Length::Px(-4)}})},
        {"display: none", Make({{P::Display, K(Display::None)}})},
        {"position: absolute", Make({{P::Position, K(Position::Absolute)}})},
        {"flex-direction: row-reverse", Make({{P::FlexDirection, K(FlexDirection::RowReverse)}})},
        {"flex-wrap: wrap", Make({{P::FlexWrap, K(FlexWrap::Wrap)}})},
        {"flex-grow: 2; flex-shrink: 0", Make({{P::FlexGrow, 2.0f}, {P::FlexShrink, 0.0f}})},
        {"flex-basis: 30%", Make({{P::FlexBasis, Length::Percent(30)}})},
        {"justify-content: space-between", Make({{P::JustifyContent, K(Justify::SpaceBetween)}})},
        {"align-items: center", Make({{P::AlignItems, K(Align::Center)}})},
        {"align-self: auto", Make({{P::AlignSelf, K(Align::Auto)}})},
        {"align-content: space-around", Make({{P::AlignContent, K(Align::SpaceAround)}})},
        {"overflow: hidden", Make({{P::Overflow, K(Overflow::Hidden)}})},
        {"visibility: hidden", Make({{P::Visibility, K(Visibility::Hidden)}})},
        {"opacity: 0.5", Make({{P::Opacity, 0.5f}})},
        {"opacity: 25%", Make({{P::Opacity, 0.25f}})},
        {"white-space: pre-wrap", Make({{P::WhiteSpace, K(WhiteSpace::PreWrap)}})},
        {"vertical-align: middle", Make({{P::VerticalAlign, K(VerticalAlign::Middle)}})},
        {"text-align: center", Make({{P::TextAlign, K(TextAlign::Center)}})},
        {"font-style: italic", Make({{P::FontStyle, K(FontStyle::Italic)}})},
        {"font-size: 18px", Make({{P::FontSize, 18.0f}})},
        {"font-weight: bold", Make({{P::FontWeight, 700.0f}})},
        {"font-weight: normal", Make({{P::FontWeight, 400.0f}})},
        {"font-weight: 600", Make({{P::FontWeight, 600.0f}})},
        {"letter-spacing: -0.5px", Make({{P::LetterSpacing, -0.5f}})},
        {"letter-spacing: normal", Make({{P::LetterSpacing, 0.0f}})},
        {"border-top-width: 2px", Make({{P::BorderTopWidth, 2.0f}})},
        {"border-bottom-left-radius: 6px", Make({{P::BorderBottomLeftRadius, 6.0f}})},
        {"font-family: \"Vollkorn\", DejaVu Sans, serif",
         Make({{P::FontFamily, std::string("Vollkorn, DejaVu Sans, serif")}})},
        {"background-size: contain", Make({{P::BackgroundFit, K(ImageFit::Contain)}})},
        {"background-size: 100% 100%", Make({{P::BackgroundFit, K(ImageFit::Stretch)}})},
        // Names, keywords and units ignore case, as in CSS.
        {"WIDTH: 10PX; Display: None", Make({{P::Width, Length::Px(10)}, {P::Display, K(Display::None)}})},
        // Comments, stray semicolons and the last declaration winning.
        {"/* a */ width: 1px;; /* b */ width: 2px;", Make({{P::Width, Length::Px(2)}})},
    });
}

// Box shorthands run top, right, bottom, left. A missing bottom copies the top and a missing left
// copies the right, so margin: 1px auto 3px gives top 1px, right auto, bottom 3px, left auto.
// Corner radii follow the same pattern clockwise from the top left: with 1px 2px 3px, the
// bottom-left corner copies the top-right and gets 2.
TEST(StyleDeclarations, ExpandsShorthandsIntoLonghands) {
    // Four different lengths, so that two swapped sides cannot compare equal.
    const Length a = Length::Px(1), b = Length::Px(2), c = Length::Px(3), d = Length::Px(4);
    // Parts left out of a shorthand are often written with a default and so override earlier
    // declarations. A lone flex: 1 sets shrink 1 and basis 0px, while flex: auto sets grow 1 and
    // basis auto. A flex-flow without a direction writes Column, and font without a style or
    // weight writes Normal and 400. Borders differ: border-left: none writes a zero width and
    // leaves the colour unset. One scale number fills both axes, and transform: none writes a
    // scale of 1 on both.
    ExpectCases({
        {"margin: 1px",
         Make({{P::MarginTop, a}, {P::MarginRight, a}, {P::MarginBottom, a}, {P::MarginLeft, a}})},
        {"margin: 1px 2px",
         Make({{P::MarginTop, a}, {P::MarginRight, b}, {P::MarginBottom, a}, {P::MarginLeft, b}})},
        {"margin: 1px auto 3px", Make({{P::MarginTop, a},
                                       {P::MarginRight, Length::Auto()},
                                       {P::MarginBottom, c},
                                       {P::MarginLeft, Length::Auto()}})},
        {"padding: 1px 2px 3px 4px",
         Make({{P::PaddingTop, a}, {P::PaddingRight, b}, {P::PaddingBottom, c}, {P::PaddingLeft, d}})},
        {"padding: 10%", Make({{P::PaddingTop, Length::Percent(10)},
                               {P::PaddingRight, Length::Percent(10)},
                               {P::PaddingBottom, Length::Percent(10)},
                               {P::PaddingLeft, Length::Percent(10)}})},
        {"border-width: 1px 2px", Make({{P::BorderTopWidth, 1.0f},
                                        {P::BorderRightWidth, 2.0f},
                                        {P::BorderBottomWidth, 1.0f},
                                        {P::BorderLeftWidth, 2.0f}})},
        {"border-color: red blue", Make({{P::BorderTopColor, Color::FromRgba8(255, 0, 0)},
                                         {P::BorderRightColor, Color::FromRgba8(0, 0, 255)},
                                         {P::BorderBottomColor, Color::FromRgba8(255, 0, 0)},
                                         {P::BorderLeftColor, Color::FromRgba8(0, 0, 255)}})},
        {"border-radius: 1px 2px 3px", Make({{P::BorderTopLeftRadius, 1.0f},
                                             {P::BorderTopRightRadius, 2.0f},
                                             {P::BorderBottomRightRadius, 3.0f},
                                             {P::BorderBottomLeftRadius, 2.0f}})},
        {"border: 2px solid #fff", Make({{P::BorderTopWidth, 2.0f},
                                         {P::BorderRightWidth, 2.0f},
                                         {P::BorderBottomWidth, 2.0f},
                                         {P::BorderLeftWidth, 2.0f},
                                         {P::BorderTopColor, Color::White()},
                                         {P::BorderRightColor, Color::White()},
                                         {P::BorderBottomColor, Color::White()},
                                         {P::BorderLeftColor, Color::White()}})},
        {"border-bottom: black 1px",
         Make({{P::BorderBottomWidth, 1.0f}, {P::BorderBottomColor, Color::Black()}})},
        {"border-left: none", Make({{P::BorderLeftWidth, 0.0f}})},
        {"flex: 1", Make({{P::FlexGrow, 1.0f}, {P::FlexShrink, 1.0f}, {P::FlexBasis, Length::Px(0)}})},
        {"flex: 2 3", Make({{P::FlexGrow, 2.0f}, {P::FlexShrink, 3.0f}, {P::FlexBasis, Length::Px(0)}})},
        {"flex: 1 1 0", Make({{P::FlexGrow, 1.0f}, {P::FlexShrink, 1.0f}, {P::FlexBasis, Length::Px(0)}})},
        {"flex: 0 0 120px",
         Make({{P::FlexGrow, 0.0f}, {P::FlexShrink, 0.0f}, {P::FlexBasis, Length::Px(120)}})},
        {"flex: 50%",
         Make({{P::FlexGrow, 1.0f}, {P::FlexShrink, 1.0f}, {P::FlexBasis, Length::Percent(50)}})},
        {"flex: none", Make({{P::FlexGrow, 0.0f}, {P::FlexShrink, 0.0f}, {P::FlexBasis, Length::Auto()}})},
        {"flex: auto", Make({{P::FlexGrow, 1.0f}, {P::FlexShrink, 1.0f}, {P::FlexBasis, Length::Auto()}})},
        {"flex-flow: row wrap",
         Make({{P::FlexDirection, K(FlexDirection::Row)}, {P::FlexWrap, K(FlexWrap::Wrap)}})},
        {"flex-flow: wrap-reverse",
         Make({{P::FlexDirection, K(FlexDirection::Column)}, {P::FlexWrap, K(FlexWrap::WrapReverse)}})},
        {"scale: 1.2", Make({{P::ScaleX, 1.2f}, {P::ScaleY, 1.2f}})},
        {"scale: 1 0.5", Make({{P::ScaleX, 1.0f}, {P::ScaleY, 0.5f}})},
        {"transform: scale(2, 3)", Make({{P::ScaleX, 2.0f}, {P::ScaleY, 3.0f}})},
        {"transform: scale(1.5)", Make({{P::ScaleX, 1.5f}, {P::ScaleY, 1.5f}})},
        {"transform: scaleX(2) scaleY(0.5)", Make({{P::ScaleX, 2.0f}, {P::ScaleY, 0.5f}})},
        {"transform: none", Make({{P::ScaleX, 1.0f}, {P::ScaleY, 1.0f}})},
        {"font: italic bold 20px Vollkorn", Make({{P::FontStyle, K(FontStyle::Italic)},
                                                  {P::FontWeight, 700.0f},
                                                  {P::FontSize, 20.0f},
                                                  {P::FontFamily, std::string("Vollkorn")}})},
        {"font: 12px 'DejaVu Sans'", Make({{P::FontStyle, K(FontStyle::Normal)},
                                           {P::FontWeight, 400.0f},
                                           {P::FontSize, 12.0f},
                                           {P::FontFamily, std::string("DejaVu Sans")}})},
    });
}

// Image and gradient are written as a pair: setting one also writes the other as none, so a later
// background-image replaces whichever kind came before. The background shorthand goes further and
// writes colour, image, gradient and fit together, so a background with just a gradient sets the
// colour to Clear.
TEST(StyleDeclarations, ReadsBackgroundsAndShadows) {
    // A default gradient stands for having no gradient.
    const LinearGradient none;
    // Shared by several spellings that must come out the same: 180deg, to bottom and no direction
    // at all, with the end colour's alpha written as 0.5, .5 or 50%. The short colour #112 doubles
    // its digits to 11 11 22, and two stops without positions land at 0 and 1.
    LinearGradient down;
    down.angleDegrees = 180.0f;
    down.stops = {{Color::FromRgba8(0x11, 0x11, 0x22), 0.0f}, {Color{1.0f, 0.0f, 0.0f, 0.5f}, 1.0f}};
    // Same stops with another angle, so the rows using it test the direction alone: to right and
    // 90deg both give 90.
    LinearGradient right = down;
    right.angleDegrees = 90.0f;
    LinearGradient spread;
    // A turn is 360 degrees, so 0.125turn is 45.
    spread.angleDegrees = 45.0f;
    // The first and last stops default to 0 and 1 and the second is given as 20%. The third has no
    // position and lands halfway between its neighbours: (0.2 + 1.0) / 2 = 0.6.
    spread.stops = {
        {Color::Black(), 0.0f}, {Color::White(), 0.2f}, {Color::Black(), 0.6f}, {Color::White(), 1.0f}};
    const std::string noImage;
    // In the shadow rows the lengths are x, y and blur in that order, a missing blur is 0, and the
    // colour may stand before or after the lengths.
    ExpectCases({
        {"background-image: url(\"art/x.svg\")",
         Make({{P::BackgroundImage, std::string("art/x.svg")}, {P::BackgroundGradient, none}})},
        {"background-image: url(art/y.svg)",
         Make({{P::BackgroundImage, std::string("art/y.svg")}, {P::BackgroundGradient, none}})},
        {"background-image: none", Make({{P::BackgroundImage, noImage}, {P::BackgroundGradient, none}})},
        {"background-image: linear-gradient(180deg, #112 0%, rgba(255, 0, 0, 0.5) 100%)",
         Make({{P::BackgroundImage, noImage}, {P::BackgroundGradient, down}})},
        {"background-image: linear-gradient(to bottom, #112, rgba(255 0 0 / 50%))",
         Make({{P::BackgroundImage, noImage}, {P::BackgroundGradient, down}})},
        {"background-image: linear-gradient(#112, rgba(255, 0, 0, .5))",
         Make({{P::BackgroundImage, noImage}, {P::BackgroundGradient, down}})},
        {"background-image: linear-gradient(to right, #112, rgba(255, 0, 0, .5))",
         Make({{P::BackgroundImage, noImage}, {P::BackgroundGradient, right}})},
        // Stops without a position share the room between their neighbours.
        {"background-image: linear-gradient(0.125turn, black, white 20%, black, white)",
         Make({{P::BackgroundImage, noImage}, {P::BackgroundGradient, spread}})},
        {"background: #112", Make({{P::BackgroundColor, Color::FromRgba8(0x11, 0x11, 0x22)},
                                   {P::BackgroundImage, noImage},
                                   {P::BackgroundGradient, none},
                                   {P::BackgroundFit, K(ImageFit::Stretch)}})},
        {"background: url(art/a.svg) white", Make({{P::BackgroundColor, Color::White()},
                                                   {P::BackgroundImage, std::string("art/a.svg")},
                                                   {P::BackgroundGradient, none},
                                                   {P::BackgroundFit, K(ImageFit::Stretch)}})},
        {"background: linear-gradient(90deg, #112, rgba(255,0,0,0.5))",
         Make({{P::BackgroundColor, Color::Clear()},
               {P::BackgroundImage, noImage},
               {P::BackgroundGradient, right},
               {P::BackgroundFit, K(ImageFit::Stretch)}})},
        {"text-shadow: 1px 2px 3px rgba(0, 0, 0, 0.5)",
         Make({{P::TextShadow, TextShadow{1, 2, 3, Color{0, 0, 0, 0.5f}}}})},
        {"text-shadow: red 0 -1px",
         Make({{P::TextShadow, TextShadow{0, -1, 0, Color::FromRgba8(255, 0, 0)}}})},
        {"text-shadow: none", Make({{P::TextShadow, TextShadow{}}})},
    });
}

// Covers hex, rgb, hsl and named colours. Commas and spaces both separate channels, and in the
// spaced form a slash comes before the alpha.
TEST(StyleDeclarations, ReadsEveryColourForm) {
    struct ColorCase {
        const char* text;
        Color color;
    };
    // Short hex doubles each digit, so #f80 is FF 88 00 and the fourth digit of #f808 gives alpha
    // 88. In the eight-digit form the last pair is the alpha. An rgb channel may be a percentage
    // or a number up to 255, so 300 is held at 1.0. Hue is in degrees with or without the unit: 0
    // is red and 120 is full green.
    const ColorCase cases[] = {
        {"#f80", Color::FromRgba8(0xFF, 0x88, 0x00)},
        {"#f808", Color::FromRgba8(0xFF, 0x88, 0x00, 0x88)},
        {"#1A2b3C", Color::FromRgba8(0x1A, 0x2B, 0x3C)},
        {"#1a2b3c80", Color::FromRgba8(0x1A, 0x2B, 0x3C, 0x80)},
        {"rgb(255, 128, 0)", Color::FromRgba8(255, 128, 0)},
        {"rgb(255 128 0)", Color::FromRgba8(255, 128, 0)},
        {"rgba(255, 128, 0, 0.25)", Color{1.0f, 128 / 255.0f, 0.0f, 0.25f}},
        {"rgba(255 128 0 / 25%)", Color{1.0f, 128 / 255.0f, 0.0f, 0.25f}},
        {"rgb(100%, 0%, 300)", Color{1.0f, 0.0f, 1.0f, 1.0f}},  // out of range is held at the end
        {"hsl(120, 100%, 50%)", Color{0.0f, 1.0f, 0.0f, 1.0f}},
        {"hsla(0deg 100% 50% / 0.5)", Color{1.0f, 0.0f, 0.0f, 0.5f}},
        {"transparent", Color::Clear()},
        {"white", Color::White()},
        {"Black", Color::Black()},
        {"red", Color::FromRgba8(255, 0, 0)},
        {"lime", Color::FromRgba8(0, 255, 0)},
        {"green", Color::FromRgba8(0, 128, 0)},
        {"navy", Color::FromRgba8(0, 0, 128)},
        {"silver", Color::FromRgba8(192, 192, 192)},
        {"gray", Color::FromRgba8(128, 128, 128)},
        {"grey", Color::FromRgba8(128, 128, 128)},
        {"aqua", Color::FromRgba8(0, 255, 255)},
        {"fuchsia", Color::FromRgba8(255, 0, 255)},
        {"orange", Color::FromRgba8(255, 165, 0)},
        {"rebeccapurple", Color::FromRgba8(0x66, 0x33, 0x99)},
        {"aliceblue", Color::FromRgba8(0xF0, 0xF8, 0xFF)},
        {"yellowgreen", Color::FromRgba8(0x9A, 0xCD, 0x32)},
    };
    for (const ColorCase& c : cases) {
        const auto parsed = ParseInlineStyle(std::string("color: ") + c.text, "test");
        ASSERT_TRUE(parsed.Ok()) << c.text << "\n" << parsed.Error();
        // Find gives a pointer that is null when the property was not set, so it is checked before
        // being read.
        const StyleValue* value = parsed->Find(P::Color);
        ASSERT_NE(value, nullptr) << c.text;
        // std::get throws if the parser stored some other kind of value under the colour property.
        const Color read = std::get<Color>(*value);
        // Conversions from hsl and from bytes can round, so exact equality would be too strict.
        // One step of an 8-bit channel is about 0.0039, far above 1e-5, so a channel that is off
        // by one still fails.
        EXPECT_NEAR(read.r, c.color.r, 1e-5) << c.text;
        EXPECT_NEAR(read.g, c.color.g, 1e-5) << c.text;
        EXPECT_NEAR(read.b, c.color.b, 1e-5) << c.text;
        EXPECT_NEAR(read.a, c.color.a, 1e-5) << c.text;
    }
}

// Columns count from 1 and point at the offending token: in width: 10em the value starts at column
// 8, and in width: 1px 2px the surplus 2px starts at column 12. When the value is missing there is
// no token to point at, so the column is that of the property name.
TEST(StyleDeclarations, RefusesBadValuesNamingTheColumnAndToken) {
    // The error field is a fragment that has to appear somewhere in the message, not the whole
    // text, so rows can pin just the part they are about.
    struct BadCase {
        const char* css;
        const char* error;
    };
    // Several rows sit next to an accepted form. Negative padding is refused though negative
    // margins are read, min-width refuses auto though width takes it, and flex: 1 2 3 fails on its
    // last number though a basis of plain 0 is allowed. Lengths in a shadow must stand together,
    // so a 2px after the colour is refused. A function that fails is quoted by its name and
    // opening bracket, as in 'rgb('.
    const BadCase cases[] = {
        {"colr: red", "column 1: unknown property 'colr'"},
        {"width: 10em", "column 8: bad value '10em' for width"},
        {"width: 10", "column 8: bad value '10' for width"},
        {"width: 1px 2px", "column 12: bad value '2px' for width"},
        {"width:", "column 1: missing value for width"},
        {"width 10px", "column 7: expected ':' after 'width'"},
        {"padding: -1px", "bad value '-1px' for padding"},
        {"min-width: auto", "bad value 'auto' for min-width"},
        {"display: block", "bad value 'block' for display (expected one of flex, none)"},
        {"align-items: space-between", "bad value 'space-between' for align-items"},
        {"color: #ggg", "bad value '#ggg' for color (expected a colour)"},
        {"color: rgb(1, 2)", "bad value 'rgb(' for color"},
        {"color: notacolour", "bad value 'notacolour' for color"},
        {"flex-grow: -1", "bad value '-1' for flex-grow"},
        {"flex: 1 2 3", "bad value '3' for flex"},
        {"flex: 1 10px 2", "bad value '2' for flex"},
        {"font-weight: 1200", "bad value '1200' for font-weight"},
        {"border-radius: 50%", "bad value '50%' for border-radius"},
        {"border: 1px dashed red", "bad value 'dashed' for border"},
        {"background-size: 50% 100%", "bad value '50%' for background-size"},
        {"background-image: linear-gradient(red)", "at least two colour stops"},
        {"background-image: linear-gradient(to middle, red, blue)", "bad value 'middle'"},
        {"background-image: url()", "bad value"},
        {"transform: rotate(45deg)", "bad value 'rotate(' for transform"},
        {"text-shadow: 1px red", "text-shadow needs an x and a y offset"},
        {"text-shadow: 1px 1px red, 2px 2px blue", "a single shadow"},
        {"text-shadow: 1px red 2px", "bad value '2px' for text-shadow"},
        {"font: bold Inter", "bad value 'Inter' for font"},
        {"font: 12px/1.5 Inter", "no line height"},
        {"width: 10px !important", "!important"},
        {"width: calc(10px)", "bad value 'calc(' for width"},
        {"width: 1e99999px", "bad value '1e99999px' for width"},
        {"color: 'red", "unclosed string"},
        {"width: 10px } height: 1px", "unexpected '}'"},
    };
    for (const BadCase& c : cases) {
        // The second argument is a label for where the style came from; the parser puts it at the
        // front of its messages.
        const auto parsed = ParseInlineStyle(c.css, "start.xml:7");
        // Error is read only once the parse is known to have failed. One wrongly accepted row ends
        // the test here, so the rows after it are not tried.
        ASSERT_FALSE(parsed.Ok()) << c.css;
        // Checks the place separately from the reason, so the rows in the table need not repeat
        // this prefix.
        EXPECT_NE(parsed.Error().find("start.xml:7: style, "), std::string::npos) << parsed.Error();
        EXPECT_NE(parsed.Error().find(c.error), std::string::npos) << c.css << "\n" << parsed.Error();
    }
}

// A message quotes the offending token, so without a limit its length would grow with the input.
TEST(StyleDeclarations, QuotesNoMoreThanTheStartOfALongToken) {
    // At 500 characters the token alone is longer than the 200 allowed below, so quoting it in
    // full is bound to fail.
    const std::string longName(500, 'x');
    const auto parsed = ParseInlineStyle("display: " + longName, "test");
    ASSERT_FALSE(parsed.Ok());
    EXPECT_LT(parsed.Error().size(), 200u) << parsed.Error();
    // The opening quote followed by eight x's shows that the start of the token is still quoted
    // and not dropped altogether.
    EXPECT_NE(parsed.Error().find("'xxxxxxxx"), std::string::npos);
}

}  // namespace
}  // namespace Velmo::Engine
