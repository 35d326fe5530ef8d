#pragma once

// Which object of the world a pointer is on: the screen point through the camera (the same mapping the
// world is drawn with), then the scene's topmost collider there, which follows the drawing order.

#include "engine/core/vector.h"
#include "engine/graphics/world_draw_options.h"

namespace Velmo::Engine {

class GameObject;
class Scene;

// `screenSize` is the size of the screen in the pixels the point is counted in (window pixels for a
// pointer). nullptr when no camera is usable or no collider is there.
GameObject* SpriteAt(const Scene& scene, Vector2 screenPoint, Vector2 screenSize,
                     const WorldDrawOptions& options = {});

}  // namespace Velmo::Engine
