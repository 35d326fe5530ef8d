#pragma once

// An axis-aligned rectangle in floats: layout boxes, element bounds and drawing areas all use it, each in
// the units of its owner (reference units for the toolkit, device pixels for the canvas).

#include "engine/core/vector.h"

namespace Velmo::Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    // Half-open, so neighbouring boxes never both contain a point on their shared edge.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Velmo::Engine
