/*
 * Reads the value of one longhand property and stores it in the declarations. ReadLonghand wraps
 * the property, the value's context and the output in a Longhand and picks, by property, the
 * method and the keyword table or length rules to read with. The methods share one pattern: read
 * the components, refuse what does not fit, then store. Nothing is stored until reading has
 * succeeded, so a refused value leaves the output as it was and the caller sees false.
 */
#include <string>

#include "engine/ui/css_color.h"
#include "engine/ui/css_value_reader.h"

// The value each longhand takes, by its CSS keywords and units.

namespace Velmo::Engine {

namespace {

using Type = CssToken::Type;
using P = StyleProperty;

// Keyword tables hold their enums as one byte, so a single reader can serve them all. The cast
// does not check the range: an enumerator above 255 would lose its high bits.
template <typename Enum>
constexpr std::uint8_t E(Enum value) {
    return static_cast<std::uint8_t>(value);
}

constexpr CssKeyword kDisplay[] = {{"flex", E(Display::Flex)}, {"none", E(Display::None)}};
constexpr CssKeyword kPosition[] = {{"relative", E(Position::Relative)}, {"absolute", E(Position::Absolute)}};
constexpr CssKeyword kFlexDirection[] = {{"column", E(FlexDirection::Column)},
                                         {"column-reverse", E(FlexDirection::ColumnReverse)},
                                         {"row", E(FlexDirection::Row)},
                                         {"row-reverse", E(FlexDirection::RowReverse)}};
constexpr CssKeyword kFlexWrap[] = {
    {"nowrap", E(FlexWrap::NoWrap)}, {"wrap", E(FlexWrap::Wrap)}, {"wrap-reverse", E(FlexWrap::WrapReverse)}};
// `start` and `end` store the same values as `flex-start` and `flex-end`, so the stored value no
// longer tells which word was written.
constexpr CssKeyword kJustify[] = {
    {"flex-start", E(Justify::FlexStart)},     {"center", E(Justify::Center)},
    {"flex-end", E(Justify::FlexEnd)},         {"space-between", E(Justify::SpaceBetween)},
    {"space-around", E(Justify::SpaceAround)}, {"space-evenly", E(Justify::SpaceEvenly)},
    {"start", E(Justify::FlexStart)},          {"end", E(Justify::FlexEnd)}};
constexpr CssKeyword kAlignItems[] = {{"flex-start", E(Align::FlexStart)}, {"center", E(Align::Center)},
                                      {"flex-end", E(Align::FlexEnd)},     {"stretch", E(Align::Stretch)},
                                      {"start", E(Align::FlexStart)},      {"end", E(Align::FlexEnd)}};
// Of the three Align tables only this one has `auto`; align-items and align-content leave it out.
constexpr CssKeyword kAlignSelf[] = {{"auto", E(Align::Auto)},       {"flex-start", E(Align::FlexStart)},
                                     {"center", E(Align::Center)},   {"flex-end", E(Align::FlexEnd)},
                                     {"stretch", E(Align::Stretch)}, {"start", E(Align::FlexStart)},
                                     {"end", E(Align::FlexEnd)}};
// `space-between` and `space-around` are listed here but not in the other two Align tables, though
// all three share the enum. A word that is valid for one property can therefore be refused for
// another.
constexpr CssKeyword kAlignContent[] = {{"flex-start", E(Align::FlexStart)},
                                        {"center", E(Align::Center)},
                                        {"flex-end", E(Align::FlexEnd)},
                                        {"stretch", E(Align::Stretch)},
                                        {"space-between", E(Align::SpaceBetween)},
                                        {"space-around", E(Align::SpaceAround)},
                                        {"start", E(Align::FlexStart)},
                                        {"end", E(Align::FlexEnd)}};
constexpr CssKeyword kOverflow[] = {{"visible", E(Overflow::Visible)}, {"hidden", E(Overflow::Hidden)}};
constexpr CssKeyword kVisibility[] = {{"visible", E(Visibility::Visible)}, {"hidden", E(Visibility::Hidden)}};
constexpr CssKeyword kFit[] = {
    {"contain", E(ImageFit::Contain)}, {"cover", E(ImageFit::Cover)}, {"stretch", E(ImageFit::Stretch)}};
// `oblique` is stored as italic, so the two cannot be told apart afterwards.
constexpr CssKeyword kFontStyle[] = {
    {"normal", E(FontStyle::Normal)}, {"italic", E(FontStyle::Italic)}, {"oblique", E(FontStyle::Italic)}};
constexpr CssKeyword kTextAlign[] = {
    {"left", E(TextAlign::Left)}, {"center", E(TextAlign::Center)}, {"right", E(TextAlign::Right)}};
constexpr CssKeyword kVerticalAlign[] = {{"top", E(VerticalAlign::Top)},
                                         {"middle", E(VerticalAlign::Middle)},
                                         {"bottom", E(VerticalAlign::Bottom)}};
constexpr CssKeyword kWhiteSpace[] = {{"pre", E(WhiteSpace::Pre)},
                                      {"pre-wrap", E(WhiteSpace::PreWrap)},
                                      {"normal", E(WhiteSpace::Normal)},
                                      {"nowrap", E(WhiteSpace::NoWrap)}};
// These numbers are widths in pixels, not enum values; BorderWidth turns them into floats before
// storing them.
constexpr CssKeyword kBorderWidth[] = {{"thin", 1}, {"medium", 3}, {"thick", 5}};

// Reads the value of one property. It keeps references to the context and the declarations, so it
// must not outlive them; ReadLonghand makes one on the stack for a single call. The public methods
// return true once a value has been stored.
class Longhand {
public:
    Longhand(StyleProperty property, CssValueContext& context, StyleDeclarations& out)
        : property_(property), context_(context), out_(out) {}

