#pragma once

// What the host draws a frame with: the world's sprites through the camera, then every panel in its
// sorting order, onto one canvas, with the texture cache both share.

#include <memory>

#include "engine/core/result.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/texture_cache.h"
#include "engine/graphics/world_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel_stack.h"

namespace Velmo::App {

class HostPainter {
public:
    explicit HostPainter(Engine::Canvas& canvas);

    Engine::Canvas& Target() { return canvas_; }
    Engine::TextureCache& Textures() { return textures_; }

    // Draws the frame; the caller presents it or reads it back.
    Engine::Status Paint(const Engine::Scene& scene, Engine::PanelStack& panels);

private:
    Engine::Canvas& canvas_;
    Engine::TextureCache textures_;
    Engine::WorldRenderer world_;
};

}  // namespace Velmo::App
