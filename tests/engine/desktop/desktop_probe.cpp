// Tries the desktop layer against a real desktop, by hand:
//   engine_desktop_probe input [SECONDS]   opens a window and prints every event it receives
//   engine_desktop_probe frames [paced]    times 120 cleared and presented frames
//   engine_desktop_probe keyring [STEP [TIMEOUT]]  stores, reads and deletes a credential in the session
//   keyring engine_desktop_probe notify            shows a notification through the session's service

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/desktop/desktop_notifier.h"
#include "engine/desktop/secret_service_vault.h"
#include "engine/desktop/window.h"
#include "event_text.h"

namespace {

using namespace Velmo::Engine;

// Returns 1 only if the window can't be opened. Running out of time and receiving Quit both count
// as success.
int Input(double seconds) {
    auto opened = Window::Open({"Orvandel probe", {800, 600}, true});
    if (!opened.Ok()) {
        std::printf("open failed: %s\n", opened.Error().c_str());
        return 1;
    }
    // The first star unwraps the result and the second the pointer inside it, so the reference is
    // good only while opened is in scope.
    Window& window = **opened;
    std::printf("driver %s, renderer %s software=%d vsync=%d size %dx%d pixels %dx%d ratio %g\n",
                SDL_GetCurrentVideoDriver(), window.RendererName().c_str(), window.SoftwareRenderer(),
                window.VsyncRenderer(), window.Size().width, window.Size().height, window.PixelSize().width,
                window.PixelSize().height, window.PixelRatio());
    std::fflush(stdout);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // The half-second limit lets the loop look at the deadline again when no events come; a
        // run can therefore end up to about half a second late.
        if (!window.WaitForEvent(0.5)) continue;
        for (const auto& event : window.PollEvents()) {
            std::printf("%s\n", Velmo::Testing::Describe(event).c_str());
            if (std::holds_alternative<Quit>(event)) return 0;
        }
        // Flushed after each batch, so that the lines show up at once even when the output goes to
        // a pipe or a file.
        std::fflush(stdout);
        SDL_SetRenderDrawColor(window.Renderer(), 40, 40, 60, 255);
        SDL_RenderClear(window.Renderer());
        window.Present();
    }
    return 0;
}

// Measures wall time over the whole loop, including event polling, and reports the mean: 2000 ms
// in total would print as 16.67 ms a frame.
int Frames(bool paced) {
    auto opened = Window::Open({"Orvandel probe", {1600, 900}, paced});
    // The comma expression prints the message, drops printf's result and returns 1.
    if (!opened.Ok()) return std::printf("open failed: %s\n", opened.Error().c_str()), 1;
    Window& window = **opened;
    const auto start = std::chrono::steady_clock::now();
    constexpr int kFrames = 120;
    for (int i = 0; i < kFrames; ++i) {
        (void)window.PollEvents();
        // The red channel follows the frame number, so each frame differs from the one before; 0
        // to 119 fits in a Uint8.
        SDL_SetRenderDrawColor(window.Renderer(), Uint8(i), 40, 60, 255);
        SDL_RenderClear(window.Renderer());
        window.Present();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("renderer %s vsync=%d paced=%d: %.2f ms a frame over %d frames\n",
                window.RendererName().c_str(), window.VsyncRenderer(), paced, ms / kFrames, kFrames);
    return 0;
}

// STEP is "all" (store, read, delete, read) or one of "put", "get", "delete", so a second process can read
// what the first stored.
int Keyring(const std::string& step, double timeoutSeconds) {
    SecretServiceVault vault(timeoutSeconds);
    const std::string key = "probe-account";
    const std::string secret = "probe-secret-é";
    auto start = std::chrono::steady_clock::now();
    // Gives the milliseconds since the previous call and restarts the clock, so each step is timed
    // alone. It has to be called once after every vault call, or the next step's figure would
    // include this one.
    auto took = [&] {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        return ms;
    };
    // Gathers the outcome of all the steps: one failed call makes the exit code 1, but the later
    // steps still run.
    bool ok = true;
    auto put = [&] {
        const auto status = vault.Put(key, secret);
        ok = ok && status.Ok();
        std::printf("put: %s (%.1f ms)\n", status.Ok() ? "ok" : status.Error().c_str(), took());
    };
    auto get = [&] {
        const auto got = vault.Get(key);
        // Only a failed call clears ok. A read that succeeds but prints "none" or "differs" leaves
        // the exit code at 0, so those results have to be read from the output.
        ok = ok && got.Ok();
        std::printf("get: %s (%.1f ms)\n",
                    !got.Ok() ? got.Error().c_str()
                              : (!got->has_value() ? "none" : (**got == secret ? "matches" : "differs")),
                    took());
    };
    auto remove = [&] {
        const auto status = vault.Delete(key);
        ok = ok && status.Ok();
        std::printf("delete: %s (%.1f ms)\n", status.Ok() ? "ok" : status.Error().c_str(), took());
    };
    if (step == "all" || step == "put") put();
    if (step == "all" || step == "get") get();
    if (step == "all" || step == "delete") remove();
    // The second read follows the delete and is there to show "none".
    if (step == "all") get();
    return ok ? 0 : 1;
}

// Shows a notification that repeats every second for a little over two seconds, then cancels it.
int Notify() {
    DesktopNotifier notifier;
    const auto start = std::chrono::steady_clock::now();
    const auto permission = notifier.RequestPermission();
    std::printf("permission: %s (%.1f ms)\n", permission.Ok() ? "ok" : permission.Error().c_str(),
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    const DateTime begin = DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)));
    (void)notifier.Schedule(1, "Orvandel", "Sua energia está cheia.", begin, 1.0);
    // Time is fed in rather than waited for: 151 updates step from 0 to 2.5 s in sixtieths of a
    // second, so the showings due at 0, 1 and 2 s fall on frames 0, 60 and 120.
    for (int frame = 0; frame <= 150; ++frame) notifier.Update(begin.AddSeconds(frame / 60.0));
    (void)notifier.Cancel(1);
    // A refused permission doesn't stop the run; it only decides the exit code.
    return permission.Ok() ? 0 : 1;
}

}  // namespace

// Exit codes are 0 for success, 1 for a failed probe and 2 for an unknown or absent mode. Numbers
// go through atof, which reads text that isn't a number as 0.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "input") return Input(argc > 2 ? std::atof(argv[2]) : 30.0);
    if (mode == "frames") return Frames(argc > 2 && std::string(argv[2]) == "paced");
    if (mode == "keyring") return Keyring(argc > 2 ? argv[2] : "all", argc > 3 ? std::atof(argv[3]) : 5.0);
    if (mode == "notify") return Notify();
    std::fprintf(stderr,
                 "usage: engine_desktop_probe input [SECONDS] | frames [paced] | keyring [all|put|get|delete "
                 "[SECONDS]] | notify\n");
    return 2;
}
