#include "app/host_painter.h"

namespace Velmo::App {

HostPainter::HostPainter(Engine::Canvas& canvas) : canvas_(canvas), textures_(canvas) {}

Engine::Status HostPainter::Paint(const Engine::Scene& scene, Engine::PanelStack& panels) {
    world_.Draw(canvas_, scene, textures_);
    for (Engine::Panel* panel : panels.InDrawOrder()) panel->UpdateLayout();
    return Engine::Status::Success();
}

}  // namespace Velmo::App
