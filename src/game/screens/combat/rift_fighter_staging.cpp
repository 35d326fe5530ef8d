#include "game/screens/combat/rift_fighter_staging.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/world_projection.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Velmo::UI {

Engine::Rect RiftFighterStaging::PictureBox(float top, Engine::Rect panel) {
    const float bottom = panel.y - kGap;
    const float height = std::max(0.0f, std::min(bottom - (top + kGap), panel.width / kArtAspect));
    const float width = height * kArtAspect;
    return {panel.x + 0.5f * (panel.width - width), bottom - height, width, height};
}

namespace {

void Place(const Engine::WorldProjection& projection, Engine::Rect box, Engine::SpriteRenderer* renderer) {
    if (renderer == nullptr || box.height <= 0.0f) return;
    Engine::GameObject& object = renderer->Object();
    auto* own = object.GetComponent<Engine::Transform>();
    if (own == nullptr) own = object.AddComponent<Engine::Transform>();
    // The renderer's size is scaled by its object's; the picture must come out at the box's size.
    const Engine::Vector3 scale = own->WorldScale();
    const float unit = projection.PixelsPerUnit();
    const float sx = scale.x != 0.0f ? std::fabs(scale.x) : 1.0f;
    const float sy = scale.y != 0.0f ? std::fabs(scale.y) : 1.0f;
    renderer->size = Engine::Vector2{box.width / unit / sx, box.height / unit / sy};
    Engine::Vector3 world = projection.ScreenToWorld({box.x + 0.5f * box.width, box.y + 0.5f * box.height});
    world.z = own->WorldPosition().z;
    const Engine::Transform* parent = own->ParentTransform();
    const auto local = parent != nullptr ? parent->InverseTransformPoint(world) : std::optional(world);
    if (local) own->localPosition = *local;
}

}  // namespace

void RiftFighterStaging::Stage(const Engine::Camera& camera, Engine::Vector2 screen, float top,
                               Engine::Rect playerPanel, Engine::Rect enemyPanel,
                               Engine::SpriteRenderer* player, Engine::SpriteRenderer* enemy) {
    const auto projection = Engine::WorldProjection::For(camera, screen);
    if (!projection) return;
    Place(*projection, PictureBox(top, playerPanel), player);
    Place(*projection, PictureBox(top, enemyPanel), enemy);
}

}  // namespace Velmo::UI
