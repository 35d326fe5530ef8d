/*
 * Turns the tokens of one CSS declaration into typed style values. ReadDeclaration is the way in:
 * it groups the tokens into components, tries the name as a shorthand, then as a longhand, and
 * copies the result out only if nothing failed. The smaller readers each turn components into one
 * kind of value. The plain ones return nullopt without a message, so a caller may try another
 * reading, while the larger ones mostly report the offending component through CssValueContext,
 * which ReadDeclaration asks about failure at the end.
 */
#include "engine/ui/css_value_reader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/css_color.h"

namespace Velmo::Engine {

namespace {

using Type = CssToken::Type;

// Numbers beyond float's range never reach a style.
std::optional<float> Finite(double value, bool negative) {
    const auto single = static_cast<float>(value);
    // 1e39 is finite as a double but infinite as a float, so both forms are checked.
    if (!std::isfinite(value) || !std::isfinite(single)) return std::nullopt;
    if (!negative && single < 0.0f) return std::nullopt;
    return single;
}

std::optional<float> ReadAngle(const CssComponent& c) {
    const CssToken& t = c.token;
    if (t.Is(Type::Number) && t.number == 0.0) return 0.0f;
    if (!t.Is(Type::Dimension)) return std::nullopt;
    double degrees = 0.0;
    if (EqualsAsciiNoCase(t.text, "deg")) {
        degrees = t.number;
    } else if (EqualsAsciiNoCase(t.text, "turn")) {
        // 0.25turn gives 90; below, 100grad gives 90 as well.
        degrees = t.number * 360.0;
    } else if (EqualsAsciiNoCase(t.text, "rad")) {
        degrees = t.number * 180.0 / std::numbers::pi;
    } else if (EqualsAsciiNoCase(t.text, "grad")) {
        degrees = t.number * 0.9;
    } else {
        return std::nullopt;
    }
    return Finite(degrees, true);
}

// `to right`, `to bottom left`...: the corners take the angle a square box would give them.
std::optional<float> ReadSideAngle(std::span<const CssComponent* const> items) {
    if (items.size() < 2 || items.size() > 3 || !items[0]->token.IsIdent("to")) return std::nullopt;
    // -1 stands for top or left, 1 for bottom or right, and 0 for an axis not named yet.
    int vertical = 0, horizontal = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const CssToken& t = items[i]->token;
        if (!t.Is(Type::Ident)) return std::nullopt;
        int* axis = nullptr;
        int direction = 0;
        if (EqualsAsciiNoCase(t.text, "top")) {
            axis = &vertical, direction = -1;
        } else if (EqualsAsciiNoCase(t.text, "bottom")) {
            axis = &vertical, direction = 1;
        } else if (EqualsAsciiNoCase(t.text, "left")) {
            axis = &horizontal, direction = -1;
        } else if (EqualsAsciiNoCase(t.text, "right")) {
            axis = &horizontal, direction = 1;
        } else {
            return std::nullopt;
        }
        // Each axis may be named once, which turns away both `top top` and `top bottom`.
        if (*axis != 0) return std::nullopt;
        *axis = direction;
    }
    // vertical can't be 0 here as well, since at least one side was read. `to bottom left` has
    // vertical 1 and horizontal -1 and ends at 225.
    if (horizontal == 0) return vertical < 0 ? 0.0f : 180.0f;
    if (vertical == 0) return horizontal > 0 ? 90.0f : 270.0f;
    if (horizontal > 0) return vertical < 0 ? 45.0f : 135.0f;
    return vertical < 0 ? 315.0f : 225.0f;
}

}  // namespace

// Marks the whole declaration as failed and points at the component; Fail points at the property
// name instead, for faults no single component carries.
void CssValueContext::Bad(const CssComponent& component, std::string_view expected) {
    failed_ = true;
    std::string message = "bad value " + QuoteToken(component.Source()) + " for " + std::string(Property());
    if (!expected.empty()) message += " (expected " + std::string(expected) + ")";
    errors_.Add(component.token.line, component.token.column, message);
}

void CssValueContext::Fail(std::string_view message) {
    failed_ = true;
    errors_.Add(name_.line, name_.column, message);
}

