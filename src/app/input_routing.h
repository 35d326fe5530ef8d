#pragma once

// Hands the desktop's input to the panels: pointer, wheel, keys and text, in window pixels. The events
// about the app itself (pause, focus, resize, quit) are the host's to act on, and are not routed here.

#include <optional>

#include "engine/desktop/input_event.h"
#include "engine/ui/event.h"
#include "engine/ui/panel_stack.h"

namespace Velmo::App {

// The toolkit's key for a desktop key press, or nullopt for one the toolkit does not act on (a
// printable character other than the shortcut letters arrives as text input anyway).
std::optional<Engine::Key> ToolkitKey(const Engine::KeyDown& press);
int ToolkitButton(Engine::PointerButton button);

// True when the event was one for the panels.
bool RouteToPanels(const Engine::InputEvent& event, Engine::PanelStack& panels);

}  // namespace Velmo::App
