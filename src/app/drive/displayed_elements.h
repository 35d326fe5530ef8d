#pragma once

// The elements the player can see, as the driver reports and finds them: every element of every panel
// that is displayed and visible (neither display: none nor visibility: hidden, itself or above), in tree
// order, the panels taken from the lowest up and each panel's content before its top layer. Later in the
// list is drawn later, so it is on top.

#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/geometry.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_stack.h"

namespace Velmo::App {

struct DisplayedElement {
    Engine::Element* element = nullptr;
    Engine::Panel* panel = nullptr;
};

// Lays every panel out first, so styles and boxes are those of now.
std::vector<DisplayedElement> ListDisplayedElements(Engine::PanelStack& panels);

// What an element shows as its text: a label's or button's text, a field's (bullets for a password), a
// toggle's label, a dropdown's choice; empty for the others.
std::string ShownText(Engine::Element& element);

// The element's box in window pixels, unrounded.
Engine::Rect WindowBound(const DisplayedElement& displayed);

}  // namespace Velmo::App
