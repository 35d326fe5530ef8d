#pragma once

// Where the world lands on the screen: the camera's orthographic view stretched over a screen of a given
// size, in whatever pixels that size is counted in (device pixels for drawing, window pixels for the
// pointer). Drawing and hit tests both go through this one mapping, so a sprite is clicked where it is
// seen. Screen y runs down from the top; world y runs up.

#include <optional>

#include "engine/core/vector.h"

namespace Velmo::Engine {

class Camera;
class Scene;

class WorldProjection {
public:
    // Nullopt when there is nothing to map: an empty screen or a camera whose size is not positive.
    static std::optional<WorldProjection> For(const Camera& camera, Vector2 screenSize);

    Vector2 WorldToScreen(Vector3 world) const;
    // The point at z = 0 under the screen position.
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Screen pixels one world unit covers, the same on both axes.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 ScreenSize() const { return screenSize_; }
    // The camera's world position; it sees what lies at its own z and beyond.
    Vector3 Eye() const { return eye_; }

private:
    WorldProjection(Vector3 eye, Vector2 screenSize, float pixelsPerUnit)
        : eye_(eye), screenSize_(screenSize), pixelsPerUnit_(pixelsPerUnit) {}

    Vector3 eye_;
    Vector2 screenSize_;
    float pixelsPerUnit_ = 1.0f;
};

// The first active, enabled Camera in scene order, or nullptr.
const Camera* MainCamera(const Scene& scene);

// The same mapping for a single point; the screen point of an unusable camera or screen is nullopt.
std::optional<Vector2> WorldToScreen(const Camera& camera, Vector3 world, Vector2 screenSize);
std::optional<Vector3> ScreenToWorld(const Camera& camera, Vector2 screen, Vector2 screenSize);

}  // namespace Velmo::Engine
