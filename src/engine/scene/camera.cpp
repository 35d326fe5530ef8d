/*
 * Maps world points to viewport coordinates around the camera object's position, or the world
 * origin when it has no Transform.
 */
#include "engine/scene/camera.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Velmo::Engine {

namespace {

// Written so that NaN gives 1 too.
float SaneAspect(float aspect) { return aspect > 0.0f ? aspect : 1.0f; }

}  // namespace

Vector3 Camera::Centre() const {
    const auto* transform = Object().GetComponent<Transform>();
    return transform != nullptr ? transform->WorldPosition() : Vector3{};
}

Vector2 Camera::WorldToViewport(Vector3 world, float aspect) const {
    const Vector3 centre = Centre();
    // With size 5 and aspect 2 the view is 10 high and 20 wide, so a point 5 right of centre gets
    // x 0.75.
    const float height = 2.0f * orthographicSize;
    const float width = height * SaneAspect(aspect);
    return {(world.x - centre.x) / width + 0.5f, (world.y - centre.y) / height + 0.5f};
}

}  // namespace Velmo::Engine
