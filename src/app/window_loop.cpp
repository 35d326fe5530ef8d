#include "app/window_loop.h"

#include "app/frame_clock.h"
#include "engine/core/log.h"
#include "engine/desktop/clipboard.h"
#include "engine/graphics/canvas.h"

namespace Velmo::App {

namespace {

// How long an idle loop sleeps at most before running the next frame: a display refresh, so timers and
// animations that start on their own still move at full rate.
constexpr double kIdleFrameSeconds = 1.0 / 60.0;
// In the background nothing moves; waking four times a second is enough for due reminders.
constexpr double kBackgroundWaitSeconds = 0.25;

}  // namespace

void RunInWindow(AppHost& host, Engine::Window& window) {
    Engine::Canvas canvas(window.Renderer());
    host.AttachCanvas(&canvas);
    Engine::SdlClipboard clipboard;
    host.SetClipboard(&clipboard);
    RealFrameClock clock;
    bool presented = false;
    while (!host.HasQuit()) {
        for (Engine::InputEvent& event : window.PollEvents()) host.Queue(std::move(event));
        host.SetPixelRatio(window.PixelRatio());
        if (host.RunFrame(clock.NextFrame())) {
            window.Present();
            // The moment a player first sees the game; tools/bench times the start-up by this line.
            if (!presented) Engine::Log::Info(kFirstFrameLogLine);
            presented = true;
        } else {
            window.WaitForEvent(host.Paused() ? kBackgroundWaitSeconds : kIdleFrameSeconds);
        }
    }
    host.SetClipboard(nullptr);
    host.AttachCanvas(nullptr);
}

}  // namespace Velmo::App
