#pragma once

// The style of an element: what style sheets, `style` attributes and code set, and what the element ends
// up with after the cascade.
//
// Names and meanings follow CSS. A StyleDeclarations is a list of properties someone set (a rule of a
// sheet, an element's inline style); ComputedStyle is the resolved value of every property, which layout
// and painting read. Lengths keep their unit: a percentage is resolved by layout against the parent.
//
// Defaults differ from a browser's where the game wants them to: flex everywhere, column direction,
// border-box sizes, minimum sizes 0, text that neither wraps nor collapses blanks (`white-space: pre`).
// Colour, font and text alignment are inherited.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"

namespace Velmo::Engine {

// A length in pixels of the reference resolution, a percentage of the containing block, or auto.
struct Length {
    enum class Unit : std::uint8_t { Auto, Pixels, Percent };

    float value = 0.0f;
    Unit unit = Unit::Auto;

    static constexpr Length Auto() { return {0.0f, Unit::Auto}; }
    static constexpr Length Px(float pixels) { return {pixels, Unit::Pixels}; }
    static constexpr Length Percent(float percent) { return {percent, Unit::Percent}; }

    constexpr bool IsAuto() const { return unit == Unit::Auto; }
    constexpr bool operator==(const Length&) const = default;
};

enum class Display : std::uint8_t { Flex, None };
enum class Position : std::uint8_t { Relative, Absolute };
enum class FlexDirection : std::uint8_t { Column, ColumnReverse, Row, RowReverse };
enum class FlexWrap : std::uint8_t { NoWrap, Wrap, WrapReverse };
enum class Justify : std::uint8_t { FlexStart, Center, FlexEnd, SpaceBetween, SpaceAround, SpaceEvenly };
// Auto only means something for align-self (take the parent's align-items).
enum class Align : std::uint8_t { Auto, FlexStart, Center, FlexEnd, Stretch, SpaceBetween, SpaceAround };
enum class Overflow : std::uint8_t { Visible, Hidden };
enum class Visibility : std::uint8_t { Visible, Hidden };
// `pre` keeps blanks and line breaks and never wraps; `pre-wrap` also wraps at the box's width;
// `normal` collapses blanks and wraps; `nowrap` collapses blanks and never wraps.
enum class WhiteSpace : std::uint8_t { Pre, PreWrap, Normal, NoWrap };
enum class TextAlign : std::uint8_t { Left, Center, Right };
// Where a label's lines sit inside its content box.
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };
enum class FontStyle : std::uint8_t { Normal, Italic };
// How a background image fills its box: `contain` fits inside, `cover` crops to fill, `stretch` ignores
// the aspect ratio (CSS `background-size: 100% 100%`).
enum class ImageFit : std::uint8_t { Stretch, Contain, Cover };

enum class Side : std::uint8_t { Top, Right, Bottom, Left };
enum class Corner : std::uint8_t { TopLeft, TopRight, BottomRight, BottomLeft };

template <typename T>
using PerSide = std::array<T, 4>;  // indexed by Side
template <typename T>
using PerCorner = std::array<T, 4>;  // indexed by Corner

struct GradientStop {
    Color color;
    float position = 0.0f;  // 0..1 along the gradient line
    constexpr bool operator==(const GradientStop&) const = default;
};

// `linear-gradient(<angle>, <stops>)`; an empty stop list means no gradient.
struct LinearGradient {
    float angleDegrees = 180.0f;  // CSS: 0 points up, 90 right, 180 down
    std::vector<GradientStop> stops;
    bool operator==(const LinearGradient&) const = default;
};

struct TextShadow {
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float blurRadius = 0.0f;
    Color color = Color::Clear();  // fully transparent means no shadow
    constexpr bool operator==(const TextShadow&) const = default;
};

// Every property the toolkit knows, by its CSS name (see StylePropertyName).
enum class StyleProperty : std::uint8_t {
    // layout
    Display,
    Position,
    FlexDirection,
    FlexWrap,
    FlexGrow,
    FlexShrink,
    FlexBasis,
    JustifyContent,
    AlignItems,
    AlignSelf,
    AlignContent,
    Width,
    Height,
    MinWidth,
    MinHeight,
    MaxWidth,
    MaxHeight,
    MarginTop,
    MarginRight,
    MarginBottom,
    MarginLeft,
    PaddingTop,
    PaddingRight,
    PaddingBottom,
    PaddingLeft,
    BorderTopWidth,
    BorderRightWidth,
    BorderBottomWidth,
    BorderLeftWidth,
    Top,
    Right,
    Bottom,
    Left,
    Overflow,
    // paint
    Visibility,
    Opacity,
    ScaleX,
    ScaleY,
    BackgroundColor,
    BackgroundImage,
    BackgroundFit,
    BackgroundTint,
    BackgroundGradient,
    BorderTopColor,
    BorderRightColor,
    BorderBottomColor,
    BorderLeftColor,
    BorderTopLeftRadius,
    BorderTopRightRadius,
    BorderBottomRightRadius,
    BorderBottomLeftRadius,
    // text (inherited)
    Color,
    FontFamily,
    FontSize,
    FontWeight,
    FontStyle,
    TextAlign,
    VerticalAlign,
    LetterSpacing,
    WhiteSpace,
    TextShadow,
    Count
};

