#pragma once

// The clock components read: real time since the first frame, the frame count and the last frame's length.
// It only moves when the frame loop is handed a frame time, so tests drive it with fixed steps.

#include <cmath>
#include <cstdint>

namespace Velmo::Engine {

class FrameTime {
public:
    // Seconds of real time summed over every frame so far; double, since a session runs for hours.
    double RealtimeSinceStart() const { return realtime_; }
    // Frames begun so far: 0 before the first frame, 1 during it.
    std::int64_t FrameCount() const { return frames_; }
    // Length of the current (or last) frame in seconds.
    double DeltaSeconds() const { return delta_; }

    // Starts a frame. A negative, infinite or NaN length counts as zero: the clock never runs back.
    void BeginFrame(double deltaSeconds) {
        delta_ = std::isfinite(deltaSeconds) && deltaSeconds > 0.0 ? deltaSeconds : 0.0;
        realtime_ += delta_;
        ++frames_;
    }

private:
    double realtime_ = 0.0;
    double delta_ = 0.0;
    std::int64_t frames_ = 0;
};

}  // namespace Velmo::Engine