bool CssValueContext::Expect(std::size_t low, std::size_t high, std::string_view expected) {
    if (items_.size() >= low && items_.size() <= high) return true;
    if (items_.size() > high) {
        Bad(items_[high], expected);
    } else {
        Fail(std::string(Property()) + " needs " + std::string(expected));
    }
    return false;
}

std::optional<Length> ReadLength(const CssComponent& c, LengthRules rules) {
    const CssToken& t = c.token;
    // Comes before the rules are looked at, so a bare 0 is a length under any of them.
    if (t.Is(Type::Number) && t.number == 0.0) return Length::Px(0.0f);
    if (t.Is(Type::Dimension) && EqualsAsciiNoCase(t.text, "px")) {
        if (const auto pixels = Finite(t.number, rules.negative)) return Length::Px(*pixels);
        return std::nullopt;
    }
    if (t.Is(Type::Percentage) && rules.percent) {
        if (const auto percent = Finite(t.number, rules.negative)) return Length::Percent(*percent);
        return std::nullopt;
    }
    if (t.Is(Type::Ident)) {
        if (rules.autoKeyword && EqualsAsciiNoCase(t.text, "auto")) return Length::Auto();
        if (rules.noneAsAuto && EqualsAsciiNoCase(t.text, "none")) return Length::Auto();
    }
    return std::nullopt;
}

std::optional<float> ReadPixels(const CssComponent& c, bool negative) {
    // Percentages are ruled out because only the bare value is returned and its unit would be
    // lost.
    const auto length = ReadLength(c, {.percent = false, .negative = negative});
    if (!length) return std::nullopt;
    return length->value;
}

std::optional<float> ReadNumber(const CssComponent& c, bool negative) {
    if (!c.token.Is(Type::Number)) return std::nullopt;
    return Finite(c.token.number, negative);
}

std::optional<std::uint8_t> ReadKeyword(const CssComponent& c, std::span<const CssKeyword> keywords) {
    if (!c.token.Is(Type::Ident)) return std::nullopt;
    for (const CssKeyword& keyword : keywords) {
        if (EqualsAsciiNoCase(c.token.text, keyword.name)) return keyword.value;
    }
    return std::nullopt;
}

std::string KeywordList(std::span<const CssKeyword> keywords) {
    // Two names give `one of left, right`, a single one just the name, and an empty list an empty
    // string.
    std::string list = keywords.size() > 1 ? "one of " : "";
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (i > 0) list += ", ";
        list += keywords[i].name;
    }
    return list;
}