// The CSS name ("flex-direction"); and back, false for a name the toolkit does not know.
const char* StylePropertyName(StyleProperty property);
bool StylePropertyFromName(std::string_view name, StyleProperty& property);
bool IsInherited(StyleProperty property);

// One value of any property; which alternative a property takes is fixed (see ApplyDeclaration).
using StyleValue = std::variant<Length, float, Color, std::string, LinearGradient, TextShadow, std::uint8_t>;

struct StyleDeclaration {
    StyleProperty property;
    StyleValue value;
};

// Properties set by one source, last one wins. Shorthands (margin, border-radius, flex...) arrive here
// already expanded into their longhands.
class StyleDeclarations {
public:
    void Set(StyleProperty property, StyleValue value);
    void Remove(StyleProperty property);
    const StyleValue* Find(StyleProperty property) const;
    bool Empty() const { return entries_.empty(); }
    const std::vector<StyleDeclaration>& Entries() const { return entries_; }

private:
    std::vector<StyleDeclaration> entries_;
};

struct ComputedStyle {
    Display display = Display::Flex;
    Position position = Position::Relative;
    FlexDirection flexDirection = FlexDirection::Column;
    FlexWrap flexWrap = FlexWrap::NoWrap;
    float flexGrow = 0.0f;
    float flexShrink = 1.0f;
    Length flexBasis = Length::Auto();
    Justify justifyContent = Justify::FlexStart;
    Align alignItems = Align::Stretch;
    Align alignSelf = Align::Auto;
    Align alignContent = Align::FlexStart;
    Length width = Length::Auto();
    Length height = Length::Auto();
    Length minWidth = Length::Px(0);
    Length minHeight = Length::Px(0);
    Length maxWidth = Length::Auto();  // auto: no maximum
    Length maxHeight = Length::Auto();
    PerSide<Length> margin{Length::Px(0), Length::Px(0), Length::Px(0), Length::Px(0)};
    PerSide<Length> padding{Length::Px(0), Length::Px(0), Length::Px(0), Length::Px(0)};
    PerSide<float> borderWidth{0, 0, 0, 0};
    PerSide<Length> offset{Length::Auto(), Length::Auto(), Length::Auto(),
                           Length::Auto()};  // top right bottom left
    Overflow overflow = Overflow::Visible;

    Visibility visibility = Visibility::Visible;
    float opacity = 1.0f;
    float scaleX = 1.0f;  // about the centre of the border box
    float scaleY = 1.0f;
    Color backgroundColor = Color::Clear();
    std::string backgroundImage;  // asset path, empty for none
    ImageFit backgroundFit = ImageFit::Stretch;
    Color backgroundTint = Color::White();
    LinearGradient backgroundGradient;
    PerSide<Color> borderColor{Color::Clear(), Color::Clear(), Color::Clear(), Color::Clear()};
    PerCorner<float> borderRadius{0, 0, 0, 0};

    Color color = Color::White();
    std::string fontFamily = "Inter";
    float fontSize = 14.0f;
    int fontWeight = 400;  // 100..900; bold is 700
    FontStyle fontStyle = FontStyle::Normal;
    TextAlign textAlign = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float letterSpacing = 0.0f;
    WhiteSpace whiteSpace = WhiteSpace::Pre;
    TextShadow textShadow;

    bool operator==(const ComputedStyle&) const = default;
};

// Sets one property of a computed style. A value of the wrong alternative for the property is ignored.
void ApplyDeclaration(ComputedStyle& style, StyleProperty property, const StyleValue& value);
// Copies the inherited properties from the parent's computed style.
void InheritFrom(ComputedStyle& style, const ComputedStyle& parent);
// Whether two computed styles differ in a value that can move or resize anything (as opposed to
// repainting only), so layout must run again.
bool LayoutDiffers(const ComputedStyle& a, const ComputedStyle& b);

}  // namespace Velmo::Engine
