/*
 * Measure turns the font into a device-pixel style, asks the layout cache for the metrics and
 * divides them by the same scale.
 */
#include "engine/ui/graphics_text_measurer.h"

#include <algorithm>
#include <cmath>

namespace Velmo::Engine {

bool WrapsLines(WhiteSpace whiteSpace) {
    return whiteSpace == WhiteSpace::Normal || whiteSpace == WhiteSpace::PreWrap;
}

TextStyle DeviceTextStyle(const FontSpec& font, float deviceScale) {
    TextStyle style;
    style.family = std::string(font.family);
    style.sizePx = font.size * deviceScale;
    style.weight = font.weight;
    style.italic = font.style == FontStyle::Italic;
    style.letterSpacingPx = font.letterSpacing * deviceScale;
    // Normal and NoWrap collapse blanks; the other modes, PreWrap among them, keep them.
    const bool collapse = font.whiteSpace == WhiteSpace::Normal || font.whiteSpace == WhiteSpace::NoWrap;
    style.blanks = collapse ? TextStyle::Blanks::Collapse : TextStyle::Blanks::Keep;
    return style;
}

MeasuredSize GraphicsTextMeasurer::Measure(std::string_view text, const FontSpec& font, float wrapWidth) {
    TextStyle style = DeviceTextStyle(font, scale_);
    if (WrapsLines(font.whiteSpace) && std::isfinite(wrapWidth)) {
        // At scale 2, a width of 100 wraps at 200 device pixels. Zero or negative widths become 1,
        // and an infinite or NaN width sets no wrap width.
        style.wrapWidthPx = std::max(1.0f, wrapWidth * scale_);
    }
    const TextMetrics metrics = cache_.Measure(text, style);
    return {metrics.width / scale_, metrics.height / scale_};
}

}  // namespace Velmo::Engine
