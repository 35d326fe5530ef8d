#pragma once

// A flat shape for hit tests: a box (size and offset) or a circle (radius and offset), in its object's
// local space, so it moves, turns and scales with the Transform.

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace Velmo::Engine {

class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };

    Shape shape = Shape::Box;
    Vector2 size{1.0f, 1.0f};
    Vector2 offset;
    float radius = 0.5f;

    Collider2D() = default;
    explicit Collider2D(Vector2 boxSize, Vector2 boxOffset = {}) : size(boxSize), offset(boxOffset) {}
    explicit Collider2D(float circleRadius, Vector2 circleOffset = {})
        : shape(Shape::Circle), offset(circleOffset), radius(circleRadius) {}

    // Whether the world point lies inside, edges included.
    bool OverlapPoint(Vector2 world) const;
};

}  // namespace Velmo::Engine
