#pragma once

// How the toolkit learns the size of a text: the graphics layer measures with the real fonts; tests and
// headless tools use SimpleTextMeasurer, whose answers are exact and easy to reckon with.

#include <string_view>

#include "engine/ui/layout_node.h"
#include "engine/ui/style.h"

namespace Velmo::Engine {

// The properties of a computed style that decide a text's size.
struct FontSpec {
    std::string_view family;
    float size = 14.0f;
    int weight = 400;
    FontStyle style = FontStyle::Normal;
    float letterSpacing = 0.0f;
    WhiteSpace whiteSpace = WhiteSpace::Pre;
};

FontSpec FontOf(const ComputedStyle& style);

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The size of the text's box; wrapWidth is NaN for no limit, and only wrapping white-space modes
    // (pre-wrap, normal) break lines at it. An empty text is one line high.
    virtual MeasuredSize Measure(std::string_view text, const FontSpec& font, float wrapWidth) = 0;
};

// Every code point is half an em wide plus the letter spacing, every line 1.2 em high; lines break at
// '\n' and, when wrapping, greedily at spaces.
class SimpleTextMeasurer final : public TextMeasurer {
public:
    MeasuredSize Measure(std::string_view text, const FontSpec& font, float wrapWidth) override;
};

}  // namespace Velmo::Engine
