/*
 * Drives notification schedules with invented times, so that hours of waiting pass in a few calls.
 * Most tests use the in-memory notifier, whose Update moves due entries from the pending list to
 * the shown list, where they can be compared as short strings. Permission has to be granted before
 * anything is shown. The last test uses the desktop notifier against a message bus that doesn't
 * exist.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/desktop/desktop_notifier.h"
#include "engine/desktop/memory_notifier.h"

namespace Velmo::Engine {
namespace {

using testing::ElementsAre;

// A fixed start keeps the results independent of the real clock; At(5) is 12:00:05 on that day.
const DateTime kStart = *DateTime::FromCivil({2025, 3, 1, 12, 0, 0});

DateTime At(double seconds) { return kStart.AddSeconds(seconds); }

// "id@seconds-after-start" for each shown notification.
std::vector<std::string> ShownAt(const MemoryNotifier& notifier) {
    std::vector<std::string> lines;
    for (const auto& shown : notifier.Shown()) {
        // Rounded to whole seconds, so tiny errors in the time arithmetic don't show in the
        // strings.
        lines.push_back(std::to_string(shown.id) + "@" +
                        std::to_string(std::lround(shown.shownAt.SecondsSince(kStart))));
    }
    return lines;
}

class MemoryNotifierTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(notifier.RequestPermission().Ok()); }
    // Starts again from second 0 on each call, so a later call also feeds in times already passed.
    // Both ends are included.
    void RunUntil(double seconds, double step = 1.0) {
        for (double t = 0; t <= seconds; t += step) notifier.Update(At(t));
    }
    MemoryNotifier notifier;
};

TEST_F(MemoryNotifierTest, ShowsEachWhenDueInOrder) {
    ASSERT_TRUE(notifier.Schedule(2, "Energia cheia", "Volte à fenda", At(10), 0).Ok());
    ASSERT_TRUE(notifier.Schedule(1, "Baú", "Pronto", At(5), 0).Ok());
    RunUntil(4);
    EXPECT_TRUE(notifier.Shown().empty());
    RunUntil(20);
    EXPECT_THAT(ShownAt(notifier), ElementsAre("1@5", "2@10"));
    EXPECT_EQ(notifier.Shown()[1].title, "Energia cheia");
    EXPECT_EQ(notifier.Shown()[1].body, "Volte à fenda");
    EXPECT_EQ(notifier.Pending().Count(), 0u);
}

TEST_F(MemoryNotifierTest, SeveralDueInOneUpdateComeEarliestFirst) {
    ASSERT_TRUE(notifier.Schedule(1, "a", "", At(30), 0).Ok());
    ASSERT_TRUE(notifier.Schedule(2, "b", "", At(10), 0).Ok());
    notifier.Update(At(60));
    ASSERT_EQ(notifier.Shown().size(), 2u);
    // The order follows the due time, not the ID or the order of scheduling: entry 2, due at 10,
    // comes before entry 1, due at 30.
    EXPECT_EQ(notifier.Shown()[0].id, 2);
    EXPECT_EQ(notifier.Shown()[1].id, 1);
}

TEST_F(MemoryNotifierTest, RepeatsOnItsGridAndMissedRepeatsComeOnce) {
    ASSERT_TRUE(notifier.Schedule(3, "Diário", "", At(10), 60).Ok());
    RunUntil(130);
    EXPECT_THAT(ShownAt(notifier), ElementsAre("3@10", "3@70", "3@130"));
    // Asleep for ten periods: one notification on waking, then back on the grid.
    notifier.Update(At(745));
    notifier.Update(At(789));
    notifier.Update(At(790));
    // The grid is 10 plus multiples of 60. At 745 the showings from 190 to 730 have been missed
    // and come as one; the next is due at 790, not 60 seconds after waking, so the update at 789
    // shows nothing.
    EXPECT_THAT(ShownAt(notifier), ElementsAre("3@10", "3@70", "3@130", "3@745", "3@790"));
}

TEST_F(MemoryNotifierTest, CancelAndReplace) {
    ASSERT_TRUE(notifier.Schedule(1, "first", "", At(10), 5).Ok());
    ASSERT_TRUE(notifier.Schedule(2, "other", "", At(10), 0).Ok());
    ASSERT_TRUE(notifier.Schedule(1, "second", "", At(20), 0).Ok());  // replaces, repeat and all
    ASSERT_TRUE(notifier.Cancel(2).Ok());
    // Cancelling an ID that was never scheduled is a success, so callers needn't track what is
    // pending.
    EXPECT_TRUE(notifier.Cancel(99).Ok());
    RunUntil(60);
    ASSERT_EQ(notifier.Shown().size(), 1u);
    EXPECT_EQ(notifier.Shown()[0].title, "second");
    EXPECT_THAT(ShownAt(notifier), ElementsAre("1@20"));

    ASSERT_TRUE(notifier.Schedule(4, "repeating", "", At(61), 1).Ok());
    notifier.Update(At(62));
    ASSERT_TRUE(notifier.Cancel(4).Ok());
    notifier.Update(At(100));
    // Entry 4 was due at 61 and again at 62, but the single update at 62 shows it once; after the
    // cancel, 100 adds nothing.
    EXPECT_THAT(ShownAt(notifier), ElementsAre("1@20", "4@62"));
}

TEST_F(MemoryNotifierTest, RefusesBadIntervalsAndText) {
    // NaN needs its own case, since it compares false with everything and would slip past a plain
    // test for negative values.
    for (double repeat : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(notifier.Schedule(1, "t", "b", At(0), repeat).Ok()) << repeat;
    }
    EXPECT_FALSE(notifier.Schedule(1, "t\xff", "b", At(0), 0).Ok());
    // C3 opens a two-byte sequence that never ends, so the body is as invalid as the title with
    // its stray FF.
    EXPECT_FALSE(notifier.Schedule(1, "t", "b\xc3", At(0), 0).Ok());
    EXPECT_EQ(notifier.Pending().Count(), 0u);
}

TEST_F(MemoryNotifierTest, TinyIntervalsShowOncePerUpdateAndStillMoveOn) {
    // A billion periods fit into the one second between updates, so stepping through them one by
    // one would be far too slow. The next due time must also land after the current one, or the
    // second update at 0 would show the entry again.
    ASSERT_TRUE(notifier.Schedule(1, "fast", "", At(0), 1e-9).Ok());
    notifier.Update(At(0));
    notifier.Update(At(0));
    notifier.Update(At(1));
    EXPECT_THAT(ShownAt(notifier), ElementsAre("1@0", "1@1"));
}

TEST(MemoryNotifierPermissionTest, WithoutPermissionNothingIsShown) {
    MemoryNotifier notifier;
    notifier.SetPermissionAnswer(false);
    EXPECT_FALSE(notifier.RequestPermission().Ok());
    ASSERT_TRUE(notifier.Schedule(1, "t", "b", At(0), 0).Ok());
    notifier.Update(At(1));
    EXPECT_TRUE(notifier.Shown().empty());
    // An entry that comes due without permission is dropped, not kept for later.
    EXPECT_EQ(notifier.Pending().Count(), 0u);
}

TEST(DesktopNotifierTest, FailsQuicklyWithoutANotificationService) {
    // The address names a socket that doesn't exist, so connecting to the session bus fails
    // whatever desktop the test runs on.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvandel-test-bus", 1);
    DesktopNotifier notifier;
    const auto start = std::chrono::steady_clock::now();
    const auto permission = notifier.RequestPermission();
    ASSERT_TRUE(notifier.Schedule(1, "Energia cheia", "", At(0), 60).Ok());
    notifier.Update(At(0));
    EXPECT_TRUE(notifier.Cancel(1).Ok());
    // Covers the permission request, schedule, update and cancel together: without a service, none
    // of them may sit waiting for a reply.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    EXPECT_FALSE(permission.Ok());
    // rfind with a start of 0 can match only at the front, which makes this a prefix test.
    EXPECT_EQ(permission.Error().rfind("notifications: ", 0), 0u) << permission.Error();
}

}  // namespace
}  // namespace Velmo::Engine
