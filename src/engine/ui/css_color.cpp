/*
 * Turns one parsed CSS component into a Color. ParseCssColor picks the route by token type: hex
 * digits, a name looked up in a sorted table, or a colour function whose arguments are first split
 * into channels and then converted one by one. Channels outside their range are clamped, while a
 * wrong type, count or separator makes the whole colour nullopt.
 */
#include "engine/ui/css_color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/core/numbers.h"

namespace Velmo::Engine {

namespace {

using Type = CssToken::Type;

struct NamedColor {
    const char* name;
    // Packed as 0xRRGGBB, without alpha: 0xFF7F50 is red 255, green 127, blue 80.
    std::uint32_t rgb;
};

// The CSS named colours, sorted by name.
constexpr NamedColor kNamedColors[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

constexpr bool SortedByName() {
    for (std::size_t i = 1; i < std::size(kNamedColors); ++i) {
        // Strictly less, so a name entered twice fails the check as well as one out of place.
        if (!(std::string_view(kNamedColors[i - 1].name) < std::string_view(kNamedColors[i].name)))
            return false;
    }
    return true;
}
// Stops the build when a new entry is misplaced; otherwise the binary search could miss names
// without any sign of it. Order is by character, so darkgreen stands between darkgray and
// darkgrey.
static_assert(SortedByName(), "the named colours are searched by halving");

// A channel of rgb(): 0..255 or a percentage, as 0..1.
std::optional<float> RgbChannel(const CssComponent& c) {
    // Each channel is read by its own type, so numbers and percentages may be mixed in one colour.
    // 300 clamps to 1, and a dimension such as 10px is refused.
    if (c.token.Is(Type::Number)) return Clamp01(static_cast<float>(c.token.number) / 255.0f);
    if (c.token.Is(Type::Percentage)) return Clamp01(static_cast<float>(c.token.number) / 100.0f);
    return std::nullopt;
}

std::optional<float> AlphaChannel(const CssComponent& c) {
    // A plain number is already a fraction here, not a value out of 255: 0.5 and 50% mean the
    // same, and 50 clamps to 1.
    if (c.token.Is(Type::Number)) return Clamp01(static_cast<float>(c.token.number));
    if (c.token.Is(Type::Percentage)) return Clamp01(static_cast<float>(c.token.number) / 100.0f);
    return std::nullopt;
}

std::optional<float> Hue(const CssComponent& c) {
    double degrees = 0.0;
    // A number without a unit counts as degrees. Units match in either case; those other than deg
    // and turn are refused, and the colour with them.
    if (c.token.Is(Type::Number) || (c.token.Is(Type::Dimension) && EqualsAsciiNoCase(c.token.text, "deg"))) {
        degrees = c.token.number;
    } else if (c.token.Is(Type::Dimension) && EqualsAsciiNoCase(c.token.text, "turn")) {
        degrees = c.token.number * 360.0;
    } else {
        return std::nullopt;
    }
    // fmod keeps the sign, so negative angles need one more turn: 450 becomes 90, and -90 becomes
    // 270.
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0) degrees += 360.0;
    return static_cast<float>(degrees);
}

std::optional<float> Fraction(const CssComponent& c) {
    // Saturation and lightness must carry a percent sign, so hsl(120, 50, 50) is not accepted.
    if (!c.token.Is(Type::Percentage)) return std::nullopt;
    return Clamp01(static_cast<float>(c.token.number) / 100.0f);
}

// Each channel follows the same curve round the hue circle, shifted by n steps of 30 degrees. For
// hue 120, saturation 1 and lightness 0.5, k is 4 for red, 0 for green and 8 for blue, which gives
// 0, 1 and 0: pure green.
Color FromHsl(float hue, float saturation, float lightness, float alpha) {
    const auto channel = [&](float n) {
        const float k = std::fmod(n + hue / 30.0f, 12.0f);
        // The widest swing that keeps lightness plus or minus a within 0..1: lightness 0.8 at full
        // saturation gives 0.2, so channels run from 0.6 to 1. Zero saturation gives three equal
        // channels, a grey.
        const float a = saturation * std::min(lightness, 1.0f - lightness);
        return lightness - a * std::max(-1.0f, std::min({k - 3.0f, 9.0f - k, 1.0f}));
    };
    return {channel(0.0f), channel(8.0f), channel(4.0f), alpha};
}

// The three channels and the optional alpha of a colour function, with commas (`rgb(1, 2, 3, 0.5)`) or
// blanks (`rgb(1 2 3 / 50%)`).
bool ColorArguments(const std::vector<CssComponent>& arguments, const CssComponent* (&channels)[3],
                    const CssComponent*& alpha) {
    // Null tells the caller that no alpha was written.
    alpha = nullptr;
    const auto groups = SplitAtCommas(arguments);
    // More than one group means that commas were used. Each group must then hold a single
    // component, which refuses mixed forms such as rgb(1 2, 3) and rgb(1, 2, 3 / 0.5).
    if (groups.size() > 1) {
        if (groups.size() != 3 && groups.size() != 4) return false;
        for (const auto& group : groups) {
            if (group.size() != 1) return false;
        }
        for (int i = 0; i < 3; ++i) channels[i] = groups[static_cast<std::size_t>(i)][0];
        if (groups.size() == 4) alpha = groups[3][0];
        return true;
    }
    const auto& items = groups[0];
    // The slash is an item too, so three channels with alpha make five. Four items, as in rgb(1 2
    // 3 4), are refused.
    if (items.size() != 3 && items.size() != 5) return false;
    for (int i = 0; i < 3; ++i) channels[i] = items[static_cast<std::size_t>(i)];
    if (items.size() == 5) {
        if (!items[3]->token.IsDelim('/')) return false;
        alpha = items[4];
    }
    return true;
}

std::optional<Color> ColorFunction(const CssComponent& function) {
    // The two spellings are interchangeable: rgba() may leave the alpha out, and rgb() may have
    // one.
    const bool rgb = function.IsFunction("rgb") || function.IsFunction("rgba");
    const bool hsl = function.IsFunction("hsl") || function.IsFunction("hsla");
    if (!rgb && !hsl) return std::nullopt;
    const CssComponent* channels[3] = {};
    const CssComponent* alphaComponent = nullptr;
    if (!ColorArguments(function.arguments, channels, alphaComponent)) return std::nullopt;
    // Opaque unless an alpha is given; one that is given but cannot be read rejects the colour
    // instead of falling back to this.
    float alpha = 1.0f;
    if (alphaComponent) {
        const auto value = AlphaChannel(*alphaComponent);
        if (!value) return std::nullopt;
        alpha = *value;
    }
    if (rgb) {
        const auto r = RgbChannel(*channels[0]), g = RgbChannel(*channels[1]), b = RgbChannel(*channels[2]);
        if (!r || !g || !b) return std::nullopt;
        return Color{*r, *g, *b, alpha};
    }
    const auto h = Hue(*channels[0]);
    const auto s = Fraction(*channels[1]), l = Fraction(*channels[2]);
    if (!h || !s || !l) return std::nullopt;
    return FromHsl(*h, *s, *l, alpha);
}

}  // namespace

std::optional<Color> NamedCssColor(std::string_view name) {
    // The table is in lower case, so the name is lowered to match in any case.
    const std::string lower = LowerAscii(name);
    // Handled apart, since table entries have no alpha to say it with.
    if (lower == "transparent") return Color::Clear();
    const auto* end = std::end(kNamedColors);
    const auto* found = std::lower_bound(
        std::begin(kNamedColors), end, lower,
        [](const NamedColor& entry, const std::string& key) { return std::string_view(entry.name) < key; });
    // lower_bound gives the first name not below the key, which need not be equal: "blu" lands on
    // "blue" and is refused here. The end check comes first, as there is no entry to read there.
    if (found == end || lower != found->name) return std::nullopt;
    // The casts keep the low eight bits: for coral, 0xFF7F50 shifted by 8 is 0xFF7F, which leaves
    // 0x7F for green.
    return Color::FromRgba8(static_cast<std::uint8_t>(found->rgb >> 16),
                            static_cast<std::uint8_t>(found->rgb >> 8),
                            static_cast<std::uint8_t>(found->rgb));
}

std::optional<Color> ParseCssColor(const CssComponent& component) {
    const CssToken& token = component.token;
    switch (token.type) {
        case Type::Hash:
            if (token.text.size() == 4) {
                // #rgba, which the core's hex reader leaves out.
                const auto rgb = ParseHexColor(std::string_view(token.text).substr(0, 3));
                // The alpha digit is repeated to form a grey, whose red channel then serves as the
                // alpha: in #f008 the colour is read from f00 and the alpha from 888.
                const auto alpha = ParseHexColor(std::string(3, token.text[3]));
                if (!rgb || !alpha) return std::nullopt;
                return rgb->WithAlpha(alpha->r);
            }
            // Other lengths go to the hex reader, which decides whether they are valid.
            return ParseHexColor(token.text);
        case Type::Ident:
            return NamedCssColor(token.text);
        case Type::Function:
            return ColorFunction(component);
        default:
            return std::nullopt;
    }
}

}  // namespace Velmo::Engine
