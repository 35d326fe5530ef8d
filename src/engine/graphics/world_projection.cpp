/*
 * Maps between screen pixels and world units for an orthographic camera. WorldProjection::For
 * checks the sizes and fixes the eye and the scale, and the two member conversions are each
 * other's inverse in x and y. The free functions build a projection per call and pass on its
 * failure.
 */
#include "engine/graphics/world_projection.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Velmo::Engine {

std::optional<WorldProjection> WorldProjection::For(const Camera& camera, Vector2 screenSize) {
    const float visibleHeight = 2.0f * camera.orthographicSize;
    // Written as negated comparisons so that NaN is refused too.
    if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f) || !(visibleHeight > 0.0f) ||
        !std::isfinite(visibleHeight))
        return std::nullopt;
    // As Camera has it: the view is centred on the object's world position, and the origin without one.
    const auto* transform = camera.Object().GetComponent<Transform>();
    const Vector3 eye = transform != nullptr ? transform->WorldPosition() : Vector3{};
    // One scale serves both axes: an orthographic size of 5 shows 10 units, so a screen 1080
    // pixels high has 108 pixels per unit.
    return WorldProjection(eye, screenSize, screenSize.y / visibleHeight);
}

// World y points up and screen y down, hence the minus. At that scale, on 1920 x 1080 with the eye
// at the origin, (1, 1) lands on (1068, 432).
Vector2 WorldProjection::WorldToScreen(Vector3 world) const {
    return {screenSize_.x * 0.5f + (world.x - eye_.x) * pixelsPerUnit_,
            screenSize_.y * 0.5f - (world.y - eye_.y) * pixelsPerUnit_};
}

Vector3 WorldProjection::ScreenToWorld(Vector2 screen) const {
    return {eye_.x + (screen.x - screenSize_.x * 0.5f) / pixelsPerUnit_,
            eye_.y - (screen.y - screenSize_.y * 0.5f) / pixelsPerUnit_, 0.0f};
}

// Takes the first active and enabled camera the visit meets, or null.
const Camera* MainCamera(const Scene& scene) {
    const Camera* found = nullptr;
    scene.VisitComponents(false, [&found](Component& component) {
        const auto* camera = dynamic_cast<const Camera*>(&component);
        if (camera != nullptr && camera->ActiveAndEnabled()) found = camera;
        return found == nullptr;
    });
    return found;
}

std::optional<Vector2> WorldToScreen(const Camera& camera, Vector3 world, Vector2 screenSize) {
    const std::optional<WorldProjection> projection = WorldProjection::For(camera, screenSize);
    if (!projection) return std::nullopt;
    return projection->WorldToScreen(world);
}

std::optional<Vector3> ScreenToWorld(const Camera& camera, Vector2 screen, Vector2 screenSize) {
    const std::optional<WorldProjection> projection = WorldProjection::For(camera, screenSize);
    if (!projection) return std::nullopt;
    return projection->ScreenToWorld(screen);
}

}  // namespace Velmo::Engine
