#include "app/host_painter.h"

#include "engine/graphics/world_projection.h"

namespace Velmo::App {

void HostPainter::Adopt(const Engine::PanelStack& stack) {
    for (Engine::Panel* panel : stack.InDrawOrder()) panels_.Attach(*panel);
}

bool HostPainter::NeedsPaint(const Engine::Scene& scene, const Engine::PanelStack& stack) {
    // Both are asked, so the world's digest is always of the present frame.
    const bool world = world_.NeedsDraw(canvas_, scene, worldOptions_);
    return panels_.NeedsPaint(stack) || world;
}

void HostPainter::Paint(const Engine::Scene& scene, const Engine::PanelStack& stack) {
    // The world clears the canvas (to its camera's background, or black without one).
    world_.Draw(canvas_, scene, panels_.Textures(), worldOptions_);
    panels_.Paint(stack);
}

}  // namespace Velmo::App
