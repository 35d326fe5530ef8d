/*
 * Setters that touch the element itself, such as its name, classes or enabled state, run a lambda
 * through the private Do, while style setters pass one StyleProperty and its value to Set, which
 * calls SetStyle. Both helpers downcast to Self and hand the element back, so a chain keeps the
 * concrete type from start to end. Shorthands such as Margin, Border and Size are themselves
 * chains of the single-property setters. The class adds no data of its own: whatever is set lives
 * in the element, and calls take effect in the order they are written.
 */
#pragma once

// The chained setters every element has, returning the element's own type, so code that builds a screen
// reads as the picture it makes:
//
//     auto& title =
//     page.Add(std::make_unique<Label>("Loja")).Name("shop-title").FontSize(28).MarginBottom(12);
//
// A style set here wins over style sheets and the `style` attribute. Plain numbers are pixels of the
// reference resolution; pass a Length for percentages or auto. Self is the concrete element type and
// Base the class it extends; Self must derive from Element.

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/style.h"

namespace Velmo::Engine {

enum class PickingMode : std::uint8_t {
    Position,  // takes the pointer
    Ignore,    // transparent to the pointer; its children still take it
};

// An element class inherits from Fluent with itself as Self, so the setters can name its type
// without virtual calls. The using-declaration for the constructors lets that class pass its
// arguments straight on to Base. Those for Name and Picking are needed because the setters
// declared here under the same names would otherwise hide the overloads in Base.
template <typename Self, typename Base>
class Fluent : public Base {
public:
    using Base::Base;
    using Base::Name;
    using Base::Picking;

    // The string is captured by reference and moved from inside the lambda, which works because Do
    // runs the lambda once, before the parameter goes out of scope.
    Self& Name(std::string name) {
        return Do([&](Self& s) { s.SetName(std::move(name)); });
    }
    Self& Class(std::string_view className) {
        return Do([&](Self& s) { s.AddClass(className); });
    }
    // Lets a class follow a condition without breaking the chain, as in Class("selected", index ==
    // current): false goes to EnableClass as well, rather than skipping the call.
    Self& Class(std::string_view className, bool on) {
        return Do([&](Self& s) { s.EnableClass(className, on); });
    }
    Self& Tooltip(std::string text) {
        return Do([&](Self& s) { s.SetTooltip(std::move(text)); });
    }
    Self& Enabled(bool enabled) {
        return Do([&](Self& s) { s.SetEnabled(enabled); });
    }
    Self& Picking(PickingMode mode) {
        return Do([&](Self& s) { s.SetPicking(mode); });
    }
    Self& Focusable(bool focusable) {
        return Do([&](Self& s) { s.SetFocusable(focusable); });
    }

    // display
    Self& Show() { return Set(StyleProperty::Display, Display::Flex); }
    // Writes the display property, while Visible writes visibility. The two are independent, so
    // Show does not undo Visible(false), and Visible(true) does not undo Hide.
    Self& Hide() { return Set(StyleProperty::Display, Display::None); }
    Self& Displayed(bool shown) { return shown ? Show() : Hide(); }
    Self& Visible(bool visible) {
        return Set(StyleProperty::Visibility, visible ? Visibility::Visible : Visibility::Hidden);
    }
    Self& Absolute() { return Set(StyleProperty::Position, Position::Absolute); }
    Self& Relative() { return Set(StyleProperty::Position, Position::Relative); }

