#pragma once

// The one way the engine and the game learn the time, so a test can fix it. Realtime seconds drive
// animations and timers and never go backwards; UtcNow dates saves, cooldowns and rewards; the local
// offset places an instant on the player's wall clock.

#include <chrono>
#include <cstdint>

#include "engine/core/date_time.h"

namespace Velmo::Engine {

class Clock {
public:
    virtual ~Clock();

    // Monotonic seconds since the clock started.
    virtual double RealtimeSeconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    // Seconds east of UTC of the local zone at that instant.
    virtual std::int64_t LocalOffsetSeconds(DateTime utc) const = 0;

    // The clock in use; the system clock unless one was set.
    static Clock& Current();
    // nullptr goes back to the system clock. The clock must outlive its use.
    static void SetCurrent(Clock* clock);
};

// The real time: steady_clock, system_clock and the C library's zone rules (TZ and /etc/localtime).
class SystemClock final : public Clock {
public:
    SystemClock();

    double RealtimeSeconds() const override;
    DateTime UtcNow() const override;
    std::int64_t LocalOffsetSeconds(DateTime utc) const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// Makes a clock current for its lifetime and then restores the one before it.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

}  // namespace Velmo::Engine
