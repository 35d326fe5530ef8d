#pragma once

// The run's draw of a picture or a track from a designer's list, shared by the enemies' fallback pictures
// and the rift's backdrops and music: blank entries are passed over, and the global dice pick one of the
// rest uniformly.

#include <cstddef>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/random.h"

namespace Velmo::Combat {

inline std::vector<const Engine::AssetPath*> NonEmptyPaths(const std::vector<Engine::AssetPath>& paths) {
    std::vector<const Engine::AssetPath*> present;
    for (const Engine::AssetPath& path : paths) {
        if (!path.Empty()) present.push_back(&path);
    }
    return present;
}

// nullptr for an empty list.
inline const Engine::AssetPath* PickOne(const std::vector<const Engine::AssetPath*>& paths) {
    if (paths.empty()) return nullptr;
    return paths[static_cast<std::size_t>(Engine::GlobalRandom().Range(0, static_cast<int>(paths.size())))];
}

}  // namespace Velmo::Combat