    // flex
    Self& Direction(FlexDirection direction) { return Set(StyleProperty::FlexDirection, direction); }
    // Row and Column both write the FlexDirection property through Direction, so they are
    // alternatives and not settings that add up.
    Self& Row() { return Direction(FlexDirection::Row); }
    Self& Column() { return Direction(FlexDirection::Column); }
    Self& Wrap(FlexWrap wrap) { return Set(StyleProperty::FlexWrap, wrap); }
    Self& FlexGrow(float grow) { return Set(StyleProperty::FlexGrow, grow); }
    Self& FlexShrink(float shrink) { return Set(StyleProperty::FlexShrink, shrink); }
    Self& FlexBasis(Length basis) { return Set(StyleProperty::FlexBasis, basis); }
    // An int literal lands here too, since int to float is a standard conversion and outranks a
    // user-defined one to Length: FlexBasis(120) is 120 pixels. The same pair of overloads repeats
    // for sizes, margins, padding and offsets.
    Self& FlexBasis(float px) { return FlexBasis(Length::Px(px)); }
    Self& JustifyContent(Justify justify) { return Set(StyleProperty::JustifyContent, justify); }
    Self& AlignItems(Align align) { return Set(StyleProperty::AlignItems, align); }
    Self& AlignSelf(Align align) { return Set(StyleProperty::AlignSelf, align); }
    Self& AlignContent(Align align) { return Set(StyleProperty::AlignContent, align); }

    // size
    Self& Width(Length width) { return Set(StyleProperty::Width, width); }
    Self& Width(float px) { return Width(Length::Px(px)); }
    Self& Height(Length height) { return Set(StyleProperty::Height, height); }
    Self& Height(float px) { return Height(Length::Px(px)); }
    // Takes pixels on both axes; to mix units, chain Width and Height, each of which also accepts
    // a Length.
    Self& Size(float width, float height) { return Width(width).Height(height); }
    // Minimum and maximum are separate properties, and these setters do not compare them with each
    // other or with the size.
    Self& MinWidth(Length width) { return Set(StyleProperty::MinWidth, width); }
    Self& MinWidth(float px) { return MinWidth(Length::Px(px)); }
    Self& MinHeight(Length height) { return Set(StyleProperty::MinHeight, height); }
    Self& MinHeight(float px) { return MinHeight(Length::Px(px)); }
    Self& MaxWidth(Length width) { return Set(StyleProperty::MaxWidth, width); }
    Self& MaxWidth(float px) { return MaxWidth(Length::Px(px)); }
    Self& MaxHeight(Length height) { return Set(StyleProperty::MaxHeight, height); }
    Self& MaxHeight(float px) { return MaxHeight(Length::Px(px)); }

