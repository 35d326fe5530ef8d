#include "app/window_loop.h"

#include <csignal>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/ui/text_element.h"
#include "host_fixture.h"

namespace Velmo::App {
namespace {

// Asks the process to stop, as a terminal's kill would, once a few frames have run.
class StopAfterFrames : public Engine::Component {
public:
    StopAfterFrames(int frames, int& updates, bool& quitSeen)
        : frames_(frames), updates_(updates), quit_(quitSeen) {}
    void Update() override {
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
    auto window = Engine::Window::Open({.title = "Orvandel", .size = {320, 180}, .paceFrames = false});
    ASSERT_TRUE(window.Ok()) << window.Error();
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
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(quitSeen);
}

}  // namespace
}  // namespace Velmo::App
