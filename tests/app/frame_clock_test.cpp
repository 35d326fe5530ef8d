#include "app/frame_clock.h"

#include <gtest/gtest.h>

namespace Velmo::App {
namespace {

// Real time that only moves when slept through, so pacing is seen without waiting.
struct FakeRealTime {
    double now = 100.0;
    std::vector<double> sleeps;

    RealTime Hooks() {
        return {[this] { return now; },
                [this](double seconds) {
                    sleeps.push_back(seconds);
                    now += seconds;
                }};
    }
};

TEST(VirtualFrameClock, RunsFreeAndDrivesTheCurrentClock) {
    FakeRealTime real;
    {
        VirtualFrameClock clock([] { return false; }, real.Hooks());
        EXPECT_EQ(&Engine::Clock::Current(), &clock.Clock());
        const Engine::DateTime start = Engine::Clock::Current().UtcNow();
        for (int i = 0; i < 120; ++i) EXPECT_DOUBLE_EQ(clock.NextFrame(), 1.0 / 60.0);
        EXPECT_NEAR(Engine::Clock::Current().RealtimeSeconds(), 2.0, 1e-9);
        EXPECT_NEAR(Engine::Clock::Current().UtcNow().SecondsSince(start), 2.0, 1e-6);
        EXPECT_TRUE(real.sleeps.empty());
    }
    EXPECT_NE(dynamic_cast<Engine::SystemClock*>(&Engine::Clock::Current()), nullptr);
}

TEST(VirtualFrameClock, KeepsToRealTimeOnlyWhileAsked) {
    FakeRealTime real;
    bool inFlight = false;
    VirtualFrameClock clock([&inFlight] { return inFlight; }, real.Hooks());
    for (int i = 0; i < 30; ++i) clock.NextFrame();  // free: no real time passes
    EXPECT_DOUBLE_EQ(real.now, 100.0);

    inFlight = true;
    for (int i = 0; i < 60; ++i) clock.NextFrame();
    // A second of frames took a second of real time, frame by frame.
    EXPECT_NEAR(real.now, 101.0, 1e-9);
    EXPECT_EQ(real.sleeps.size(), 60u);

    // Real time spent elsewhere (a slow frame) is not slept again.
    real.now += 0.5;
    for (int i = 0; i < 30; ++i) clock.NextFrame();
    EXPECT_NEAR(real.now, 101.5, 1e-9);

    // Free again: the next request starts a new reckoning, owing nothing for the free frames.
    inFlight = false;
    for (int i = 0; i < 600; ++i) clock.NextFrame();
    inFlight = true;
    const double before = real.now;
    clock.NextFrame();
    EXPECT_NEAR(real.now - before, 1.0 / 60.0, 1e-9);
}

}  // namespace
}  // namespace Velmo::App
