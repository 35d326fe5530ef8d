/*
 * Checks a scripted random source that hands back queued values instead of drawing them. Ints and
 * floats wait in separate queues, filled by the constructor or the Queue calls and emptied from
 * the front. A draw that finds its queue empty, or takes a value that doesn't fit the requested
 * range, logs an error and returns the range's minimum.
 */
#include "engine/core/scripted_random.h"

#include <gtest/gtest.h>

#include "support/log_expectations.h"

namespace Velmo::Engine {
namespace {

TEST(ScriptedRandom, ReturnsQueuedValuesInOrderPerKind) {
    ScriptedRandom dice({6, 1});
    dice.QueueInts({3});
    dice.QueueFloats({0.25f, 1.5f, 1.0f});
    EXPECT_EQ(dice.Range(1, 7), 6);
    EXPECT_FLOAT_EQ(dice.Value(), 0.25f);
    EXPECT_EQ(dice.Range(1, 7), 1);
    EXPECT_FLOAT_EQ(dice.Range(1.0f, 2.0f), 1.5f);
    EXPECT_EQ(dice.IntsLeft(), 1u);
    EXPECT_EQ(dice.Range(3, 4), 3);
    EXPECT_FLOAT_EQ(dice.Value(), 1.0f);  // both ends are in range
    EXPECT_EQ(dice.IntsLeft(), 0u);
    EXPECT_EQ(dice.FloatsLeft(), 0u);
}

TEST(ScriptedRandom, RunningOutIsAnError) {
    ScriptedRandom dice;
    {
        Testing::ExpectLog error(LogLevel::Error, "No scripted int left");
        EXPECT_EQ(dice.Range(4, 9), 4);
    }
    {
        Testing::ExpectLog error(LogLevel::Error, "No scripted float left");
        EXPECT_EQ(dice.Range(-2.0f, 2.0f), -2.0f);
        EXPECT_EQ(dice.Value(), 0.0f);
        // Range and Value draw from the same float queue, so both misses count under one message.
        EXPECT_EQ(error.Count(), 2);
    }
}

TEST(ScriptedRandom, AValueOutsideTheRangeIsAnError) {
    ScriptedRandom dice({7, 3, 0}, {1.5f, -0.1f});
    {
        Testing::ExpectLog error(LogLevel::Error, "outside the range");
        EXPECT_EQ(dice.Range(1, 7), 1);  // the maximum is exclusive
        EXPECT_EQ(dice.Range(5, 5), 5);  // an empty range can only give its minimum
        // A rejected value is used up: 7, 3 and 0 each fail one int draw.
        EXPECT_EQ(dice.Range(1, 7), 1);
        EXPECT_EQ(dice.Value(), 0.0f);
        EXPECT_EQ(dice.Range(0.0f, 1.0f), 0.0f);
        EXPECT_EQ(error.Count(), 5);
    }
    ScriptedRandom empty({5});
    EXPECT_EQ(empty.Range(5, 5), 5);
}

}  // namespace
}  // namespace Velmo::Engine
