#pragma once

// The game's frame loop in a real window: events in, one frame of the host, and a present only when the
// frame painted something. A frame that would show nothing new is not drawn; the loop then sleeps until
// the next event or the next frame's time, so an idle screen costs next to nothing. While the window is
// minimised the host stands still and the loop wakes only for events and due reminders.

#include "app/app_host.h"
#include "engine/desktop/window.h"

namespace Velmo::App {

// Logged once, as information, right after the first frame reaches the window.
inline constexpr const char* kFirstFrameLogLine = "[Window] first frame presented";

// Runs until the game quits (the window closed, SIGINT or SIGTERM). The window must be the one whose size
// the host was made for.
void RunInWindow(AppHost& host, Engine::Window& window);

}  // namespace Velmo::App
