#pragma once

// Where the two fighters stand: each above its own HUD panel, under the top row, so the arena between
// the panels and the dice stays clear and no picture hides behind the HUD. The pictures get an explicit
// world size from the art's proportions (figures are drawn 512 × 768), so the run's damage point, the
// top of the picture, is where the player sees the head.

#include <optional>

#include "engine/core/rect.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"

namespace Velmo::UI {

class RiftFighterStaging {
public:
    static constexpr float kArtAspect = 512.0f / 768.0f;
    // Panel units between a picture and the HUD around it.
    static constexpr float kGap = 10.0f;

    // What stands in the enemy's corner of the arena: the damage-per-turn panel hangs in the top right,
    // and the picture keeps off it without crossing `leftLimit` (the right edge of the dice column).
    struct Corner {
        Engine::Rect panel;
        float leftLimit = 0.0f;
    };

    // Screen and rectangles in panel units; `top` is the lowest edge of the HUD above the arena. A
    // missing renderer is skipped.
    static void Stage(const Engine::Camera& camera, Engine::Vector2 screen, float top,
                      Engine::Rect playerPanel, Engine::Rect enemyPanel, Engine::SpriteRenderer* player,
                      Engine::SpriteRenderer* enemy, std::optional<Corner> enemyCorner = std::nullopt);
    // The picture's box in panel units that Stage gives a fighter standing above the panel.
    static Engine::Rect PictureBox(float top, Engine::Rect panel);
    // The same, kept clear of the corner's panel: the picture steps left beside it, or stands under it
    // when that leaves it taller.
    static Engine::Rect PictureBox(float top, Engine::Rect panel, const Corner& corner);
};

}  // namespace Velmo::UI
