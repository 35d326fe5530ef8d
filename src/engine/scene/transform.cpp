/*
 * Works out world placement on each call by climbing from one Transform to the next above it. A
 * point goes outwards by being scaled, turned and shifted at each level, and comes back through
 * the same levels from the outermost in.
 */
#include "engine/scene/transform.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/game_object.h"

namespace Velmo::Engine {

namespace {

// Turns x and y and leaves z alone: {1, 0, 0} by 90 degrees gives about {0, 1, 0}.
Vector3 RotateZ(Vector3 v, float degrees) {
    const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::ParentTransform() const {
    // Starts above its own object and passes over ancestors without a Transform.
    for (GameObject* above = Object().Parent(); above != nullptr; above = above->Parent()) {
        if (auto* transform = above->GetComponent<Transform>()) return transform;
    }
    return nullptr;
}

float Transform::WorldRotation() const {
    float rotation = localRotation;
    for (Transform* above = ParentTransform(); above != nullptr; above = above->ParentTransform()) {
        // The sum is not wrapped: 270 under 180 gives 450.
        rotation += above->localRotation;
    }
    return rotation;
}

Vector3 Transform::WorldScale() const {
    Vector3 scale = localScale;
    for (Transform* above = ParentTransform(); above != nullptr; above = above->ParentTransform()) {
        scale = {scale.x * above->localScale.x, scale.y * above->localScale.y, scale.z * above->localScale.z};
    }
    return scale;
}

Vector3 Transform::ToParent(Vector3 local) const {
    // Scale, then rotation, then position. With scale {2, 2, 1}, 90 degrees and position {10, 0,
    // 0}, the point {1, 0, 0} becomes {2, 0, 0}, {0, 2, 0} and finally {10, 2, 0}.
    const Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    return localPosition + RotateZ(scaled, localRotation);
}

std::optional<Vector3> Transform::FromParent(Vector3 parent) const {
    // A zero scale flattens its axis, so there is no single point to return to. Otherwise the
    // steps of ToParent are undone in reverse order.
    if (localScale.x == 0.0f || localScale.y == 0.0f || localScale.z == 0.0f) return std::nullopt;
    const Vector3 unrotated = RotateZ(parent - localPosition, -localRotation);
    return Vector3{unrotated.x / localScale.x, unrotated.y / localScale.y, unrotated.z / localScale.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 point = local;
    for (const Transform* level = this; level != nullptr; level = level->ParentTransform()) {
        point = level->ToParent(point);
    }
    return point;
}

std::optional<Vector3> Transform::InverseTransformPoint(Vector3 world) const {
    // Links lead only upwards, so the levels are gathered innermost first and then walked
    // backwards. The walk stops at the first level that cannot be undone.
    std::vector<const Transform*> chain;
    for (const Transform* level = this; level != nullptr; level = level->ParentTransform())
        chain.push_back(level);
    std::optional<Vector3> point = world;
    for (auto level = chain.rbegin(); level != chain.rend() && point; ++level)
        point = (*level)->FromParent(*point);
    return point;
}

const Transform* PlacingTransform(const GameObject& object) {
    // Unlike ParentTransform, this begins with the object itself.
    for (const GameObject* level = &object; level != nullptr; level = level->Parent()) {
        if (const auto* transform = level->GetComponent<Transform>()) return transform;
    }
    return nullptr;
}

Vector3 WorldPositionOf(const GameObject& object) {
    const Transform* transform = PlacingTransform(object);
    return transform != nullptr ? transform->WorldPosition() : Vector3{};
}

}  // namespace Velmo::Engine
