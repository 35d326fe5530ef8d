/*
 * Places the two fighters' sprites above their panels by working in screen pixels first and
 * converting to world units last. Stage builds the projection for the camera, PictureBox finds the
 * largest box of the art's proportions that fits, and Place sizes and moves the sprite to fill it.
 */
#include "game/screens/combat/rift_fighter_staging.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/world_projection.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Velmo::UI {

// The box stands one gap above the panel, centred, and y grows downwards. Height is the smaller of
// the free room and what the panel's width allows; with no room it is 0, which Place skips.
Engine::Rect RiftFighterStaging::PictureBox(float top, Engine::Rect panel) {
    const float bottom = panel.y - kGap;
    const float height = std::max(0.0f, std::min(bottom - (top + kGap), panel.width / kArtAspect));
    const float width = height * kArtAspect;
    return {panel.x + 0.5f * (panel.width - width), bottom - height, width, height};
}

Engine::Rect RiftFighterStaging::PictureBox(float top, Engine::Rect panel, const Corner& corner) {
    const Engine::Rect box = PictureBox(top, panel);
    const Engine::Rect& keep = corner.panel;
    const bool clear = box.Right() + kGap <= keep.x || keep.Right() + kGap <= box.x ||
                       box.Bottom() + kGap <= keep.y || keep.Bottom() + kGap <= box.y;
    // A corner panel without size takes no room, so the plain box stands.
    if (clear || keep.width <= 0.0f || keep.height <= 0.0f) return box;
    // Beside the panel: as tall as the arena allows, narrowed only where the dice column is near.
    const float right = std::min(box.Right(), keep.x - kGap);
    // If the corner leaves no space right of leftLimit, the width becomes 0 and the place under it
    // wins when that has any height.
    const float width = std::clamp(right - corner.leftLimit, 0.0f, box.width);
    const float height = width / kArtAspect;
    const Engine::Rect beside{right - width, box.Bottom() - height, width, height};
    const Engine::Rect under = PictureBox(std::max(top, keep.Bottom()), panel);
    // Both boxes share one aspect ratio, so the taller is also the larger; a tie goes to the side.
    return beside.height >= under.height ? beside : under;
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
    // A box 200 pixels wide at 100 pixels per unit on an object scaled by 2 needs a size of 1.
    renderer->size = Engine::Vector2{box.width / unit / sx, box.height / unit / sy};
    Engine::Vector3 world = projection.ScreenToWorld({box.x + 0.5f * box.width, box.y + 0.5f * box.height});
    // Only x and y follow the box; the sprite keeps its depth.
    world.z = own->WorldPosition().z;
    const Engine::Transform* parent = own->ParentTransform();
    const auto local = parent != nullptr ? parent->InverseTransformPoint(world) : std::optional(world);
    if (local) own->localPosition = *local;
}

}  // namespace

void RiftFighterStaging::Stage(const Engine::Camera& camera, Engine::Vector2 screen, float top,
                               Engine::Rect playerPanel, Engine::Rect enemyPanel,
                               Engine::SpriteRenderer* player, Engine::SpriteRenderer* enemy,
                               std::optional<Corner> enemyCorner) {
    const auto projection = Engine::WorldProjection::For(camera, screen);
    // Without a projection both fighters stay where they are.
    if (!projection) return;
    Place(*projection, PictureBox(top, playerPanel), player);
    Place(*projection, enemyCorner ? PictureBox(top, enemyPanel, *enemyCorner) : PictureBox(top, enemyPanel),
          enemy);
}

}  // namespace Velmo::UI
