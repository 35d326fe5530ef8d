#pragma once

// The panels of one window in their sorting order: drawn from the lowest up, offered the pointer from the
// highest down. The pointer goes to the highest panel with something under it that takes the pointer
// (empty parts of a panel let it through), and stays with the panel it was pressed in until the release.
// Keys go to the panel last pressed in, else the highest panel holding a focus, else the highest; in each
// case only to a panel that shows something, while one does.
// Panels are not owned; one that ends is dropped by itself.

#include <string_view>
#include <vector>

#include "engine/ui/panel.h"

namespace Velmo::Engine {

class PanelStack {
public:
    void Add(Panel& panel);
    void Remove(Panel& panel);
    // Lowest first; equal orders keep the order they were added in.
    std::vector<Panel*> InDrawOrder() const;

    void SetWindowSize(float width, float height);
    void Update(double seconds);

    void PointerMove(float x, float y);
    void PointerDown(float x, float y, int button = kPrimaryButton);
    void PointerUp(float x, float y, int button = kPrimaryButton);
    void PointerExit();
    void Wheel(float dx, float dy);
    void KeyDown(Key key, KeyModifiers modifiers = {});
    void TextInput(std::string_view utf8);

private:
    Panel* TopmostAt(float x, float y);
    Panel* KeyPanel();
    void HoverPanel(Panel* panel);

    std::vector<Weak<Panel>> panels_;
    Weak<Panel> hovered_;
    Weak<Panel> pressed_;
    Weak<Panel> keys_;
};

}  // namespace Velmo::Engine
