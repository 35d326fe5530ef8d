#pragma once

// Lays text out with Pango and rasterises it with Cairo, at device pixels. Text is always set as plain
// text: nothing in it is read as markup, whatever it contains.
//
// A TextLayout owns its own font map, so it is not shared between threads; the text cache keeps one.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/graphics/rgba_image.h"
#include "engine/graphics/text_style.h"

namespace Velmo::Engine {

// Rasterised text: the pixels, and where their top-left corner sits relative to the layout's origin
// (negative when glyphs or the shadow reach above or left of the logical box).
struct RasterisedText {
    RgbaImage image;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    TextMetrics metrics;
};

class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    TextMetrics Measure(std::string_view text, const TextStyle& style);
    RasterisedText Rasterise(std::string_view text, const TextStyle& style);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Velmo::Engine