std::optional<LinearGradient> ReadGradient(const CssComponent& c, CssValueContext& context) {
    if (!c.IsFunction("linear-gradient")) return std::nullopt;
    auto groups = SplitAtCommas(c.arguments);
    LinearGradient gradient;
    std::size_t first = 0;
    if (!groups[0].empty()) {
        if (groups[0].size() == 1) {
            // A lone component may also be a colour such as `red`; then first stays 0 and the
            // group is read as a stop.
            if (const auto angle = ReadAngle(*groups[0][0])) {
                gradient.angleDegrees = *angle;
                first = 1;
            }
        } else if (const auto angle = ReadSideAngle(groups[0])) {
            gradient.angleDegrees = *angle;
            first = 1;
        } else if (groups[0][0]->token.IsIdent("to")) {
            context.Bad(*groups[0][1], "a side or corner after 'to'");
            return std::nullopt;
        }
    }
    std::vector<std::optional<float>> positions;
    for (std::size_t i = first; i < groups.size(); ++i) {
        const auto& group = groups[i];
        if (group.empty()) {
            context.Bad(c, "a colour stop between each pair of commas");
            return std::nullopt;
        }
        const auto color = ParseCssColor(*group[0]);
        if (!color) {
            context.Bad(*group[0], "a colour stop");
            return std::nullopt;
        }
        std::optional<float> position;
        if (group.size() == 2) {
            const auto length = ReadLength(*group[1], {.negative = true});
            // A bare 0 comes back from ReadLength in pixels and is let through as 0%; other pixel
            // values are refused, as the gradient's length isn't known here.
            if (!length || (length->unit == Length::Unit::Pixels && length->value != 0.0f)) {
                context.Bad(*group[1], "a stop position in %");
                return std::nullopt;
            }
            position = length->value / 100.0f;
        } else if (group.size() > 2) {
            context.Bad(*group[2], "a colour and one position per stop");
            return std::nullopt;
        }
        // The 0 only holds the place until the last loop; positions has one entry per stop under
        // the same index.
        gradient.stops.push_back({*color, 0.0f});
        positions.push_back(position);
    }
    if (gradient.stops.size() < 2) {
        context.Bad(c, "at least two colour stops");
        return std::nullopt;
    }
    // As in CSS: the ends default to 0 and 1, stops without a position share the room between their
    // neighbours evenly, and no stop comes before the one ahead of it.
    if (!positions.front()) positions.front() = 0.0f;
    if (!positions.back()) positions.back() = 1.0f;
    float highest = *positions.front();
    for (auto& position : positions) {
        if (position) {
            // `red 60%, lime 20%` becomes 0.6 and 0.6. Gaps are skipped, to be filled between
            // values already in order.
            position = std::max(*position, highest);
            highest = *position;
        }
    }
    for (std::size_t i = 0; i < positions.size();) {
        if (positions[i]) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (!positions[end]) ++end;
        // i - 1 is valid and the search for end stops in range because the first and last entries
        // were filled above. Four stops without positions have i = 1, end = 3 and steps = 3, so
        // they land on 0, 1/3, 2/3 and 1.
        const float from = *positions[i - 1], to = *positions[end];
        const auto steps = static_cast<float>(end - i + 1);
        for (std::size_t k = i; k < end; ++k) {
            positions[k] = from + (to - from) * static_cast<float>(k - i + 1) / steps;
        }
        i = end;
    }
    // The painter's gradient line runs from 0 to 1; stops beyond it are held at its ends.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Clamping waits until the gaps are filled: `red -100%, lime, blue 100%` puts lime at 0,
        // whereas clamping first would move it to 0.5.
        gradient.stops[i].position = std::clamp(*positions[i], 0.0f, 1.0f);
    }
    return gradient;
}

std::optional<CssImage> ReadImage(const CssComponent& c, CssValueContext& context) {
    if (c.token.IsIdent("none")) return CssImage{};
    // The tokenizer makes an unquoted url( one Url token and a quoted one a function with a String
    // argument, hence the two branches.
    if (c.token.Is(Type::Url)) {
        if (c.token.text.empty()) {
            context.Bad(c, "an asset path");
            return std::nullopt;
        }
        return CssImage{c.token.text, {}};
    }
    if (c.IsFunction("url")) {
        if (c.arguments.size() != 1 || !c.arguments[0].token.Is(Type::String) ||
            c.arguments[0].token.text.empty()) {
            context.Bad(c, "one quoted asset path");
            return std::nullopt;
        }
        return CssImage{c.arguments[0].token.text, {}};
    }
    if (c.IsFunction("linear-gradient")) {
        auto gradient = ReadGradient(c, context);
        if (!gradient) return std::nullopt;
        return CssImage{{}, std::move(*gradient)};
    }
    // No message here: the component is none of the image forms, so the caller can try it as
    // something else.
    return std::nullopt;
}

