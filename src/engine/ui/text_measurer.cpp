/*
 * Computes text sizes by arithmetic alone, from the count of code points and the font's size and
 * letter spacing. Measure first collapses blanks if the white-space mode asks for it, then splits
 * into paragraphs and, when wrapping, into words. The widest line and the number of lines give the
 * box.
 */
#include "engine/ui/text_measurer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/code_points.h"

namespace Velmo::Engine {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string CollapseBlanks(std::string_view text) {
    std::string out;
    bool pendingBlank = false;
    for (char c : text) {
        if (IsBlank(c)) {
            // A blank is only remembered, and written before the next visible character, so
            // leading and trailing blanks vanish: "  a \n b " becomes "a b".
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out += ' ';
        pendingBlank = false;
        out += c;
    }
    return out;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // There is always at least one part, even for an empty text, which is why an empty text
        // measures one line high.
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

FontSpec FontOf(const ComputedStyle& style) {
    return {style.fontFamily, style.fontSize,      style.fontWeight,
            style.fontStyle,  style.letterSpacing, style.whiteSpace};
}

MeasuredSize SimpleTextMeasurer::Measure(std::string_view text, const FontSpec& font, float wrapWidth) {
    const bool collapse = font.whiteSpace == WhiteSpace::Normal || font.whiteSpace == WhiteSpace::NoWrap;
    const bool wraps = (font.whiteSpace == WhiteSpace::Normal || font.whiteSpace == WhiteSpace::PreWrap) &&
                       std::isfinite(wrapWidth);
    const float advance = font.size * 0.5f + font.letterSpacing;
    const float lineHeight = font.size * 1.2f;
    auto widthOf = [&](std::string_view run) { return static_cast<float>(CodePointCount(run)) * advance; };

    const std::string collapsed = collapse ? CollapseBlanks(text) : std::string();
    const std::string_view source = collapse ? std::string_view(collapsed) : text;

    float width = 0.0f;
    int lines = 0;
    for (std::string_view paragraph : Split(source, '\n')) {
        if (!wraps) {
            width = std::max(width, widthOf(paragraph));
            ++lines;
            continue;
        }
        float line = 0.0f;
        bool lineEmpty = true;
        for (std::string_view word : Split(paragraph, ' ')) {
            const float wordWidth = widthOf(word);
            const float withWord = lineEmpty ? wordWidth : line + advance + wordWidth;
            // At size 20 without spacing, "ab cd ef" wrapped at 50 fits "ab cd" exactly (20 + 10 +
            // 20), then breaks before "ef": 50 wide, two lines, 48 high. A word too long for a
            // line is not split, so the width can exceed wrapWidth.
            if (!lineEmpty && withWord > wrapWidth) {
                width = std::max(width, line);
                ++lines;
                line = wordWidth;
            } else {
                line = withWord;
            }
            lineEmpty = false;
        }
        width = std::max(width, line);
        ++lines;
    }
    return {width, static_cast<float>(lines) * lineHeight};
}

}  // namespace Velmo::Engine
