/*
 * Creates Cairo surfaces and converts their premultiplied pixels to straight RGBA bytes.
 */
#include "engine/graphics/cairo_image.h"

#include <algorithm>
#include <cstring>

namespace Velmo::Engine {

namespace {

// alpha must not be 0. Adding alpha / 2 rounds to nearest: channel 64 at alpha 128 gives (16320 +
// 64) / 128 = 128.
std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

RgbaImage ImageFromCairo(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const std::int32_t width = cairo_image_surface_get_width(surface);
    const std::int32_t height = cairo_image_surface_get_height(surface);
    const std::int32_t stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    RgbaImage image = RgbaImage::Blank(width, height);
    // Cairo gives no data for a surface in an error state.
    if (!data) return image;
    std::uint8_t* out = image.pixels.data();
    for (std::int32_t y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which may be more than width * 4.
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (std::int32_t x = 0; x < width; ++x, out += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            // Read as a whole word, alpha is in the top byte whatever the machine's byte order.
            const std::uint32_t a = word >> 24;
            // Skipping clear pixels also keeps the division by alpha defined.
            if (a == 0) continue;
            out[0] = Unpremultiply((word >> 16) & 0xff, a);
            out[1] = Unpremultiply((word >> 8) & 0xff, a);
            out[2] = Unpremultiply(word & 0xff, a);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

cairo_surface_t* NewCairoSurface(std::int32_t width, std::int32_t height) {
    // A side of 0 or less becomes 1.
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
}

}  // namespace Velmo::Engine
