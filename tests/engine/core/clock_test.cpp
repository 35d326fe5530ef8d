/*
 * Checks the manual clock that tests steer, the system clock, and the switching of the current
 * clock between them. A manual clock keeps two times, a realtime count and a calendar time, which
 * move together on Advance but can be set apart. The current clock is shared by the whole process,
 * so the scope test ends by putting the system clock back.
 */
#include "engine/core/clock.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/manual_clock.h"

namespace Velmo::Engine {
namespace {

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromCivil({year, month, day, hour, minute, second}).value();
}

TEST(ManualClock, MovesOnlyWhenTold) {
    ManualClock clock(At(2024, 12, 31, 23, 0, 0), -3 * 3600);
    EXPECT_EQ(clock.RealtimeSeconds(), 0.0);
    EXPECT_EQ(clock.UtcNow(), At(2024, 12, 31, 23, 0, 0));
    EXPECT_EQ(clock.LocalOffsetSeconds(clock.UtcNow()), -3 * 3600);

    clock.Advance(3600.5);
    EXPECT_EQ(clock.RealtimeSeconds(), 3600.5);
    EXPECT_EQ(clock.UtcNow(), At(2025, 1, 1).AddSeconds(0.5));
    // A negative step is ignored, so realtime never runs backwards.
    clock.Advance(-10);
    EXPECT_EQ(clock.RealtimeSeconds(), 3600.5);

    // The calendar can jump either way while realtime carries on.
    clock.SetUtcNow(At(2020, 1, 1));
    clock.Advance(2);
    EXPECT_EQ(clock.UtcNow(), At(2020, 1, 1, 0, 0, 2));
    EXPECT_EQ(clock.RealtimeSeconds(), 3602.5);

    clock.SetLocalOffsetSeconds(5 * 3600 + 1800);
    EXPECT_EQ(clock.LocalOffsetSeconds(At(2020, 1, 1)), 5 * 3600 + 1800);
}

// An hour is 216,000 frames of 166,666.67 ticks. Rounding each frame to 166,667 would add a third
// of a tick every time, 7.2 ms in the end, far beyond the tolerance.
TEST(ManualClock, FramesDoNotDrift) {
    ManualClock clock(At(2025, 1, 1));
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) clock.Advance(1.0 / 60.0);
    EXPECT_NEAR(clock.UtcNow().SecondsSince(At(2025, 1, 1, 1, 0, 0)), 0.0, 1e-6);
}

TEST(Clock, ScopedClockReplacesAndRestoresTheCurrentOne) {
    Clock& system = Clock::Current();
    ManualClock outer;
    ManualClock inner(At(2030, 6, 1));
    {
        ScopedClock useOuter(outer);
        EXPECT_EQ(&Clock::Current(), &outer);
        EXPECT_EQ(Clock::Current().UtcNow(), At(2025, 1, 1));
        {
            ScopedClock useInner(inner);
            EXPECT_EQ(Clock::Current().UtcNow(), At(2030, 6, 1));
        }
        EXPECT_EQ(&Clock::Current(), &outer);
    }
    EXPECT_EQ(&Clock::Current(), &system);
    Clock::SetCurrent(&inner);
    EXPECT_EQ(&Clock::Current(), &inner);
    // Null brings back the system clock. Without this the current clock would still point at a
    // local that is about to be destroyed.
    Clock::SetCurrent(nullptr);
    EXPECT_EQ(&Clock::Current(), &system);
}

TEST(SystemClock, ReportsThePresent) {
    SystemClock clock;
    // The date the process runs on is after this code was written and before the year 9999.
    EXPECT_GT(clock.UtcNow(), At(2024, 1, 1));
    EXPECT_LT(clock.UtcNow(), At(9000, 1, 1));
    const double first = clock.RealtimeSeconds();
    EXPECT_GE(first, 0.0);
    // Two readings may be equal, so only going backwards is an error.
    EXPECT_GE(clock.RealtimeSeconds(), first);
    // Whole minutes east or west of UTC, within the zones that exist.
    const std::int64_t offset = clock.LocalOffsetSeconds(clock.UtcNow());
    EXPECT_EQ(offset % 60, 0);
    EXPECT_LE(offset, 14 * 3600);
    EXPECT_GE(offset, -12 * 3600);
}

}  // namespace
}  // namespace Velmo::Engine
