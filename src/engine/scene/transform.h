#pragma once

// Where an object sits: a local position, a rotation in degrees about z and a scale, each relative to the
// nearest ancestor that has a Transform (the world for a root). An object without one sits at its
// parent's origin. Nothing is cached: positions are computed through the hierarchy when asked.

#include <optional>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace Velmo::Engine {

class GameObject;

class Transform : public Component {
public:
    Transform() = default;
    explicit Transform(Vector3 position) : localPosition(position) {}

    Vector3 localPosition;
    float localRotation = 0.0f;  // degrees, counter-clockwise about z
    Vector3 localScale = Vector3::One();

    Transform* ParentTransform() const;

    Vector3 WorldPosition() const { return TransformPoint({}); }
    float WorldRotation() const;
    // The product of the scales up the hierarchy; exact unless a rotated parent scales unevenly.
    Vector3 WorldScale() const;

    // From this object's local space to the world, and back. The way back fails when a scale on the
    // way is zero.
    Vector3 TransformPoint(Vector3 local) const;
    std::optional<Vector3> InverseTransformPoint(Vector3 world) const;

private:
    Vector3 ToParent(Vector3 local) const;
    std::optional<Vector3> FromParent(Vector3 parent) const;
};

// The Transform that places an object: its own, else its nearest ancestor's; nullptr at the world's origin.
const Transform* PlacingTransform(const GameObject& object);
// Where an object sits in the world.
Vector3 WorldPositionOf(const GameObject& object);

}  // namespace Velmo::Engine