    // box: one value for every side, two for vertical and horizontal, four from the top clockwise (CSS)
    Self& MarginTop(Length v) { return Set(StyleProperty::MarginTop, v); }
    Self& MarginTop(float px) { return MarginTop(Length::Px(px)); }
    Self& MarginRight(Length v) { return Set(StyleProperty::MarginRight, v); }
    Self& MarginRight(float px) { return MarginRight(Length::Px(px)); }
    Self& MarginBottom(Length v) { return Set(StyleProperty::MarginBottom, v); }
    Self& MarginBottom(float px) { return MarginBottom(Length::Px(px)); }
    Self& MarginLeft(Length v) { return Set(StyleProperty::MarginLeft, v); }
    Self& MarginLeft(float px) { return MarginLeft(Length::Px(px)); }
    Self& Margin(float all) { return Margin(all, all, all, all); }
    // Margin(8, 16) becomes Margin(8, 16, 8, 16): 8 at the top and bottom, 16 at the right and
    // left.
    Self& Margin(float vertical, float horizontal) {
        return Margin(vertical, horizontal, vertical, horizontal);
    }
    // Writes all four sides, so order matters in a chain: Margin(10).MarginTop(0) ends with a top
    // of 0, but MarginTop(0).Margin(10) ends with 10 all round.
    Self& Margin(float top, float right, float bottom, float left) {
        return MarginTop(top).MarginRight(right).MarginBottom(bottom).MarginLeft(left);
    }
    Self& PaddingTop(Length v) { return Set(StyleProperty::PaddingTop, v); }
    Self& PaddingTop(float px) { return PaddingTop(Length::Px(px)); }
    Self& PaddingRight(Length v) { return Set(StyleProperty::PaddingRight, v); }
    Self& PaddingRight(float px) { return PaddingRight(Length::Px(px)); }
    Self& PaddingBottom(Length v) { return Set(StyleProperty::PaddingBottom, v); }
    Self& PaddingBottom(float px) { return PaddingBottom(Length::Px(px)); }
    Self& PaddingLeft(Length v) { return Set(StyleProperty::PaddingLeft, v); }
    Self& PaddingLeft(float px) { return PaddingLeft(Length::Px(px)); }
    Self& Padding(float all) { return Padding(all, all, all, all); }
    // The vertical value comes first, as with Margin: Padding(4, 12) puts 4 at the top and bottom
    // and 12 at the sides.
    Self& Padding(float vertical, float horizontal) {
        return Padding(vertical, horizontal, vertical, horizontal);
    }
    Self& Padding(float top, float right, float bottom, float left) {
        return PaddingTop(top).PaddingRight(right).PaddingBottom(bottom).PaddingLeft(left);
    }
    // Border widths and corner radii go in as plain floats and have no Length overload, so
    // percentages and auto cannot be given for them.
    Self& BorderTopWidth(float px) { return Set(StyleProperty::BorderTopWidth, px); }
    Self& BorderRightWidth(float px) { return Set(StyleProperty::BorderRightWidth, px); }
    Self& BorderBottomWidth(float px) { return Set(StyleProperty::BorderBottomWidth, px); }
    Self& BorderLeftWidth(float px) { return Set(StyleProperty::BorderLeftWidth, px); }
    Self& BorderWidth(float px) {
        return BorderTopWidth(px).BorderRightWidth(px).BorderBottomWidth(px).BorderLeftWidth(px);
    }
    Self& BorderTopColor(Color c) { return Set(StyleProperty::BorderTopColor, c); }
    Self& BorderRightColor(Color c) { return Set(StyleProperty::BorderRightColor, c); }
    Self& BorderBottomColor(Color c) { return Set(StyleProperty::BorderBottomColor, c); }
    Self& BorderLeftColor(Color c) { return Set(StyleProperty::BorderLeftColor, c); }
    Self& BorderColor(Color c) {
        return BorderTopColor(c).BorderRightColor(c).BorderBottomColor(c).BorderLeftColor(c);
    }
    // Sets eight properties, four widths and then four colours. BorderWidth alone leaves the
    // colours as they were, and BorderColor leaves the widths.
    Self& Border(float px, Color c) { return BorderWidth(px).BorderColor(c); }
    Self& BorderTopLeftRadius(float px) { return Set(StyleProperty::BorderTopLeftRadius, px); }
    Self& BorderTopRightRadius(float px) { return Set(StyleProperty::BorderTopRightRadius, px); }
    Self& BorderBottomRightRadius(float px) { return Set(StyleProperty::BorderBottomRightRadius, px); }
    Self& BorderBottomLeftRadius(float px) { return Set(StyleProperty::BorderBottomLeftRadius, px); }
    Self& BorderRadius(float px) {
        return BorderTopLeftRadius(px)
            .BorderTopRightRadius(px)
            .BorderBottomRightRadius(px)
            .BorderBottomLeftRadius(px);
    }

    // offsets of positioned elements
    Self& Top(Length v) { return Set(StyleProperty::Top, v); }
    Self& Top(float px) { return Top(Length::Px(px)); }
    Self& Right(Length v) { return Set(StyleProperty::Right, v); }
    Self& Right(float px) { return Right(Length::Px(px)); }
    Self& Bottom(Length v) { return Set(StyleProperty::Bottom, v); }
    Self& Bottom(float px) { return Bottom(Length::Px(px)); }
    Self& Left(Length v) { return Set(StyleProperty::Left, v); }
    Self& Left(float px) { return Left(Length::Px(px)); }
    // Passing false writes Overflow::Visible as a style of its own. It does not remove the
    // setting, so a style sheet's value still loses to it.
    Self& OverflowHidden(bool hidden = true) {
        return Set(StyleProperty::Overflow, hidden ? Overflow::Hidden : Overflow::Visible);
    }

