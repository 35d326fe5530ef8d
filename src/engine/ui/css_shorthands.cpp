/*
 * Expands a shorthand into its longhands. ReadShorthand picks an expander by name; the four-sided
 * ones share FourSides, which is given the longhands to fill and a reader for a single value, and
 * the `border` family shares Border. The others sort the components into their parts as they come,
 * so order matters only where the grammar asks for it. The expanders write to the output only
 * after the whole value has been accepted, so a refused shorthand never leaves half of its
 * longhands set.
 */
#include <array>
#include <functional>
#include <string>

#include "engine/ui/css_color.h"
#include "engine/ui/css_value_reader.h"

// Shorthands and the longhands they expand into. As in CSS, a shorthand sets every one of its longhands:
// those the value leaves out go back to their initial values.

namespace Velmo::Engine {

namespace {

using Type = CssToken::Type;
using P = StyleProperty;

using SideProperties = std::array<StyleProperty, 4>;  // top right bottom left, or the corners clockwise

// The position in the array carries the meaning: FourSides and Border index these by side, with 0
// top, 1 right, 2 bottom and 3 left. The order has to stay the same in all of them.
constexpr SideProperties kMargin = {P::MarginTop, P::MarginRight, P::MarginBottom, P::MarginLeft};
constexpr SideProperties kPadding = {P::PaddingTop, P::PaddingRight, P::PaddingBottom, P::PaddingLeft};
constexpr SideProperties kInset = {P::Top, P::Right, P::Bottom, P::Left};
constexpr SideProperties kBorderWidth = {P::BorderTopWidth, P::BorderRightWidth, P::BorderBottomWidth,
                                         P::BorderLeftWidth};
constexpr SideProperties kBorderColor = {P::BorderTopColor, P::BorderRightColor, P::BorderBottomColor,
                                         P::BorderLeftColor};
// For corners the same four places go clockwise from the top left. With two values the first
// therefore serves top left and bottom right, the second the other two.
constexpr SideProperties kBorderRadius = {P::BorderTopLeftRadius, P::BorderTopRightRadius,
                                          P::BorderBottomRightRadius, P::BorderBottomLeftRadius};

// Serves both the word `medium` and a border without a width, which keeps the two equal.
constexpr float kMediumBorder = 3.0f;

using ReadOne = std::function<std::optional<StyleValue>(const CssComponent&)>;

// One to four values: all sides; vertical horizontal; top horizontal bottom; top right bottom left.
bool FourSides(CssValueContext& context, StyleDeclarations& out, const SideProperties& properties,
               std::string_view expected, const ReadOne& read) {
    if (!context.Expect(1, 4, std::string("one to four values, each ") + std::string(expected))) return false;
    const auto& items = context.Items();
    std::vector<StyleValue> values;
    for (const CssComponent& item : items) {
        auto value = read(item);
        if (!value) {
            context.Bad(item, expected);
            return false;
        }
        values.push_back(std::move(*value));
    }
    // The row is the number of values less one, kept within 0 to 3 by the check at the top; the
    // column is the side. For `1px 2px 3px` row 2 is {0, 1, 2, 1}: top 1px, right 2px, bottom 3px,
    // and left 2px again.
    static constexpr std::size_t kPick[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
    for (std::size_t side = 0; side < 4; ++side)
        out.Set(properties[side], values[kPick[values.size() - 1][side]]);
    return true;
}

// Binds the rules to a reader that FourSides can call. They are captured by value because the
// lambda outlives this call.
ReadOne LengthReader(LengthRules rules) {
    return [rules](const CssComponent& c) -> std::optional<StyleValue> {
        if (auto length = ReadLength(c, rules)) return StyleValue(*length);
        return std::nullopt;
    };
}

// The words must give the same widths as the keyword table of the border width longhands (1, 3 and
// 5), or `thin` would mean one thing in a shorthand and another in a longhand.
std::optional<StyleValue> BorderWidthValue(const CssComponent& c) {
    if (c.token.IsIdent("thin")) return StyleValue(1.0f);
    if (c.token.IsIdent("medium")) return StyleValue(kMediumBorder);
    if (c.token.IsIdent("thick")) return StyleValue(5.0f);
    if (auto pixels = ReadPixels(c, false)) return StyleValue(*pixels);
    return std::nullopt;
}

std::optional<StyleValue> ColorValue(const CssComponent& c) {
    if (auto color = ParseCssColor(c)) return StyleValue(*color);
    return std::nullopt;
}

std::optional<StyleValue> RadiusValue(const CssComponent& c) {
    if (auto pixels = ReadPixels(c, false)) return StyleValue(*pixels);
    return std::nullopt;
}

// `border` and `border-top`...: a width, a style and a colour in any order. Only solid lines are drawn;
// `none` takes the width away. Left out, the width is `medium`; a left out colour is not set, since the
// text's colour it would take in CSS is unknown until the cascade.
bool Border(CssValueContext& context, StyleDeclarations& out, std::span<const std::size_t> sides) {
    constexpr std::string_view expected = "a width in px, solid or none, and a colour";
    if (!context.Expect(1, 3, expected)) return false;
    // An empty optional marks a part not seen yet. A part that comes twice fails its own test,
    // falls through the others and is refused: in `1px 2px` the second width is no colour either.
    std::optional<float> width;
    std::optional<Color> color;
    bool none = false, style = false;
    for (const CssComponent& item : context.Items()) {
        if (!style &&
            (item.token.IsIdent("solid") || item.token.IsIdent("none") || item.token.IsIdent("hidden"))) {
            style = true;
            none = !item.token.IsIdent("solid");
        } else if (const auto w = BorderWidthValue(item); w && !width) {
            width = std::get<float>(*w);
        } else if (const auto c = ParseCssColor(item); c && !color) {
            color = *c;
        } else {
            context.Bad(item, expected);
            return false;
        }
    }
    // `none` and `hidden` beat a written width: `2px none red` gives a width of 0 and still sets
    // the colour.
    const float usedWidth = none ? 0.0f : width.value_or(kMediumBorder);
    for (const std::size_t side : sides) {
        out.Set(kBorderWidth[side], usedWidth);
        if (color) out.Set(kBorderColor[side], *color);
    }
    return true;
}

bool Flex(CssValueContext& context, StyleDeclarations& out) {
    constexpr std::string_view expected = "none, auto, or a grow factor, a shrink factor and a basis";
    if (!context.Expect(1, 3, expected)) return false;
    const auto& items = context.Items();
    // Sets the three longhands together and returns true, so no successful path can leave one of
    // them out.
    const auto set = [&](float grow, float shrink, Length basis) {
        out.Set(P::FlexGrow, grow);
        out.Set(P::FlexShrink, shrink);
        out.Set(P::FlexBasis, basis);
        return true;
    };
    // These words stand for all three parts at once, so they count only as the sole component. In
    // `1 1 auto` the `auto` is read as the basis further down.
    if (items.size() == 1 && items[0].token.IsIdent("none")) return set(0.0f, 0.0f, Length::Auto());
    if (items.size() == 1 && items[0].token.IsIdent("auto")) return set(1.0f, 1.0f, Length::Auto());
    if (items.size() == 1 && items[0].token.IsIdent("initial")) return set(0.0f, 1.0f, Length::Auto());
    // `<grow> <shrink>? || <basis>`: the factors stand together, the basis before or after them. A plain
    // `0` is a factor while a factor may still come.
    std::vector<float> factors;
    std::optional<Length> basis;
    bool lastWasFactor = false;
    for (const CssComponent& item : items) {
        const auto number = ReadNumber(item, false);
        // A number is a factor if fewer than two are known and it is the first or directly follows
        // the other. In `1 1 0` the last 0 finds both factors taken and goes on to be read as the
        // basis; in `1 100px 2` the 2 comes after the basis and is not taken as the shrink factor.
        if (number && factors.size() < 2 && (factors.empty() || lastWasFactor)) {
            factors.push_back(*number);
            lastWasFactor = true;
            continue;
        }
        const auto length = ReadLength(item, {.autoKeyword = true});
        // A second basis is refused like an unreadable one, so `10px 20px` fails at `20px`.
        if (!length || basis) {
            context.Bad(item, expected);
            return false;
        }
        basis = *length;
        lastWasFactor = false;
    }
    // A missing factor is 1, also when only a basis is given: `100px` means 1 1 100px.
    const float grow = factors.empty() ? 1.0f : factors[0];
    const float shrink = factors.size() > 1 ? factors[1] : 1.0f;
    // With a factor but no basis the basis is 0px, not auto: `2` means 2 1 0px.
    return set(grow, shrink, basis.value_or(factors.empty() ? Length::Auto() : Length::Px(0.0f)));
}

bool FlexFlow(CssValueContext& context, StyleDeclarations& out) {
    constexpr std::string_view expected = "a direction and a wrap";
    if (!context.Expect(1, 2, expected)) return false;
    // Either order works, as a word is tried against the part that is still empty. `row column` is
    // refused at `column`, because the direction is already taken.
    std::optional<FlexDirection> direction;
    std::optional<FlexWrap> wrap;
    for (const CssComponent& item : context.Items()) {
        const std::string_view word = item.token.Is(Type::Ident) ? std::string_view(item.token.text) : "";
        if (!direction && word == "row") {
            direction = FlexDirection::Row;
        } else if (!direction && word == "row-reverse") {
            direction = FlexDirection::RowReverse;
        } else if (!direction && word == "column") {
            direction = FlexDirection::Column;
        } else if (!direction && word == "column-reverse") {
            direction = FlexDirection::ColumnReverse;
        } else if (!wrap && word == "nowrap") {
            wrap = FlexWrap::NoWrap;
        } else if (!wrap && word == "wrap") {
            wrap = FlexWrap::Wrap;
        } else if (!wrap && word == "wrap-reverse") {
            wrap = FlexWrap::WrapReverse;
        } else {
            context.Bad(item, expected);
            return false;
        }
    }
    // Left out, each goes back to the toolkit's initial value (a column, as everywhere here).
    out.Set(P::FlexDirection, static_cast<std::uint8_t>(direction.value_or(FlexDirection::Column)));
    out.Set(P::FlexWrap, static_cast<std::uint8_t>(wrap.value_or(FlexWrap::NoWrap)));
    return true;
}

// A colour and an image layer (a url, a gradient or none), in either order.
bool Background(CssValueContext& context, StyleDeclarations& out) {
    constexpr std::string_view expected = "a colour, url(...), linear-gradient(...) or none";
    if (!context.Expect(1, 2, expected)) return false;
    std::optional<Color> color;
    std::optional<CssImage> image;
    for (const CssComponent& item : context.Items()) {
        // Only what can be an image goes to ReadImage, and `none` counts as one. Once an image is
        // known, a second one falls to the colour test and is refused there.
        if (!image && (item.token.Is(Type::Url) || item.IsFunction("url") ||
                       item.IsFunction("linear-gradient") || item.token.IsIdent("none"))) {
            image = ReadImage(item, context);
            if (!image) return false;
        } else if (const auto c = ParseCssColor(item); c && !color) {
            color = *c;
        } else {
            context.Bad(item, expected);
            return false;
        }
    }
    // Parts left out are written as clear or empty, so `background: red` also takes away an image
    // or gradient already in the output.
    out.Set(P::BackgroundColor, color.value_or(Color::Clear()));
    CssImage layer = image.value_or(CssImage{});
    out.Set(P::BackgroundImage, std::move(layer.path));
    out.Set(P::BackgroundGradient, std::move(layer.gradient));
    // The shorthand has no place for a size, so the fit goes back to stretch whatever the value
    // says.
    out.Set(P::BackgroundFit, static_cast<std::uint8_t>(ImageFit::Stretch));
    return true;
}

// Follows the same rule as Longhand::Factor does for ScaleX and ScaleY, so `120%` and `1.2` mean
// the same in both. Negative factors are accepted.
std::optional<float> ScaleFactor(const CssComponent& c) {
    if (const auto number = ReadNumber(c, true)) return number;
    if (c.token.Is(Type::Percentage)) {
        if (const auto percent = ReadLength(c, {.negative = true})) return percent->value / 100.0f;
    }
    return std::nullopt;
}

// `scale: 1.2` or `scale: 1 0.5`.
bool Scale(CssValueContext& context, StyleDeclarations& out) {
    constexpr std::string_view expected = "none, or one or two numbers";
    if (!context.Expect(1, 2, expected)) return false;
    const auto& items = context.Items();
    // `none` is the neutral factor 1 on both axes, not 0.
    if (items.size() == 1 && items[0].token.IsIdent("none")) {
        out.Set(P::ScaleX, 1.0f);
        out.Set(P::ScaleY, 1.0f);
        return true;
    }
    float factors[2] = {};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto factor = ScaleFactor(items[i]);
        if (!factor) {
            context.Bad(items[i], expected);
            return false;
        }
        factors[i] = *factor;
    }
    out.Set(P::ScaleX, factors[0]);
    // A single number serves both axes: `1.2` scales x and y by 1.2.
    out.Set(P::ScaleY, items.size() == 2 ? factors[1] : factors[0]);
    return true;
}

// Only scaling transforms: `scale(x[, y])`, `scaleX(x)`, `scaleY(y)`, several multiplying; or none.
bool Transform(CssValueContext& context, StyleDeclarations& out) {
    constexpr std::string_view expected = "none, scale(...), scaleX(...) or scaleY(...)";
    // The products start at 1, so `none`, or an axis that no function names, comes out unscaled.
    // `scale(2) scaleX(0.5)` gives x = 2 * 0.5 = 1 and y = 2.
    float x = 1.0f, y = 1.0f;
    const auto& items = context.Items();
    // `none` is accepted only alone; next to a function it enters the loop and is refused as no
    // scale function.
    if (!(items.size() == 1 && items[0].token.IsIdent("none"))) {
        for (const CssComponent& item : items) {
            // IsFunction ignores ASCII case, so the lower-case names here match `scaleX` and
            // `scaleY` as they are usually written.
            const bool both = item.IsFunction("scale"), onlyX = item.IsFunction("scalex"),
                       onlyY = item.IsFunction("scaley");
            if (!both && !onlyX && !onlyY) {
                context.Bad(item, expected);
                return false;
            }
            const auto groups = SplitAtCommas(item.arguments);
            std::vector<float> factors;
            for (const auto& group : groups) {
                // An argument has to be exactly one component. `scale()` has one empty group and
                // `scale(1 2)` one group of two, so both are refused here.
                const auto factor = group.size() == 1 ? ScaleFactor(*group[0]) : std::nullopt;
                if (!factor) {
                    context.Bad(item, "a number for each argument of scale");
                    return false;
                }
                factors.push_back(*factor);
            }
            // At least one factor is certain by now, since SplitAtCommas returns one group or
            // more. Only the upper limit needs a test before factors[0] is read.
            if (factors.size() > (both ? 2u : 1u)) {
                context.Bad(item, "no more than two arguments of scale, one of scaleX and scaleY");
                return false;
            }
            if (both || onlyX) x *= factors[0];
            if (both) y *= factors.size() == 2 ? factors[1] : factors[0];
            if (onlyY) y *= factors[0];
        }
    }
    out.Set(P::ScaleX, x);
    out.Set(P::ScaleY, y);
    return true;
}

// `[style] [weight] size family`; a line height (`16px/1.2`) is not supported.
bool Font(CssValueContext& context, StyleDeclarations& out) {
    constexpr std::string_view expected = "a style, a weight, a size in px and a family";
    const auto& items = context.Items();
    std::size_t i = 0;
    std::optional<FontStyle> style;
    std::optional<float> weight;
    // Takes a style and a weight in either order and stops at the first item that is neither,
    // leaving `i` on the size. In `italic bold 16px Arial` it stops at 2 and the family starts at
    // 3. A second style or weight also ends the loop and is then tried as the size.
    for (; i < items.size(); ++i) {
        const CssToken& t = items[i].token;
        // `normal` may mean the style or the weight. Both fall back to normal below, so the word
        // can be skipped.
        if (t.IsIdent("normal")) continue;
        if (!style && (t.IsIdent("italic") || t.IsIdent("oblique"))) {
            style = FontStyle::Italic;
        } else if (!weight && t.IsIdent("bold")) {
            weight = 700.0f;
        } else if (const auto number = ReadNumber(items[i], false);
                   !weight && number && *number >= 1.0f && *number <= 1000.0f) {
            weight = *number;
        } else {
            break;
        }
    }
    // Has to come before items[i] is read: `italic bold` alone leaves nothing for the size.
    if (i == items.size()) {
        context.Fail("font needs a size in px and a family");
        return false;
    }
    const auto size = ReadPixels(items[i], false);
    if (!size) {
        context.Bad(items[i], expected);
        return false;
    }
    ++i;
    // Tested apart from the family so that `16px/1.2` gets a message about the line height and not
    // one about the family.
    if (i < items.size() && items[i].token.IsDelim('/')) {
        context.Bad(items[i], "no line height, which this toolkit does not support");
        return false;
    }
    if (i == items.size()) {
        context.Fail("font needs a family after the size");
        return false;
    }
    // The whole rest belongs to the family, with the commas that separate its names.
    auto family = ReadFontFamily(std::span(items).subspan(i), context);
    if (!family) return false;
    out.Set(P::FontStyle, static_cast<std::uint8_t>(style.value_or(FontStyle::Normal)));
    // A weight left out is written as 400, so `16px Arial` also undoes a bold already in the
    // output.
    out.Set(P::FontWeight, weight.value_or(400.0f));
    out.Set(P::FontSize, *size);
    out.Set(P::FontFamily, std::move(*family));
    return true;
}

// Sides as indexes into kBorderWidth and kBorderColor. `border` and `border-top` run the same code
// and differ only in the list they pass.
constexpr std::size_t kAllSides[] = {0, 1, 2, 3};
constexpr std::size_t kTop[] = {0};
constexpr std::size_t kRight[] = {1};
constexpr std::size_t kBottom[] = {2};
constexpr std::size_t kLeft[] = {3};

}  // namespace

// `known` tells two failures apart. False with `known` set means a shorthand whose value was
// refused; false with `known` cleared means that the name is no shorthand here and that nothing
// was read or reported. Names are compared exactly, so `name` has to arrive in lower case.
bool ReadShorthand(std::string_view name, CssValueContext& context, StyleDeclarations& out, bool& known) {
    known = true;
    if (name == "margin") {
        return FourSides(context, out, kMargin, "a length in px or %, or auto",
                         LengthReader({.autoKeyword = true, .negative = true}));
    }
    if (name == "padding")
        return FourSides(context, out, kPadding, "a length of 0 or more in px or %", LengthReader({}));
    if (name == "inset") {
        return FourSides(context, out, kInset, "a length in px or %, or auto",
                         LengthReader({.autoKeyword = true, .negative = true}));
    }
    if (name == "border-width")
        return FourSides(context, out, kBorderWidth, "a width in px", BorderWidthValue);
    if (name == "border-color") return FourSides(context, out, kBorderColor, "a colour", ColorValue);
    if (name == "border-radius")
        return FourSides(context, out, kBorderRadius, "a radius of 0 or more in px", RadiusValue);
    if (name == "border") return Border(context, out, kAllSides);
    if (name == "border-top") return Border(context, out, kTop);
    if (name == "border-right") return Border(context, out, kRight);
    if (name == "border-bottom") return Border(context, out, kBottom);
    if (name == "border-left") return Border(context, out, kLeft);
    if (name == "flex") return Flex(context, out);
    if (name == "flex-flow") return FlexFlow(context, out);
    if (name == "background") return Background(context, out);
    if (name == "scale") return Scale(context, out);
    if (name == "transform") return Transform(context, out);
    if (name == "font") return Font(context, out);
    known = false;
    return false;
}

}  // namespace Velmo::Engine
