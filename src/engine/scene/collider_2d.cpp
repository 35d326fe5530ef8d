/*
 * Tests a world point against the shape in the object's local space; without a Transform, world
 * coordinates serve as local ones.
 */
#include "engine/scene/collider_2d.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Velmo::Engine {

bool Collider2D::OverlapPoint(Vector2 world) const {
    Vector3 point{world.x, world.y, 0.0f};
    if (const auto* transform = Object().GetComponent<Transform>()) {
        const Vector3 planeOrigin = transform->WorldPosition();
        // The point takes the object's own depth; otherwise a tilted object's z would shift local
        // x and y.
        const auto local = transform->InverseTransformPoint({world.x, world.y, planeOrigin.z});
        // A transform that cannot be inverted is never hit.
        if (!local) return false;
        point = *local;
    }
    const Vector2 fromCentre = point.XY() - offset;
    if (shape == Shape::Circle) return fromCentre.Length() <= radius;
    return std::fabs(fromCentre.x) <= size.x * 0.5f && std::fabs(fromCentre.y) <= size.y * 0.5f;
}

}  // namespace Velmo::Engine
