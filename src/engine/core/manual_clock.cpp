/*
 * UTC is worked out on each call as an anchor instant plus the seconds counted since that anchor
 * was set. A single mutex guards the counter, the anchor and the offset.
 */
#include "engine/core/manual_clock.h"

namespace Velmo::Engine {

ManualClock::ManualClock() : ManualClock(DateTime::FromTicks(739'251 * DateTime::kTicksPerDay)) {}

ManualClock::ManualClock(DateTime utcNow, std::int64_t localOffsetSeconds)
    : anchorUtc_(utcNow), offset_(localOffsetSeconds) {}

double ManualClock::RealtimeSeconds() const {
    std::lock_guard lock(mutex_);
    return realtime_;
}

DateTime ManualClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return anchorUtc_.AddSeconds(realtime_ - anchorRealtime_);
}

std::int64_t ManualClock::LocalOffsetSeconds(DateTime) const {
    std::lock_guard lock(mutex_);
    return offset_;
}

void ManualClock::Advance(double seconds) {
    // Written as a negated comparison so that NaN is ignored too; added once, it would leave
    // realtime_ NaN for good.
    if (!(seconds > 0)) return;
    std::lock_guard lock(mutex_);
    realtime_ += seconds;
}

void ManualClock::SetUtcNow(DateTime utc) {
    std::lock_guard lock(mutex_);
    anchorUtc_ = utc;
    anchorRealtime_ = realtime_;
}

void ManualClock::SetLocalOffsetSeconds(std::int64_t seconds) {
    std::lock_guard lock(mutex_);
    offset_ = seconds;
}

}  // namespace Velmo::Engine
