#include "engine/scene/sprite_renderer.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Velmo::Engine {

int SortingLayerRank(std::span<const std::string> layers, std::string_view name) {
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) found = std::find(layers.begin(), layers.end(), "Default");
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}

SortKey SortKeyOf(const GameObject& object, std::span<const std::string> layers) {
    SortKey key;
    if (const auto* renderer = object.GetComponent<SpriteRenderer>()) {
        key.layer = SortingLayerRank(layers, renderer->sortingLayer);
        key.order = renderer->sortingOrder;
    }
    if (const auto* transform = object.GetComponent<Transform>())
        key.nearness = -transform->WorldPosition().z;
    return key;
}

}  // namespace Velmo::Engine
