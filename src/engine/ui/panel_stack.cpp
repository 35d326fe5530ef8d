#include "engine/ui/panel_stack.h"

#include <algorithm>

namespace Velmo::Engine {

void PanelStack::Add(Panel& panel) {
    Remove(panel);
    panels_.emplace_back(&panel, panel.Token());
}

void PanelStack::Remove(Panel& panel) {
    std::erase_if(panels_, [&](const Weak<Panel>& p) { return !p || p.Get() == &panel; });
}

std::vector<Panel*> PanelStack::InDrawOrder() const {
    std::vector<Panel*> order;
    for (const Weak<Panel>& p : panels_) {
        if (Panel* panel = p.Get()) order.push_back(panel);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Panel* a, const Panel* b) { return a->SortingOrder() < b->SortingOrder(); });
    return order;
}

void PanelStack::SetWindowSize(float width, float height) {
    for (Panel* panel : InDrawOrder()) panel->SetWindowSize(width, height);
}

void PanelStack::Update(double seconds) {
    for (Panel* panel : InDrawOrder()) panel->Update(seconds);
}

Panel* PanelStack::TopmostAt(float x, float y) {
    const std::vector<Panel*> order = InDrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->TakesPointerAt(x, y)) return *it;
    }
    return nullptr;
}

void PanelStack::HoverPanel(Panel* panel) {
    Panel* previous = hovered_.Get();
    if (previous && previous != panel) previous->PointerExit();
    hovered_ = panel ? Weak<Panel>(panel, panel->Token()) : Weak<Panel>();
}

void PanelStack::PointerMove(float x, float y) {
    Panel* target = pressed_ ? pressed_.Get() : TopmostAt(x, y);
    HoverPanel(target);
    if (target) target->PointerMove(x, y);
}

void PanelStack::PointerDown(float x, float y, int button) {
    Panel* target = pressed_ ? pressed_.Get() : TopmostAt(x, y);
    HoverPanel(target);
    // A press elsewhere takes the keyboard from the other panels.
    for (Panel* panel : InDrawOrder()) {
        if (panel != target) panel->Blur();
    }
    if (!target) return;
    pressed_ = Weak<Panel>(target, target->Token());
    keys_ = pressed_;
    target->PointerDown(x, y, button);
}

void PanelStack::PointerUp(float x, float y, int button) {
    Panel* target = pressed_ ? pressed_.Get() : TopmostAt(x, y);
    pressed_ = {};
    if (target) target->PointerUp(x, y, button);
}

void PanelStack::PointerExit() { HoverPanel(nullptr); }

void PanelStack::Wheel(float dx, float dy) {
    if (Panel* target = hovered_.Get()) target->Wheel(dx, dy);
}

Panel* PanelStack::KeyPanel() {
    if (Panel* last = keys_.Get()) return last;
    const std::vector<Panel*> order = InDrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->Focused()) return *it;
    }
    return order.empty() ? nullptr : order.back();
}

void PanelStack::KeyDown(Key key, KeyModifiers modifiers) {
    if (Panel* target = KeyPanel()) target->KeyDown(key, modifiers);
}

void PanelStack::TextInput(std::string_view utf8) {
    if (Panel* target = KeyPanel()) target->TextInput(utf8);
}

}  // namespace Velmo::Engine