    bool Keyword(std::span<const CssKeyword> keywords) {
        // The wording for the message comes from the same table as the lookup, so a new entry in
        // the table serves both.
        const std::string expected = KeywordList(keywords);
        if (!Single(expected)) return false;
        const auto value = ReadKeyword(Item(), keywords);
        if (!value) return Bad(expected);
        out_.Set(property_, *value);
        return true;
    }

    // `rules` decides what is accepted, while `expected` is only the wording for the message, so
    // the two have to be changed together.
    bool Length(LengthRules rules, std::string_view expected) {
        if (!Single(expected)) return false;
        const auto value = ReadLength(Item(), rules);
        if (!value) return Bad(expected);
        out_.Set(property_, *value);
        return true;
    }

    // `negative` says whether a value below zero is accepted: letter spacing passes true, radii
    // and font sizes pass false.
    bool Pixels(bool negative, std::string_view expected) {
        if (!Single(expected)) return false;
        const auto value = ReadPixels(Item(), negative);
        if (!value) return Bad(expected);
        out_.Set(property_, *value);
        return true;
    }

    // Serves the two flex factors, which may not be negative; hence the false passed to
    // ReadNumber.
    bool Number(std::string_view expected) {
        if (!Single(expected)) return false;
        const auto value = ReadNumber(Item(), false);
        if (!value) return Bad(expected);
        out_.Set(property_, *value);
        return true;
    }

    // A number, or a percentage of one.
    bool Factor(bool negative, std::string_view expected) {
        // The result is not limited to a range here: an opacity of `150%` is stored as 1.5.
        if (!Single(expected)) return false;
        std::optional<float> value = ReadNumber(Item(), negative);
        // Only a percentage goes on to ReadLength, which reads pixel lengths too; without this
        // test `50px` would pass as 0.5. With it, `50%` becomes 50 / 100 = 0.5 and `50px` is
        // refused.
        if (!value && Item().token.Is(Type::Percentage)) {
            const auto percent = ReadLength(Item(), {.negative = negative});
            if (percent) value = percent->value / 100.0f;
        }
        if (!value) return Bad(expected);
        out_.Set(property_, *value);
        return true;
    }

    bool Colour() {
        constexpr std::string_view expected = "a colour";
        if (!Single(expected)) return false;
        const auto color = ParseCssColor(Item());
        if (!color) return Bad(expected);
        out_.Set(property_, *color);
        return true;
    }

    bool BorderWidth() {
        constexpr std::string_view expected = "a width in px, thin, medium or thick";
        if (!Single(expected)) return false;
        // Keywords are tried first, pixels second. The byte from the table is cast so that `thin`
        // is stored as the float 1.0, the same type a pixel width has.
        if (const auto keyword = ReadKeyword(Item(), kBorderWidth)) {
            out_.Set(property_, static_cast<float>(*keyword));
            return true;
        }
        const auto value = ReadPixels(Item(), false);
        if (!value) return Bad(expected);
        out_.Set(property_, *value);
        return true;
    }

