// Which figure lies under the pointer: the world point is tested against the figures' colliders, and of
// those that overlap the one drawn in front wins.

#include <algorithm>

#include "engine/graphics/world_projection.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "game/screens/hero_select/character_select_screen.h"

namespace Velmo::UI {
namespace {

// The figure a collider belongs to: the nearest CharacterSelectable on its object or an ancestor.
CharacterSelectable* FigureOf(const Engine::GameObject& object) {
    for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* figure = at->GetComponent<CharacterSelectable>()) return figure;
    }
    return nullptr;
}

}  // namespace

CharacterSelectable* CharacterSelectScreen::PickAt(Engine::Vector2 point) const {
    const Engine::Camera* camera = WorldCamera();
    if (camera == nullptr) return nullptr;
    const std::optional<Engine::Vector3> world = Engine::ScreenToWorld(*camera, point, ScreenSize());
    if (!world) return nullptr;

    CharacterSelectable* kept = nullptr;
    int keptLayer = 0;
    int keptOrder = 0;
    GetScene().VisitComponents(false, [&](Engine::Component& component) {
        auto* collider = dynamic_cast<Engine::Collider2D*>(&component);
        if (collider == nullptr || !collider->ActiveAndEnabled() || !collider->OverlapPoint(world->XY()))
            return true;
        CharacterSelectable* figure = FigureOf(collider->Object());
        const bool listed = std::any_of(figures_.begin(), figures_.end(),
                                        [figure](const auto& handle) { return handle.Get() == figure; });
        if (figure == nullptr || !listed) return true;
        // Ranked as drawn: sorting layer first, then the order within it; a full tie keeps the first.
        int layer = 0;
        int order = 0;
        if (const auto* sprite = figure->Object().GetComponentInChildren<Engine::SpriteRenderer>()) {
            layer = Engine::SortingLayerRank(settings_.sortingLayers, sprite->sortingLayer);
            order = sprite->sortingOrder;
        }
        if (kept == nullptr || layer > keptLayer || (layer == keptLayer && order > keptOrder)) {
            kept = figure;
            keptLayer = layer;
            keptOrder = order;
        }
        return true;
    });
    return kept;
}

}  // namespace Velmo::UI
