#pragma once

// The toolkit's TextMeasurer over the graphics layer's Pango text, so a label is laid out with the very
// metrics it is drawn with.
//
// Text is measured at the device size it will be drawn at (reference units × device scale), and sizes are
// handed back in reference units: at a small scale a glyph's hinting and rounding differ from a
// proportional shrink, and the box must hold the text as it is rasterised, not as it would be at 1600×900.

#include "engine/graphics/text_layout_cache.h"
#include "engine/graphics/text_style.h"
#include "engine/ui/text_measurer.h"

namespace Velmo::Engine {

// The graphics text style of a font at a device scale (device pixels per reference unit): what measuring
// and drawing share. Colour, alignment, wrapping and shadow are the caller's to add.
TextStyle DeviceTextStyle(const FontSpec& font, float deviceScale);

// Whether the white-space mode breaks lines at the box's width.
bool WrapsLines(WhiteSpace whiteSpace);

class GraphicsTextMeasurer final : public TextMeasurer {
public:
    explicit GraphicsTextMeasurer(TextLayoutCache& cache, float deviceScale = 1.0f)
        : cache_(cache), scale_(deviceScale) {}

    // Device pixels per reference unit: the panel's scale times the window's pixel ratio. The panel must
    // lay out again after a change (Panel::SetTextMeasurer marks its texts).
    void SetDeviceScale(float deviceScale) { scale_ = deviceScale > 0.0f ? deviceScale : 1.0f; }
    float DeviceScale() const { return scale_; }

    MeasuredSize Measure(std::string_view text, const FontSpec& font, float wrapWidth) override;

private:
    TextLayoutCache& cache_;
    float scale_;
};

}  // namespace Velmo::Engine