    bool FontWeight() {
        constexpr std::string_view expected = "normal, bold or a number from 1 to 1000";
        if (!Single(expected)) return false;
        // The words are turned into numbers, so `bold` and `700` store the same value. Both limits
        // are included; 0 and 1001 end in the message below.
        float weight = 0.0f;
        if (Item().token.IsIdent("normal")) {
            weight = 400.0f;
        } else if (Item().token.IsIdent("bold")) {
            weight = 700.0f;
        } else if (const auto number = ReadNumber(Item(), false);
                   number && *number >= 1.0f && *number <= 1000.0f) {
            weight = *number;
        } else {
            return Bad(expected);
        }
        out_.Set(property_, weight);
        return true;
    }

    bool LetterSpacing() {
        constexpr std::string_view expected = "a length in px or normal";
        if (!Single(expected)) return false;
        // `normal` is stored as a spacing of zero, so later it looks the same as `0px`.
        if (Item().token.IsIdent("normal")) {
            out_.Set(property_, 0.0f);
            return true;
        }
        // Pixels counts the components a second time, which changes nothing as Single has passed
        // already. It gets true because spacing may also pull letters closer together.
        return Pixels(true, expected);
    }

    bool BackgroundImage() {
        constexpr std::string_view expected = "url(...), linear-gradient(...) or none";
        if (!Single(expected)) return false;
        auto image = ReadImage(Item(), context_);
        // ReadImage may already have reported what is wrong inside the value. The general message
        // is added only when the context has not failed yet, so that one mistake does not give two
        // messages.
        if (!image) return context_.Failed() ? false : Bad(expected);
        // One image layer: a url replaces a gradient and the other way round.
        out_.Set(P::BackgroundImage, std::move(image->path));
        out_.Set(P::BackgroundGradient, std::move(image->gradient));
        return true;
    }

    bool BackgroundGradient() {
        constexpr std::string_view expected = "linear-gradient(...) or none";
        if (!Single(expected)) return false;
        if (Item().token.IsIdent("none")) {
            // An empty gradient is stored instead of nothing, which makes `none` a value of its
            // own and not a missing declaration.
            out_.Set(property_, LinearGradient{});
            return true;
        }
        auto gradient = ReadGradient(Item(), context_);
        if (!gradient) return context_.Failed() ? false : Bad(expected);
        // Only the gradient is written here, so a path in background-image stays as it is;
        // BackgroundImage writes both.
        out_.Set(property_, std::move(*gradient));
        return true;
    }

    bool BackgroundSize() {
        constexpr std::string_view expected = "contain, cover or 100% 100%";
        const auto& items = context_.Items();
        // Two components are handled before Single, which would refuse them. Both have to be
        // exactly 100%: `100% 50%` is refused at the second one, and the message points at that
        // component.
        if (items.size() == 2) {
            for (const CssComponent& item : items) {
                if (!item.token.Is(Type::Percentage) || item.token.number != 100.0) {
                    context_.Bad(item, expected);
                    return false;
                }
            }
            out_.Set(property_, E(ImageFit::Stretch));
            return true;
        }
        if (!Single(expected)) return false;
        // The table also has `stretch`, which stores the same value as `100% 100%`.
        const auto fit = ReadKeyword(Item(), kFit);
        if (!fit) return Bad(expected);
        out_.Set(property_, *fit);
        return true;
    }

    bool FontFamily() {
        // A family list can have several components, so the whole value is passed on without
        // Single. The context goes along, and a failure is handed back without a further message;
        // Shadow works the same way.
        auto family = ReadFontFamily(context_.Items(), context_);
        if (!family) return false;
        out_.Set(property_, std::move(*family));
        return true;
    }

    bool Shadow() {
        const auto shadow = ReadTextShadow(context_.Items(), context_);
        if (!shadow) return false;
        out_.Set(property_, *shadow);
        return true;
    }

private:
    // Needs at least one component, so Single has to succeed before Item or Bad is called.
    const CssComponent& Item() const { return context_.Items()[0]; }
    // When this fails the methods return at once and add nothing of their own, since the context
    // has been given the wording.
    bool Single(std::string_view expected) { return context_.Expect(1, 1, expected); }
    // Returns false in every case, so a method can report and leave in one statement.
    bool Bad(std::string_view expected) {
        context_.Bad(Item(), expected);
        return false;
    }

