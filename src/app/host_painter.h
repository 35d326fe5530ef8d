#pragma once

// What the host draws a frame with: the world's sprites through the camera, then every panel in its
// sorting order, then the notice box a component of the scene asks for over all of them, onto one canvas,
// with one texture cache for the world and the panels. The panels it paints measure their
// texts with the fonts they are drawn in, from the moment they are attached, so layout (and what the
// driver reports of it) is the layout on screen.

#include <filesystem>
#include <optional>

#include "engine/graphics/canvas.h"
#include "engine/graphics/world_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen_notice.h"
#include "engine/ui/panel_painter.h"
#include "engine/ui/panel_stack.h"

namespace Velmo::App {

class HostPainter {
public:
    explicit HostPainter(Engine::Canvas& canvas) : canvas_(canvas), panels_(canvas) {}

    Engine::Canvas& Target() { return canvas_; }
    void SetPixelRatio(float ratio) { panels_.SetPixelRatio(ratio); }
    // Relative image paths of the panels and the world's sprites start here.
    void SetAssetRoot(const std::filesystem::path& root) {
        panels_.SetAssetRoot(root);
        worldOptions_.assetRoot = root.string();
    }

    // Gives every panel of the stack the painter's measurer and theme; cheap for those it has.
    void Adopt(const Engine::PanelStack& stack);
    // Whether a frame would show anything new: the panels changed, or there is a world, which may move.
    bool NeedsPaint(const Engine::Scene& scene, const Engine::PanelStack& stack);
    void Paint(const Engine::Scene& scene, const Engine::PanelStack& stack);

private:
    std::optional<Engine::ScreenNotice> CurrentNotice(const Engine::Scene& scene) const;

    Engine::Canvas& canvas_;
    Engine::PanelPainter panels_;
    Engine::WorldRenderer world_;
    Engine::WorldDrawOptions worldOptions_;
    std::optional<Engine::ScreenNotice> paintedNotice_;
};

}  // namespace Velmo::App
