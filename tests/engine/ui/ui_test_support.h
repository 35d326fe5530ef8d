/*
 * Feeds a panel pointer, key and text input without a window. Centre works in world bounds and the
 * pointer helpers pass points on unchanged, so the two agree only at scale 1. After adding or
 * moving elements, call Layout before reading bounds or pressing at a point.
 */
#pragma once

// A panel at the reference size (scale 1) and pointer helpers for the toolkit's tests.

#include <string>
#include <vector>

#include "engine/ui/panel.h"

namespace Velmo::Engine::Testing {

inline Vector2 Centre(const Element& element) {
    const Rect bound = element.WorldBound();
    return {bound.x + bound.width * 0.5f, bound.y + bound.height * 0.5f};
}

struct UiFixture {
    Panel panel;

    Element& Root() { return panel.Root(); }
    void Layout() { panel.UpdateLayout(); }
    void MoveTo(Vector2 p) { panel.PointerMove(p.x, p.y); }
    void Press(Vector2 p) {
        panel.PointerMove(p.x, p.y);
        panel.PointerDown(p.x, p.y);
    }
    void Release(Vector2 p) { panel.PointerUp(p.x, p.y); }
    void ClickAt(Vector2 p) {
        Press(p);
        Release(p);
    }
    // Lays out first, since Centre needs current bounds; ClickAt and Press do not, so a point
    // given to them meets the last layout.
    void Click(const Element& element) {
        Layout();
        ClickAt(Centre(element));
    }
    void Type(std::string_view text) { panel.TextInput(text); }
    void Press(Key key, KeyModifiers modifiers = {}) { panel.KeyDown(key, modifiers); }
};

// A fixed-size box, absolutely placed, for geometry tests.
inline Element& Box(Element& parent, float x, float y, float w, float h, std::string name = {}) {
    return parent.Add(std::make_unique<Element>()).Name(std::move(name)).Absolute().Left(x).Top(y).Size(w, h);
}

}  // namespace Velmo::Engine::Testing
