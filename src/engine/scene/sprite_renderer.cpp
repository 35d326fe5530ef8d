/*
 * Ranks a sorting layer by a linear search through the list, so a name listed twice takes its
 * first place.
 */
#include "engine/scene/sprite_renderer.h"

#include <algorithm>

namespace Velmo::Engine {

int SortingLayerRank(std::span<const std::string> layers, std::string_view name) {
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) found = std::find(layers.begin(), layers.end(), "Default");
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}

}  // namespace Velmo::Engine
