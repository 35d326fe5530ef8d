#pragma once

// What drawing the world and hit-testing it share: the camera, the sorting layers and the scale of sprite
// images. Hand the same options to both, so what is drawn on top is what is clicked.

#include <span>
#include <string>

namespace Velmo::Engine {

class Camera;

struct WorldDrawOptions {
    // Sorting layers from back to front (see SortingLayerRank).
    std::span<const std::string> sortingLayers;
    // The camera to look through; the scene's main camera (see MainCamera) when null.
    const Camera* camera = nullptr;
    // Pixels of a sprite's image that make one world unit, for sprites without a size of their own.
    float pixelsPerUnit = 100.0f;
    // The folder relative sprite paths start at; empty: the working directory.
    std::string assetRoot;
};

}  // namespace Velmo::Engine
