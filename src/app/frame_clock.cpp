/*
 * Supplies frame lengths from real or virtual time. The real clock measures the gap since its last
 * call; the virtual one hands out a fixed step and sleeps beforehand only while it must keep to
 * real time.
 */
#include "app/frame_clock.h"

#include <thread>

namespace Velmo::App {

double RealFrameClock::NextFrame() {
    const auto now = std::chrono::steady_clock::now();
    // The first call has no earlier frame to measure from and gives 0.
    const double seconds = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
    last_ = now;
    started_ = true;
    return seconds;
}

RealTime RealTime::System() {
    return {
        [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        },
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); },
    };
}

CalendarStart CalendarStart::Now() {
    const Engine::SystemClock system;
    const Engine::DateTime now = system.UtcNow();
    return {now, system.LocalOffsetSeconds(now)};
}

VirtualFrameClock::VirtualFrameClock(std::function<bool()> mustKeepRealTime, RealTime realTime,
                                     CalendarStart start)
    : clock_(start.utc, start.localOffsetSeconds),
      current_(clock_),
      mustKeepRealTime_(std::move(mustKeepRealTime)),
      real_(std::move(realTime)) {}

double VirtualFrameClock::NextFrame() {
    if (mustKeepRealTime_ && mustKeepRealTime_()) {
        // Anchor where pacing begins, so free-running frames before it owe nothing to real time.
        if (!pacing_) {
            pacing_ = true;
            realAnchor_ = real_.now();
            virtualAnchor_ = clock_.RealtimeSeconds();
        }
        // Due times count from the anchors, so lateness in one frame does not add up over the
        // next. With anchors of 100 s real and 5 s virtual, the frame that starts at 5.5 virtual
        // is due at about 100.517; if that has passed, there is no sleep.
        const double due = realAnchor_ + (clock_.RealtimeSeconds() + kFrameSeconds - virtualAnchor_);
        const double ahead = due - real_.now();
        if (ahead > 0.0) real_.sleep(ahead);
    } else {
        pacing_ = false;
    }
    clock_.Advance(kFrameSeconds);
    return kFrameSeconds;
}

}  // namespace Velmo::App
