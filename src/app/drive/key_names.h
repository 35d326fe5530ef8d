#pragma once

// Key presses by name for the driver's `key` command: the desktop's keys (Enter, Escape, Tab, Backspace,
// Delete, Left, Right, Up, Down, Home, End), Space, or a single printable character, after any of the
// modifiers Ctrl+ and Shift+. Names are matched without regard to case ("enter", "ctrl+a").

#include <optional>
#include <string_view>

#include "engine/desktop/input_event.h"

namespace Velmo::App {

std::optional<Engine::KeyDown> ParseKeyName(std::string_view name);

}  // namespace Velmo::App
