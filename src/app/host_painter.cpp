#include "app/host_painter.h"

#include "engine/graphics/world_projection.h"

namespace Velmo::App {

void HostPainter::Adopt(const Engine::PanelStack& stack) {
    for (Engine::Panel* panel : stack.InDrawOrder()) panels_.Attach(*panel);
}

bool HostPainter::NeedsPaint(const Engine::Scene& scene, const Engine::PanelStack& stack) {
    // Both are asked, so the world's digest is always of the present frame.
    const bool world = world_.NeedsDraw(canvas_, scene, worldOptions_);
    return panels_.NeedsPaint(stack) || world || CurrentNotice(scene) != paintedNotice_;
}

void HostPainter::Paint(const Engine::Scene& scene, const Engine::PanelStack& stack) {
    // The world clears the canvas (to its camera's background, or black without one).
    world_.Draw(canvas_, scene, panels_.Textures(), worldOptions_);
    panels_.Paint(stack);
    paintedNotice_ = CurrentNotice(scene);
    if (paintedNotice_)
        canvas_.DrawNoticeBox(paintedNotice_->rect, paintedNotice_->title, paintedNotice_->body);
}

std::optional<Engine::ScreenNotice> HostPainter::CurrentNotice(const Engine::Scene& scene) const {
    const auto* source = scene.FindComponent<Engine::ScreenNoticeSource>();
    if (source == nullptr) return std::nullopt;
    const Engine::PixelSize size = canvas_.OutputSize();
    return source->NoticeFor(static_cast<float>(size.width), static_cast<float>(size.height));
}

}  // namespace Velmo::App
