#pragma once

// What the canvas fills and strokes boxes with, beyond a plain colour: borders with their own width and
// colour per side, and linear gradients. All sizes in device pixels.

#include <vector>

#include "engine/core/color.h"

namespace Velmo::Engine {

struct BorderEdge {
    float width = 0.0f;
    Color color = Color::Clear();
    constexpr bool operator==(const BorderEdge&) const = default;
};

// The four sides in CSS order.
struct BoxBorder {
    BorderEdge top;
    BorderEdge right;
    BorderEdge bottom;
    BorderEdge left;

    static constexpr BoxBorder All(float width, Color color) {
        return {{width, color}, {width, color}, {width, color}, {width, color}};
    }
    constexpr bool operator==(const BoxBorder&) const = default;
};

struct ColorStop {
    Color color;
    float position = 0.0f;  // 0..1 along the gradient line
    constexpr bool operator==(const ColorStop&) const = default;
};

// CSS's linear-gradient: 0 degrees runs upwards, 90 to the right, 180 (the default) downwards, and the
// gradient line is just long enough for the box's corners to take the end colours.
struct GradientPaint {
    float angleDegrees = 180.0f;
    std::vector<ColorStop> stops;
    bool operator==(const GradientPaint&) const = default;
};

}  // namespace Velmo::Engine
