#pragma once

// How long each frame lasts. A window's frames follow real time; the test driver's follow a virtual clock
// of 60 frames a second that runs as fast as the machine allows, so a script that waits a minute takes a
// moment.
//
// While something outside the process is working for us (an HTTP request in flight), the virtual clock
// runs no faster than real time: a reply from a real server needs real time to arrive, and a time-out of
// ten virtual seconds must not pass in a tenth of a real one.

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/core/clock.h"
#include "engine/core/manual_clock.h"

namespace Velmo::App {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Waits as long as the clock demands, moves time on and returns the length of the frame to run.
    virtual double NextFrame() = 0;
};

// Real time between one frame and the next, as a window's loop measures it.
class RealFrameClock final : public FrameClock {
public:
    double NextFrame() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

// Real time as the virtual clock sees it, replaceable so a test can run it without sleeping.
struct RealTime {
    std::function<double()> now;        // monotonic seconds
    std::function<void(double)> sleep;  // sleeps that many seconds
    static RealTime System();
};

// Where a virtual clock's calendar starts: by default the system's present instant and zone.
struct CalendarStart {
    Engine::DateTime utc;
    std::int64_t localOffsetSeconds = 0;
    static CalendarStart Now();
};

// The driver's clock. It owns the ManualClock that is Clock::Current() for its lifetime, and moves it
// 1/60 s a frame, so everything that reads the time sees virtual time.
class VirtualFrameClock final : public FrameClock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // `mustKeepRealTime` is asked before each frame (the driver asks whether a request is in flight).
    explicit VirtualFrameClock(std::function<bool()> mustKeepRealTime, RealTime realTime = RealTime::System(),
                               CalendarStart start = CalendarStart::Now());

    double NextFrame() override;
    const Engine::ManualClock& Clock() const { return clock_; }

private:
    Engine::ManualClock clock_;
    Engine::ScopedClock current_;
    std::function<bool()> mustKeepRealTime_;
    RealTime real_;
    // Where real and virtual time were when pacing began; unset while the clock runs free.
    bool pacing_ = false;
    double realAnchor_ = 0.0;
    double virtualAnchor_ = 0.0;
};

}  // namespace Velmo::App
