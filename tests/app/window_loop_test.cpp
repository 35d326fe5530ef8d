/*
 * Runs the app's window loop on a real Engine::Window and ends it by a SIGTERM that a scene
 * component raises from its own Update. RunInWindow holds the thread until the loop is over, so
 * each test sets up its host, game and window first and checks what the run left behind
 * afterwards.
 */
#include "app/window_loop.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/ui/text_element.h"
#include "host_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::App {
namespace {

// Asks the process to stop, as a terminal's kill would, once a few frames have run.
class StopAfterFrames : public Engine::Component {
public:
    StopAfterFrames(int frames, int& updates, bool& quitSeen)
        : frames_(frames), updates_(updates), quit_(quitSeen) {}
    void Update() override {
        // The raise returns only after the signal's handler has run, still inside this frame. With
        // no handler installed, SIGTERM would end the whole test process.
        if (++updates_ == frames_) std::raise(SIGTERM);
    }
    void OnApplicationQuit() override { quit_ = true; }

private:
    int frames_;
    int& updates_;
    bool& quit_;
};

TEST(WindowLoop, RunsFramesUntilASignalQuitsThroughTheAppPath) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Comes after the setenv above, as SDL reads the variable when video starts. The 0 there lets
    // a driver already set in the environment win.
    auto window = Engine::Window::Open({.title = "Orvandel", .size = {320, 180}, .paceFrames = false});
    ASSERT_TRUE(window.Ok()) << window.Error();
    // Declared outside the block because the component writes to both through references and the
    // checks below read them after the fixture is gone.
    int updates = 0;
    bool quitSeen = false;
    {
        Testing::HostFixture fixture({320, 180});
        fixture.host.MainPanel().Root().Add(std::make_unique<Engine::Label>("Orvandel"));
        fixture.host.LoadGame([&](AppHost& host) {
            host.GameScene().CreateObject("stopper").AddComponent<StopAfterFrames>(5, updates, quitSeen);
        });
        RunInWindow(fixture.host, **window);
        EXPECT_TRUE(fixture.host.HasQuit());
    }
    // The frame that raised the signal is the last to update; one more would make this 6.
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(quitSeen);
}

// Shows a new number every frame, so every frame paints and reaches the window, then stops the process.
class CountOnScreen : public Engine::Component {
public:
    CountOnScreen(Engine::Label& label, int frames) : label_(label), frames_(frames) {}
    void Update() override {
        label_.SetText(std::to_string(++updates_));
        if (updates_ == frames_) std::raise(SIGTERM);
    }

private:
    Engine::Label& label_;
    int frames_;
    int updates_ = 0;
};

TEST(WindowLoop, SaysOnlyOnceThatAFrameReachedTheWindow) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto window = Engine::Window::Open({.title = "Orvandel", .size = {320, 180}, .paceFrames = false});
    ASSERT_TRUE(window.Ok()) << window.Error();
    const Velmo::Testing::LogRecorder log;
    {
        Testing::HostFixture fixture({320, 180});
        // Starts at "0" and the component writes "1" to "5", so no frame repeats the text before
        // it.
        auto& label = fixture.host.MainPanel().Root().Add(std::make_unique<Engine::Label>("0"));
        fixture.host.LoadGame([&](AppHost& host) {
            host.GameScene().CreateObject("counter").AddComponent<CountOnScreen>(label, 5);
        });
        RunInWindow(fixture.host, **window);
    }
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(kFirstFrameLogLine)), 1);
}

}  // namespace
}  // namespace Velmo::App