std::optional<TextShadow> ReadTextShadow(std::span<const CssComponent> items, CssValueContext& context) {
    if (items.size() == 1 && items[0].token.IsIdent("none")) return TextShadow{};
    TextShadow shadow;
    std::optional<Color> color;
    std::vector<float> lengths;
    bool colorAfterLengths = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CssComponent& item = items[i];
        if (item.token.Is(Type::Comma)) {
            context.Bad(item, "a single shadow");
            return std::nullopt;
        }
        if (const auto pixels = ReadPixels(item, true)) {
            // The lengths stand together: `red 1px 2px` or `1px 2px red`, never `1px red 2px`.
            if (colorAfterLengths || lengths.size() == 3) {
                context.Bad(item, "two or three lengths and a colour");
                return std::nullopt;
            }
            // The third length is the blur; only the two offsets may be negative.
            if (lengths.size() == 2 && *pixels < 0.0f) {
                context.Bad(item, "a blur radius of 0 or more");
                return std::nullopt;
            }
            lengths.push_back(*pixels);
            continue;
        }
        if (!color) {
            if (const auto parsed = ParseCssColor(item)) {
                color = parsed;
                // True for `1px red`, so a further 2px is refused; false for a leading `red`,
                // after which lengths may still come.
                colorAfterLengths = !lengths.empty();
                continue;
            }
        }
        context.Bad(item, "two or three lengths in px and a colour");
        return std::nullopt;
    }
    if (lengths.size() < 2) {
        context.Fail(std::string(context.Property()) + " needs an x and a y offset");
        return std::nullopt;
    }
    shadow.offsetX = lengths[0];
    shadow.offsetY = lengths[1];
    if (lengths.size() == 3) shadow.blurRadius = lengths[2];
    // Without a colour CSS takes the text's; black is what this toolkit's shadows are drawn in then.
    shadow.color = color.value_or(Color::Black());
    return shadow;
}

std::optional<std::string> ReadFontFamily(std::span<const CssComponent> items, CssValueContext& context) {
    std::string list;
    std::string family;
    bool quoted = false;
    // Closes the family being built, at each comma and once at the end. An empty one means two
    // commas in a row or one at either end.
    const auto finish = [&](const CssComponent& at) {
        if (family.empty()) {
            context.Bad(at, "a font family between each pair of commas");
            return false;
        }
        if (!list.empty()) list += ", ";
        list += family;
        family.clear();
        quoted = false;
        return true;
    };
    for (const CssComponent& item : items) {
        const CssToken& t = item.token;
        if (t.Is(Type::Comma)) {
            if (!finish(item)) return std::nullopt;
        } else if (t.Is(Type::String) && family.empty() && !t.text.empty()) {
            // The quotes are gone by now, so quoted remembers that no bare word may be added to
            // the name.
            family = t.text;
            quoted = true;
        } else if (t.Is(Type::Ident) && !quoted) {
            // Unquoted names of several words keep one blank between the words.
            if (!family.empty()) family += ' ';
            family += t.text;
        } else {
            context.Bad(item, "font family names, quoted or not, separated by commas");
            return std::nullopt;
        }
    }
    // empty() has to come first, since back() on an empty span is undefined. For a trailing comma,
    // back() is that comma and the message points at it.
    if (items.empty() || !finish(items.back())) return std::nullopt;
    return list;
}

bool ReadDeclaration(const CssToken& name, std::span<const CssToken> value, CssErrorList& errors,
                     StyleDeclarations& out) {
    const std::size_t errorsBefore = errors.Count();
    const std::vector<CssComponent> items = GroupComponents(value, errors);
    // GroupComponents reports through the same list, so a grown count is how its failure shows.
    if (errors.Count() != errorsBefore) return false;
    CssToken lowerName = name;
    lowerName.text = LowerAscii(name.text);
    CssValueContext context(lowerName, items, errors);
    if (items.empty()) {
        context.Fail("missing value for " + lowerName.text);
        return false;
    }
    for (const CssComponent& item : items) {
        // Checked ahead of the value readers, so the message names the real cause rather than a
        // generic bad value.
        if (item.token.IsDelim('!')) {
            context.Bad(item, "no !important, which this toolkit does not support");
            return false;
        }
    }
    // Collected apart from out, so a shorthand that fails halfway leaves out untouched.
    StyleDeclarations read;
    bool known = false;
    // known tells a name that isn't a shorthand from a shorthand with a bad value; only the first
    // goes on to the longhands.
    bool ok = ReadShorthand(lowerName.text, context, read, known);
    if (!known) {
        StyleProperty property{};
        if (!StylePropertyFromName(lowerName.text, property)) {
            errors.Add(name.line, name.column, "unknown property " + QuoteToken(name.text));
            return false;
        }
        ok = ReadLonghand(property, context, read);
    }
    if (!ok || context.Failed()) return false;
    for (const StyleDeclaration& declaration : read.Entries())
        out.Set(declaration.property, declaration.value);
    return true;
}

}  // namespace Velmo::Engine
