#pragma once

// Cairo rasterises the shapes the renderer cannot draw smoothly: rounded boxes, border rings and gradients.
// Each comes out at exactly the size asked for: the snapped size it is drawn at, so the canvas copies it
// pixel for pixel, except for a large box's corners and a box being scaled by an animation.
// Masks are white with the coverage in alpha, ready to be tinted.

#include <cstdint>
#include <optional>

#include "engine/graphics/geometry.h"
#include "engine/graphics/paint.h"
#include "engine/graphics/rgba_image.h"

namespace Velmo::Engine {

enum class BoxSide : std::uint8_t { Top, Right, Bottom, Left };

RgbaImage RasteriseRoundedBox(std::int32_t width, std::int32_t height, CornerRadii radii);

// The ring between the outer rounded box and the box inset by the widths (CSS's padding edge, whose
// corners are ellipses of radius minus width). With a side given, only that side's part: the ring is cut
// along the lines from each outer corner through the inner corner, as browsers split border colours.
RgbaImage RasteriseBorderRing(std::int32_t width, std::int32_t height, CornerRadii radii,
                              const BoxBorder& border, std::optional<BoxSide> side);

// The gradient, clipped to the rounded box; colours straight, coverage in alpha.
RgbaImage RasteriseGradient(std::int32_t width, std::int32_t height, CornerRadii radii,
                            const GradientPaint& paint);

}  // namespace Velmo::Engine
