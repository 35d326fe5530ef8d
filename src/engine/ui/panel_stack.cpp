/*
 * Holds a window's panels as weak handles and routes each input event to at most one of them.
 * Drawing order, updates and the pointer search share InDrawOrder, which skips ended panels and
 * sorts afresh on each call, so a changed sorting order counts at once. Between events, pressed_
 * ties the pointer to a panel until the release, hovered_ receives the wheel, and keys_ outlasts
 * the release to steer the keyboard.
 */
#include "engine/ui/panel_stack.h"

#include <algorithm>

#include "engine/scene/weak_handle.h"

namespace Velmo::Engine {
namespace {

bool Displayed(const Element& element) {
    const ComputedStyle& style = element.Style();
    return style.display != Display::None && style.visibility != Visibility::Hidden;
}

// Whether anything of the panel is on screen: a shown element in its content or on its top layer.
bool ShowsSomething(Panel& panel) {
    // Styles must be current before they are read. Only the layers and their direct children are
    // looked at, so a shown child counts even if everything inside it is hidden.
    panel.UpdateLayout();
    for (const Element* layer : {&panel.Root(), &panel.TopLayer()}) {
        if (!Displayed(*layer)) continue;
        for (const auto& child : layer->Children()) {
            if (Displayed(*child)) return true;
        }
    }
    return false;
}

}  // namespace

void PanelStack::Add(Panel& panel) {
    // Removing first prevents duplicates and moves a panel added again behind others of equal
    // order.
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
    // The sort must be stable, or panels of equal order could swap places between calls.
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
    // Exit is sent only when the hover really changes, not on each move within a panel.
    if (previous && previous != panel) previous->PointerExit();
    hovered_ = MakeWeak(panel);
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
        // A press on empty space has no target, so every panel loses its focus.
        if (panel != target) panel->Blur();
    }
    if (!target) return;
    pressed_ = MakeWeak(target);
    keys_ = pressed_;
    target->PointerDown(x, y, button);
}

void PanelStack::PointerUp(float x, float y, int button) {
    Panel* target = pressed_ ? pressed_.Get() : TopmostAt(x, y);
    // The hold ends before the event is delivered, so input sent by a release handler is searched
    // for anew.
    pressed_ = {};
    if (target) target->PointerUp(x, y, button);
}

void PanelStack::PointerExit() { HoverPanel(nullptr); }

void PanelStack::Wheel(float dx, float dy) {
    if (Panel* target = hovered_.Get()) target->Wheel(dx, dy);
}

Panel* PanelStack::KeyPanel() {
    // A panel whose screen has gone (its document hidden) keeps no keys, or they would reach no one.
    if (Panel* last = keys_.Get(); last && ShowsSomething(*last)) return last;
    const std::vector<Panel*> order = InDrawOrder();
    // The search runs from the top down: first a shown panel with a focus, then any shown panel.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->Focused() && ShowsSomething(**it)) return *it;
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (ShowsSomething(**it)) return *it;
    }
    // With nothing shown at all, the highest panel still gets the keys.
    return order.empty() ? nullptr : order.back();
}

void PanelStack::KeyDown(Key key, KeyModifiers modifiers) {
    if (Panel* target = KeyPanel()) target->KeyDown(key, modifiers);
}

void PanelStack::TextInput(std::string_view utf8) {
    if (Panel* target = KeyPanel()) target->TextInput(utf8);
}

}  // namespace Velmo::Engine
