#pragma once

// SIGINT and SIGTERM as a request to quit, so Ctrl+C in a terminal or a session's logout closes the game
// the same way as its window's close button, saving first.
//
// The handlers only set an atomic flag; Window::PollEvents turns it into a Quit event, and a loop without a
// window (the test driver) asks TakeQuitSignal itself. SDL has handlers of its own that post SDL_QUIT; it
// installs them only where a signal still has its default action, so installing ours first leaves ours in
// place, and installing ours after SDL's replaces them. Either way the signal ends as one Quit.

namespace Velmo::Engine {

// Idempotent; safe to call from any thread before or after SDL starts.
void InstallQuitSignalHandlers();

// True once for each burst of quit signals since the last call.
bool TakeQuitSignal();
// Whether a quit signal is waiting, without taking it.
bool QuitSignalPending();

}  // namespace Velmo::Engine
