#include "engine/graphics/svg_size.h"

#include <cmath>

#include <librsvg/rsvg.h>

#include "engine/core/text.h"
#include "engine/graphics/image_decoder.h"

namespace Velmo::Engine {

namespace {

// The same bounds the decoder holds SVG to.
constexpr std::size_t kMaxSvgBytes = std::size_t{16} * 1024 * 1024;
constexpr double kMaxSvgSide = 8192.0;

}  // namespace

Result<Vector2> ReadSvgFileSize(const std::string& path) {
    Result<std::vector<std::uint8_t>> bytes = ReadFileBounded(path, kMaxSvgBytes);
    if (!bytes) return Fail(bytes.Error());
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(bytes->data(), bytes->size(), &error);
    if (!handle) {
        if (error) g_error_free(error);
        return Fail("the SVG could not be parsed");
    }
    gdouble width = 0.0;
    gdouble height = 0.0;
    bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
    if (!sized) {
        // Width and height in percent (or left out, which means 100%) say nothing on their own: the view
        // box's units count as pixels then.
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        sized = hasViewBox;
        width = viewBox.width;
        height = viewBox.height;
    }
    g_object_unref(handle);
    if (!sized || !std::isfinite(width) || !std::isfinite(height) || width <= 0.0 || height <= 0.0 ||
        width > kMaxSvgSide || height > kMaxSvgSide)
        return Fail("the SVG has no usable size of its own");
    return Vector2{static_cast<float>(width), static_cast<float>(height)};
}

bool IsSvgPath(std::string_view path) {
    return path.size() >= 4 && EqualsIgnoreCase(path.substr(path.size() - 4), ".svg");
}

}  // namespace Velmo::Engine
