#pragma once

// Rectangles in device pixels: the whole-pixel form the canvas draws, snapped from the float Rect.
// Snapping rounds each edge rather than the size, so boxes that touch before snapping still touch after.

#include <algorithm>
#include <cstdint>

#include "engine/core/numbers.h"
#include "engine/core/rect.h"

namespace Velmo::Engine {

struct PixelRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr std::int32_t Right() const { return x + width; }
    constexpr std::int32_t Bottom() const { return y + height; }
    constexpr bool operator==(const PixelRect&) const = default;
};

inline PixelRect SnapToPixels(Rect rect) {
    const std::int32_t left = RoundToInt(rect.x);
    const std::int32_t top = RoundToInt(rect.y);
    const std::int32_t right = RoundToInt(rect.x + rect.width);
    const std::int32_t bottom = RoundToInt(rect.y + rect.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The common part of two rectangles; empty (zero size) when they do not overlap.
constexpr PixelRect Intersect(PixelRect a, PixelRect b) {
    const std::int32_t left = std::max(a.x, b.x);
    const std::int32_t top = std::max(a.y, b.y);
    const std::int32_t right = std::min(a.Right(), b.Right());
    const std::int32_t bottom = std::min(a.Bottom(), b.Bottom());
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

// Radii of a box's corners in device pixels, in CSS order.
struct CornerRadii {
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float bottomRight = 0.0f;
    float bottomLeft = 0.0f;

    static constexpr CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
    constexpr bool IsZero() const {
        return topLeft <= 0.0f && topRight <= 0.0f && bottomRight <= 0.0f && bottomLeft <= 0.0f;
    }
    constexpr bool operator==(const CornerRadii&) const = default;
};

// Shrinks radii that do not fit the box the way CSS does: every radius by the one factor that makes the
// tightest side fit. Negative radii count as zero.
CornerRadii FitRadii(CornerRadii radii, float width, float height);

}  // namespace Velmo::Engine
