#pragma once

// A clock that moves only when told to, for tests and for the test driver's virtual time. Advancing it
// moves the realtime and the UTC time together. Safe to read from other threads while it is moved.

#include <mutex>

#include "engine/core/clock.h"

namespace Velmo::Engine {

class ManualClock final : public Clock {
public:
    // Starts at realtime 0 on 2025-01-01T00:00:00Z, in UTC.
    ManualClock();
    // Starts at realtime 0 at the given instant, with the given local offset.
    explicit ManualClock(DateTime utcNow, std::int64_t localOffsetSeconds = 0);

    double RealtimeSeconds() const override;
    DateTime UtcNow() const override;
    std::int64_t LocalOffsetSeconds(DateTime utc) const override;

    // Moves both realtime and UTC forward (a negative amount is ignored: realtime never goes back).
    void Advance(double seconds);
    // Sets the calendar time alone, as when the player changes the system clock.
    void SetUtcNow(DateTime utc);
    void SetLocalOffsetSeconds(std::int64_t seconds);

private:
    // UTC is derived from the realtime elapsed since the last SetUtcNow, so many small steps (a frame is not
    // a whole number of ticks) add up without drifting.
    mutable std::mutex mutex_;
    double realtime_ = 0.0;
    double anchorRealtime_ = 0.0;
    DateTime anchorUtc_;
    std::int64_t offset_ = 0;
};

}  // namespace Velmo::Engine
