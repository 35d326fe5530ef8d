/*
 * Finds the object under a screen point by mapping the point into the world and asking for the
 * topmost collider there; depth plays no part, as only x and y are passed on.
 */
#include "engine/graphics/world_hit_test.h"

#include "engine/graphics/world_projection.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider_2d.h"
#include "engine/scene/game_object.h"

namespace Velmo::Engine {

GameObject* SpriteAt(const Scene& scene, Vector2 screenPoint, Vector2 screenSize,
                     const WorldDrawOptions& options) {
    const Camera* camera = options.camera != nullptr ? options.camera : MainCamera(scene);
    if (camera == nullptr) return nullptr;
    const std::optional<Vector3> world = ScreenToWorld(*camera, screenPoint, screenSize);
    // Empty when the screen or the camera's view has no usable size.
    if (!world) return nullptr;
    Collider2D* hit = TopmostColliderAt(scene, world->XY(), options.sortingLayers);
    return hit != nullptr ? &hit->Object() : nullptr;
}

}  // namespace Velmo::Engine
