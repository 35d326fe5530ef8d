#pragma once

// An orthographic camera: what part of the world the window shows, and the colour behind it. It looks
// down the z axis from its object's world position; rotation and scale of the object are ignored.
// Viewport coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace Velmo::Engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the visible height, in world units
    Color background = Color::Black();

    // `aspect` is the window's width over its height; anything not positive counts as 1.
    Vector2 WorldToViewport(Vector3 world, float aspect) const;

private:
    Vector3 Centre() const;
};

}  // namespace Velmo::Engine