    StyleProperty property_;
    CssValueContext& context_;
    StyleDeclarations& out_;
};

// Length rules by kind of property. A flag that is not named keeps its default from LengthRules,
// so kMinSize and kPadding are the plain rules with nothing extra switched on.
constexpr LengthRules kSize{.autoKeyword = true};
constexpr LengthRules kMinSize{};
// A maximum takes `none` where the other sizes take `auto`; the flag asks for that word to be read
// as an automatic length.
constexpr LengthRules kMaxSize{.noneAsAuto = true};
// Margins and offsets may be negative, so their rules are equal and differ from kSize in that flag
// alone.
constexpr LengthRules kMargin{.autoKeyword = true, .negative = true};
constexpr LengthRules kPadding{};
constexpr LengthRules kOffset{.autoKeyword = true, .negative = true};

}  // namespace

bool ReadLonghand(StyleProperty property, CssValueContext& context, StyleDeclarations& out) {
    Longhand value(property, context, out);
    // There is no default label, so a compiler that warns about unhandled enumerators points out a
    // new property without a case.
    switch (property) {
        case P::Display:
            return value.Keyword(kDisplay);
        case P::Position:
            return value.Keyword(kPosition);
        case P::FlexDirection:
            return value.Keyword(kFlexDirection);
        case P::FlexWrap:
            return value.Keyword(kFlexWrap);
        case P::FlexGrow:
        case P::FlexShrink:
            return value.Number("a number of 0 or more");
        case P::FlexBasis:
            return value.Length(kSize, "a length in px or %, or auto");
        case P::JustifyContent:
            return value.Keyword(kJustify);
        case P::AlignItems:
            return value.Keyword(kAlignItems);
        case P::AlignSelf:
            return value.Keyword(kAlignSelf);
        case P::AlignContent:
            return value.Keyword(kAlignContent);
        case P::Width:
        case P::Height:
            return value.Length(kSize, "a length in px or %, or auto");
        case P::MinWidth:
        case P::MinHeight:
            return value.Length(kMinSize, "a length in px or %");
        case P::MaxWidth:
        case P::MaxHeight:
            return value.Length(kMaxSize, "a length in px or %, or none");
        case P::MarginTop:
        case P::MarginRight:
        case P::MarginBottom:
        case P::MarginLeft:
            return value.Length(kMargin, "a length in px or %, or auto");
        case P::PaddingTop:
        case P::PaddingRight:
        case P::PaddingBottom:
        case P::PaddingLeft:
            return value.Length(kPadding, "a length of 0 or more in px or %");
        case P::BorderTopWidth:
        case P::BorderRightWidth:
        case P::BorderBottomWidth:
        case P::BorderLeftWidth:
            return value.BorderWidth();
        case P::Top:
        case P::Right:
        case P::Bottom:
        case P::Left:
            return value.Length(kOffset, "a length in px or %, or auto");
        case P::Overflow:
            return value.Keyword(kOverflow);
        case P::Visibility:
            return value.Keyword(kVisibility);
        case P::Opacity:
        case P::ScaleX:
        case P::ScaleY:
            return value.Factor(true, "a number or a percentage");
        case P::BackgroundColor:
        case P::BackgroundTint:
            return value.Colour();
        case P::BackgroundImage:
            return value.BackgroundImage();
        case P::BackgroundFit:
            // The property is stored as an image fit, though its values are written as for
            // background-size.
            return value.BackgroundSize();
        case P::BackgroundGradient:
            return value.BackgroundGradient();
        case P::BorderTopColor:
        case P::BorderRightColor:
        case P::BorderBottomColor:
        case P::BorderLeftColor:
        case P::Color:
            return value.Colour();
        case P::BorderTopLeftRadius:
        case P::BorderTopRightRadius:
        case P::BorderBottomRightRadius:
        case P::BorderBottomLeftRadius:
            return value.Pixels(false, "a radius of 0 or more in px");
        case P::FontFamily:
            return value.FontFamily();
        case P::FontSize:
            return value.Pixels(false, "a size of 0 or more in px");
        case P::FontWeight:
            return value.FontWeight();
        case P::FontStyle:
            return value.Keyword(kFontStyle);
        case P::TextAlign:
            return value.Keyword(kTextAlign);
        case P::VerticalAlign:
            return value.Keyword(kVerticalAlign);
        case P::LetterSpacing:
            return value.LetterSpacing();
        case P::WhiteSpace:
            return value.Keyword(kWhiteSpace);
        case P::TextShadow:
            return value.Shadow();
        // Count is not a property. It leads to the message below, as would a number outside the
        // enum.
        case P::Count:
            break;
    }
    context.Fail("unknown property " + QuoteToken(context.Property()));
    return false;
}

}  // namespace Velmo::Engine