    // paint
    Self& Opacity(float opacity) { return Set(StyleProperty::Opacity, opacity); }
    Self& ScaleX(float scale) { return Set(StyleProperty::ScaleX, scale); }
    Self& ScaleY(float scale) { return Set(StyleProperty::ScaleY, scale); }
    // Writes the two axis properties, so either can be changed afterwards:
    // Scale(1.2f).ScaleY(1.0f) stretches only the width.
    Self& Scale(float scale) { return ScaleX(scale).ScaleY(scale); }
    Self& BackgroundColor(Color c) { return Set(StyleProperty::BackgroundColor, c); }
    Self& BackgroundImage(std::string path) { return Set(StyleProperty::BackgroundImage, std::move(path)); }
    Self& BackgroundFit(ImageFit fit) { return Set(StyleProperty::BackgroundFit, fit); }
    Self& BackgroundTint(Color c) { return Set(StyleProperty::BackgroundTint, c); }
    Self& BackgroundGradient(LinearGradient gradient) {
        return Set(StyleProperty::BackgroundGradient, std::move(gradient));
    }

    // text
    Self& TextColor(Color c) { return Set(StyleProperty::Color, c); }
    Self& FontFamily(std::string family) { return Set(StyleProperty::FontFamily, std::move(family)); }
    Self& FontSize(float px) { return Set(StyleProperty::FontSize, px); }
    // Stored as a float like the other plain numbers, not as a byte like the enums. Usual weights
    // convert exactly, so 700 stays 700.
    Self& FontWeight(int weight) { return Set(StyleProperty::FontWeight, static_cast<float>(weight)); }
    Self& Bold() { return FontWeight(700); }
    // Italic(false) writes FontStyle::Normal, which overrides an italic from a style sheet instead
    // of giving way to it.
    Self& Italic(bool italic = true) {
        return Set(StyleProperty::FontStyle, italic ? FontStyle::Italic : FontStyle::Normal);
    }
    Self& AlignText(TextAlign align) { return Set(StyleProperty::TextAlign, align); }
    Self& AlignTextVertically(VerticalAlign align) { return Set(StyleProperty::VerticalAlign, align); }
    Self& LetterSpacing(float px) { return Set(StyleProperty::LetterSpacing, px); }
    Self& WhiteSpaceMode(WhiteSpace mode) { return Set(StyleProperty::WhiteSpace, mode); }
    Self& Shadow(TextShadow shadow) { return Set(StyleProperty::TextShadow, shadow); }

private:
    // Calls fn at once and ignores its result. The setters' lambdas capture their parameters by
    // reference, so keeping fn to run later would leave those references dangling.
    template <typename Fn>
    Self& Do(Fn&& fn) {
        // The downcast is unchecked. It holds only while the object really is a Self, which is why
        // a class must pass its own type as the first template argument.
        Self& self = static_cast<Self&>(*this);
        fn(self);
        return self;
    }
    // Takes enums of every type and narrows them to one byte, so enumerators must fit in 0 to 255.
    // The stored value no longer carries its enum type; the property beside it has to match.
    // Arguments that are not enums fail the constraint and go to the overload below.
    template <typename Enum>
    requires std::is_enum_v<Enum> Self& Set(StyleProperty property, Enum value) {
        // The value is now a StyleValue and no longer an enum, so this picks the other overload
        // and does not call itself.
        return Set(property, StyleValue(static_cast<std::uint8_t>(value)));
    }
    // Every style setter ends here. Floats, lengths, colours, strings and gradients arrive by
    // implicit conversion to StyleValue, so a property of a new kind needs such a conversion
    // first.
    Self& Set(StyleProperty property, StyleValue value) {
        Self& self = static_cast<Self&>(*this);
        self.SetStyle(property, std::move(value));
        return self;
    }
};

}  // namespace Velmo::Engine
