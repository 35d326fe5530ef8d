#pragma once

// What to draw for an object: a sprite asset, tinted, in a sorting layer and order. The graphics layer
// reads it; hit tests use the same order, so what is drawn on top is what is clicked.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace Velmo::Engine {

class GameObject;

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spritePath) : sprite(std::move(spritePath)) {}

    std::string sprite;  // asset path
    Color tint = Color::White();
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    std::optional<Vector2> size;  // world size; the sprite's own otherwise
};

// Draw order: a larger key is drawn later, on top. Equal keys keep scene order.
struct SortKey {
    int layer = 0;
    int order = 0;
    float nearness = 0.0f;  // minus the world z: a smaller z is nearer the camera
    auto operator<=>(const SortKey&) const =
        default;  // NOLINT(modernize-use-nullptr): a defaulted <=> has no pointer for tidy to see
};

// The index of the layer in `layers` (back to front); an unknown name counts as "Default", which counts
// as 0 when it is not listed either.
int SortingLayerRank(std::span<const std::string> layers, std::string_view name);

}  // namespace Velmo::Engine
