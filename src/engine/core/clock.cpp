/*
 * Hands out the clock in use, which is an override held in one atomic pointer or, when that is
 * null, a shared system clock. ScopedClock swaps the override and puts back the one it found, so
 * nested scopes must end in reverse order.
 */
#include "engine/core/clock.h"

#include <atomic>
#include <cmath>
#include <ctime>

namespace Velmo::Engine {

namespace {

std::atomic<Clock*>& Override() {
    static std::atomic<Clock*> clock{nullptr};
    return clock;
}

// Built on first use, so its realtime seconds count from the first time Current falls back to it.
SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}

}  // namespace

Clock::~Clock() = default;

Clock& Clock::Current() {
    // Pairs with the release store in SetCurrent: a thread that sees the pointer also sees the
    // clock as it was built.
    Clock* clock = Override().load(std::memory_order_acquire);
    return clock != nullptr ? *clock : TheSystemClock();
}

void Clock::SetCurrent(Clock* clock) { Override().store(clock, std::memory_order_release); }

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealtimeSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromTicks(DateTime::kUnixEpochTicks + sinceEpoch.count());
}

// Flooring keeps instants before 1970 in the right second: -0.5 becomes -1, not 0. A failed
// conversion counts as UTC.
std::int64_t SystemClock::LocalOffsetSeconds(DateTime utc) const {
    // localtime_r keeps its result in our buffer and reads no locale, so this is safe on any thread.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(utc.UnixSeconds()));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

ScopedClock::ScopedClock(Clock& clock) : previous_(Override().load(std::memory_order_acquire)) {
    Clock::SetCurrent(&clock);
}

ScopedClock::~ScopedClock() { Clock::SetCurrent(previous_); }

}  // namespace Velmo::Engine
