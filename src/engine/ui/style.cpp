/*
 * Maps style properties to their CSS names, stores the declarations of one source and writes them
 * into a computed style. A name becomes a StyleProperty through the table, a StyleDeclarations
 * keeps one value for it, and ApplyDeclaration puts that value into the matching field. Inherited
 * fields are copied from the parent first, so that the element's own declarations can replace
 * them. LayoutDiffers then compares two results to tell a new layout from a repaint. A new
 * property needs an enumerator, a table row at the same position and a case in ApplyDeclaration,
 * plus a line in InheritFrom or LayoutDiffers if it inherits or affects layout.
 */
#include "engine/ui/style.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/numbers.h"

namespace Velmo::Engine {

namespace {

// What the toolkit knows about a property apart from its value. The inherited flag only answers
// IsInherited; the copying itself is written out in InheritFrom, so the two must name the same
// properties.
struct PropertyInfo {
    const char* name;
    bool inherited;
};

// Indexed by StyleProperty.
constexpr PropertyInfo kProperties[] = {
    {"display", false},
    {"position", false},
    {"flex-direction", false},
    {"flex-wrap", false},
    {"flex-grow", false},
    {"flex-shrink", false},
    {"flex-basis", false},
    {"justify-content", false},
    {"align-items", false},
    {"align-self", false},
    {"align-content", false},
    {"width", false},
    {"height", false},
    {"min-width", false},
    {"min-height", false},
    {"max-width", false},
    {"max-height", false},
    {"margin-top", false},
    {"margin-right", false},
    {"margin-bottom", false},
    {"margin-left", false},
    {"padding-top", false},
    {"padding-right", false},
    {"padding-bottom", false},
    {"padding-left", false},
    {"border-top-width", false},
    {"border-right-width", false},
    {"border-bottom-width", false},
    {"border-left-width", false},
    {"top", false},
    {"right", false},
    {"bottom", false},
    {"left", false},
    {"overflow", false},
    {"visibility", false},
    {"opacity", false},
    {"scale-x", false},
    {"scale-y", false},
    {"background-color", false},
    {"background-image", false},
    {"background-size", false},
    {"background-tint", false},
    {"background-gradient", false},
    {"border-top-color", false},
    {"border-right-color", false},
    {"border-bottom-color", false},
    {"border-left-color", false},
    {"border-top-left-radius", false},
    {"border-top-right-radius", false},
    {"border-bottom-right-radius", false},
    {"border-bottom-left-radius", false},
    {"color", true},
    {"font-family", true},
    {"font-size", true},
    {"font-weight", true},
    {"font-style", true},
    {"text-align", true},
    {"vertical-align", true},
    {"letter-spacing", true},
    {"white-space", true},
    {"text-shadow", true},
};
// Catches a missing or surplus row, but not two rows in the wrong order, which would swap their
// names and flags.
static_assert(std::size(kProperties) == static_cast<std::size_t>(StyleProperty::Count));

// Count and anything beyond it get an entry with an empty name that is not inherited, so a bad
// property never indexes past the table. That entry is static, which keeps the returned reference
// valid.
const PropertyInfo& Info(StyleProperty property) {
    static constexpr PropertyInfo kNone{"", false};
    const auto index = static_cast<std::size_t>(property);
    return index < std::size(kProperties) ? kProperties[index] : kNone;
}

// Null when the variant holds another alternative. Nothing is converted: a float 1 does not pass
// for the enum byte 1. The setters below rely on this to leave their target alone on a mismatch.
template <typename T>
const T* As(const StyleValue& value) {
    return std::get_if<T>(&value);
}

// Enum values travel as a raw byte, and last is the highest enumerator accepted. For Display,
// whose last is None (1), a byte of 2 is ignored instead of being cast to a value without a name.
// An enumerator appended to an enum must also become the last passed by its cases.
template <typename Enum>
void SetEnum(Enum& target, const StyleValue& value, Enum last) {
    if (const auto* raw = As<std::uint8_t>(value); raw && *raw <= static_cast<std::uint8_t>(last)) {
        target = static_cast<Enum>(*raw);
    }
}

// Copies number and unit together, so 50 percent stays 50 percent until layout knows the parent's
// size.
void SetLength(Length& target, const StyleValue& value) {
    if (const auto* length = As<Length>(value)) target = *length;
}

// Non-finite numbers never reach layout or paint.
void SetFloat(float& target, const StyleValue& value) {
    // A rejected number keeps what the field held before, either the default or an earlier
    // declaration. Negative numbers pass; properties that need a limit apply it in their own case.
    if (const auto* number = As<float>(value); number && std::isfinite(*number)) target = *number;
}

void SetColor(Color& target, const StyleValue& value) {
    if (const auto* color = As<Color>(value)) target = *color;
}

}  // namespace

const char* StylePropertyName(StyleProperty property) { return Info(property).name; }

// Compares the exact, case-sensitive name row by row. On failure property is left untouched, so
// callers must check the result before using it. The name "background-size" leads to
// BackgroundFit, the one enumerator here whose name differs from its CSS name.
bool StylePropertyFromName(std::string_view name, StyleProperty& property) {
    for (std::size_t i = 0; i < std::size(kProperties); ++i) {
        if (name == kProperties[i].name) {
            property = static_cast<StyleProperty>(i);
            return true;
        }
    }
    return false;
}

bool IsInherited(StyleProperty property) { return Info(property).inherited; }

// Keeps at most one entry per property. Setting width, height and then width again leaves two
// entries, with width still first but holding the newer value.
void StyleDeclarations::Set(StyleProperty property, StyleValue value) {
    for (StyleDeclaration& entry : entries_) {
        if (entry.property == property) {
            entry.value = std::move(value);
            return;
        }
    }
    entries_.push_back({property, std::move(value)});
}

// Does nothing if the property was not set; the order of the remaining entries is kept.
void StyleDeclarations::Remove(StyleProperty property) {
    std::erase_if(entries_, [&](const StyleDeclaration& entry) { return entry.property == property; });
}

// Null if this source does not set the property. The pointer leads into the vector, so it must not
// be kept across a Set or Remove, which can move or erase entries.
const StyleValue* StyleDeclarations::Find(StyleProperty property) const {
    for (const StyleDeclaration& entry : entries_) {
        if (entry.property == property) return &entry.value;
    }
    return nullptr;
}

// Each case writes one field and leaves the others alone, so the order of different properties
// does not matter. For the same property the later call wins, which means sources have to be
// applied from weakest to strongest. The setter chosen in a case also fixes which alternative of
// StyleValue the property takes.
void ApplyDeclaration(ComputedStyle& style, StyleProperty property, const StyleValue& value) {
    using P = StyleProperty;
    switch (property) {
        case P::Display:
            SetEnum(style.display, value, Display::None);
            break;
        case P::Position:
            SetEnum(style.position, value, Position::Absolute);
            break;
        case P::FlexDirection:
            SetEnum(style.flexDirection, value, FlexDirection::RowReverse);
            break;
        case P::FlexWrap:
            SetEnum(style.flexWrap, value, FlexWrap::WrapReverse);
            break;
        case P::FlexGrow:
            SetFloat(style.flexGrow, value);
            break;
        case P::FlexShrink:
            SetFloat(style.flexShrink, value);
            break;
        case P::FlexBasis:
            SetLength(style.flexBasis, value);
            break;
        case P::JustifyContent:
            SetEnum(style.justifyContent, value, Justify::SpaceEvenly);
            break;
        case P::AlignItems:
            // The three alignment cases share the Align enum and therefore the same last
            // enumerator.
            SetEnum(style.alignItems, value, Align::SpaceAround);
            break;
        case P::AlignSelf:
            SetEnum(style.alignSelf, value, Align::SpaceAround);
            break;
        case P::AlignContent:
            SetEnum(style.alignContent, value, Align::SpaceAround);
            break;
        case P::Width:
            SetLength(style.width, value);
            break;
        case P::Height:
            SetLength(style.height, value);
            break;
        case P::MinWidth:
            SetLength(style.minWidth, value);
            break;
        case P::MinHeight:
            SetLength(style.minHeight, value);
            break;
        case P::MaxWidth:
            SetLength(style.maxWidth, value);
            break;
        case P::MaxHeight:
            SetLength(style.maxHeight, value);
            break;
        case P::MarginTop:
            // Indices follow Side: 0 top, 1 right, 2 bottom, 3 left. Padding, border widths,
            // offsets and border colours below use the same order.
            SetLength(style.margin[0], value);
            break;
        case P::MarginRight:
            SetLength(style.margin[1], value);
            break;
        case P::MarginBottom:
            SetLength(style.margin[2], value);
            break;
        case P::MarginLeft:
            SetLength(style.margin[3], value);
            break;
        case P::PaddingTop:
            SetLength(style.padding[0], value);
            break;
        case P::PaddingRight:
            SetLength(style.padding[1], value);
            break;
        case P::PaddingBottom:
            SetLength(style.padding[2], value);
            break;
        case P::PaddingLeft:
            SetLength(style.padding[3], value);
            break;
        case P::BorderTopWidth:
            // Border widths are plain floats, unlike margin and padding, so a Length given here is
            // ignored, even one in pixels.
            SetFloat(style.borderWidth[0], value);
            break;
        case P::BorderRightWidth:
            SetFloat(style.borderWidth[1], value);
            break;
        case P::BorderBottomWidth:
            SetFloat(style.borderWidth[2], value);
            break;
        case P::BorderLeftWidth:
            SetFloat(style.borderWidth[3], value);
            break;
        case P::Top:
            // The four position properties share one array, offset, rather than having a field
            // each.
            SetLength(style.offset[0], value);
            break;
        case P::Right:
            SetLength(style.offset[1], value);
            break;
        case P::Bottom:
            SetLength(style.offset[2], value);
            break;
        case P::Left:
            SetLength(style.offset[3], value);
            break;
        case P::Overflow:
            SetEnum(style.overflow, value, Overflow::Hidden);
            break;
        case P::Visibility:
            SetEnum(style.visibility, value, Visibility::Hidden);
            break;
        case P::Opacity:
            SetFloat(style.opacity, value);
            // Limits the stored result rather than the input, so 1.5 ends up as 1. After an
            // ignored value this changes nothing, as the old opacity was already in range.
            style.opacity = Clamp01(style.opacity);
            break;
        case P::ScaleX:
            SetFloat(style.scaleX, value);
            break;
        case P::ScaleY:
            SetFloat(style.scaleY, value);
            break;
        case P::BackgroundColor:
            SetColor(style.backgroundColor, value);
            break;
        case P::BackgroundImage:
            // Stores the path alone; no image is loaded here.
            if (const auto* path = As<std::string>(value)) style.backgroundImage = *path;
            break;
        case P::BackgroundFit:
            // Takes an ImageFit byte although the CSS name is background-size, so lengths are
            // ignored.
            SetEnum(style.backgroundFit, value, ImageFit::Cover);
            break;
        case P::BackgroundTint:
            SetColor(style.backgroundTint, value);
            break;
        case P::BackgroundGradient:
            // Replaces angle and stops together, so nothing of an earlier gradient remains. A
            // gradient without stops removes it.
            if (const auto* gradient = As<LinearGradient>(value)) style.backgroundGradient = *gradient;
            break;
        case P::BorderTopColor:
            SetColor(style.borderColor[0], value);
            break;
        case P::BorderRightColor:
            SetColor(style.borderColor[1], value);
            break;
        case P::BorderBottomColor:
            SetColor(style.borderColor[2], value);
            break;
        case P::BorderLeftColor:
            SetColor(style.borderColor[3], value);
            break;
        case P::BorderTopLeftRadius:
            // Indices follow Corner, clockwise from the top left: 0 top left, 1 top right, 2
            // bottom right, 3 bottom left.
            SetFloat(style.borderRadius[0], value);
            break;
        case P::BorderTopRightRadius:
            SetFloat(style.borderRadius[1], value);
            break;
        case P::BorderBottomRightRadius:
            SetFloat(style.borderRadius[2], value);
            break;
        case P::BorderBottomLeftRadius:
            SetFloat(style.borderRadius[3], value);
            break;
        case P::Color:
            SetColor(style.color, value);
            break;
        case P::FontFamily:
            if (const auto* family = As<std::string>(value)) style.fontFamily = *family;
            break;
        case P::FontSize:
            SetFloat(style.fontSize, value);
            // A negative size such as -4 becomes 0.
            style.fontSize = std::max(style.fontSize, 0.0f);
            break;
        case P::FontWeight:
            // Weights arrive as a float but are stored as an int, so NaN and infinity must be
            // turned away before rounding. The result is held to 100..900 without snapping to
            // hundreds: 950 becomes 900, while 650 stays.
            if (const auto* weight = As<float>(value); weight && std::isfinite(*weight)) {
                style.fontWeight = Clamp(RoundToInt(*weight), 100, 900);
            }
            break;
        case P::FontStyle:
            SetEnum(style.fontStyle, value, FontStyle::Italic);
            break;
        case P::TextAlign:
            SetEnum(style.textAlign, value, TextAlign::Right);
            break;
        case P::VerticalAlign:
            SetEnum(style.verticalAlign, value, VerticalAlign::Bottom);
            break;
        case P::LetterSpacing:
            SetFloat(style.letterSpacing, value);
            break;
        case P::WhiteSpace:
            SetEnum(style.whiteSpace, value, WhiteSpace::NoWrap);
            break;
        case P::TextShadow:
            // Offsets, blur and colour are replaced as one value; a declaration cannot change just
            // one of them.
            if (const auto* shadow = As<TextShadow>(value)) style.textShadow = *shadow;
            break;
        // Not a real property. Listing it without a default label lets a compiler that warns about
        // unhandled enumerators point out a new property that has no case.
        case P::Count:
            break;
    }
}

// Overwrites these fields whatever they hold, so it must run before the element's own declarations
// are applied. With a parent font size of 20 and an own size of 12, inheriting first gives 12; the
// other way round, the 12 would be lost. The parent's style must itself be resolved by then, or
// stale values are passed down.
void InheritFrom(ComputedStyle& style, const ComputedStyle& parent) {
    style.color = parent.color;
    style.fontFamily = parent.fontFamily;
    style.fontSize = parent.fontSize;
    style.fontWeight = parent.fontWeight;
    style.fontStyle = parent.fontStyle;
    style.textAlign = parent.textAlign;
    style.verticalAlign = parent.verticalAlign;
    style.letterSpacing = parent.letterSpacing;
    style.whiteSpace = parent.whiteSpace;
    style.textShadow = parent.textShadow;
}

// Font family, size, weight, style, letter spacing and white space count because they change how
// much room text takes. Colours, opacity, scale, radii, text alignment and shadow are left out, so
// changing those alone returns false. Lengths compare by unit as well as number: 0 pixels and 0
// percent differ and ask for a layout. A new property that affects sizes or positions has to be
// added here, or changing it would not be reported.
bool LayoutDiffers(const ComputedStyle& a, const ComputedStyle& b) {
    return a.display != b.display || a.position != b.position || a.flexDirection != b.flexDirection ||
           a.flexWrap != b.flexWrap || a.flexGrow != b.flexGrow || a.flexShrink != b.flexShrink ||
           a.flexBasis != b.flexBasis || a.justifyContent != b.justifyContent ||
           a.alignItems != b.alignItems || a.alignSelf != b.alignSelf || a.alignContent != b.alignContent ||
           a.width != b.width || a.height != b.height || a.minWidth != b.minWidth ||
           a.minHeight != b.minHeight || a.maxWidth != b.maxWidth || a.maxHeight != b.maxHeight ||
           a.margin != b.margin || a.padding != b.padding || a.borderWidth != b.borderWidth ||
           a.offset != b.offset || a.fontFamily != b.fontFamily || a.fontSize != b.fontSize ||
           a.fontWeight != b.fontWeight || a.fontStyle != b.fontStyle || a.letterSpacing != b.letterSpacing ||
           a.whiteSpace != b.whiteSpace;
}

}  // namespace Velmo::Engine
