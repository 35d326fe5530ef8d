#pragma once

// Real pointer input on a panel laid out at the reference size, where window pixels are panel units.

#include <cstdlib>
#include <filesystem>

#include "engine/ui/panel.h"

namespace Velmo::Screens::Testing {

// A click in the middle of the element, through the panel's own hit testing.
inline void ClickOn(Engine::Panel& panel, Engine::Element& element) {
    const Engine::Rect box = element.WorldBound();
    const float x = box.x + box.width * 0.5f;
    const float y = box.y + box.height * 0.5f;
    panel.PointerMove(x, y);
    panel.PointerDown(x, y);
    panel.PointerUp(x, y);
}

inline std::filesystem::path ContentFolder() {
    const char* root = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "content";
}

}  // namespace Velmo::Screens::Testing
