/*
 * Serves queued numbers where random ones are expected. Each draw pops the front of the queue for
 * its type and checks it against the range asked for, and Value() is a float draw from 0 to 1 that
 * shares the float queue. The two queues are independent, so the order between ints and floats is
 * not kept.
 */
#include "engine/core/scripted_random.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Velmo::Engine {

ScriptedRandom::ScriptedRandom(std::initializer_list<int> ints, std::initializer_list<float> floats)
    : ints_(ints), floats_(floats) {}

void ScriptedRandom::QueueInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }

void ScriptedRandom::QueueFloats(std::initializer_list<float> values) {
    floats_.insert(floats_.end(), values);
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (ints_.empty()) {
        Log::Error(
            fmt::format("[Random] No scripted int left for a range of {}..{}", minInclusive, maxExclusive));
        return minInclusive;
    }
    const int value = ints_.front();
    ints_.pop_front();
    // An empty range can only give its minimum.
    const bool inRange =
        maxExclusive <= minInclusive ? value == minInclusive : value >= minInclusive && value < maxExclusive;
    // The value is already popped, so a rejected one is used up: with 6 and 1 queued, Range(1, 6)
    // logs an error and returns 1, and the next call reads the queued 1.
    if (!inRange) {
        Log::Error(fmt::format("[Random] Scripted int {} is outside the range {}..{}", value, minInclusive,
                               maxExclusive));
        return minInclusive;
    }
    return value;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    if (floats_.empty()) {
        Log::Error(
            fmt::format("[Random] No scripted float left for a range of {}..{}", minInclusive, maxInclusive));
        return minInclusive;
    }
    const float value = floats_.front();
    floats_.pop_front();
    // Bounds given in reverse are accepted too, both ends included: Range(1.0f, 0.0f) takes a
    // queued 0.5. A NaN fails either test.
    const bool inRange = minInclusive <= maxInclusive ? value >= minInclusive && value <= maxInclusive
                                                      : value >= maxInclusive && value <= minInclusive;
    if (!inRange) {
        Log::Error(fmt::format("[Random] Scripted float {} is outside the range {}..{}", value, minInclusive,
                               maxInclusive));
        return minInclusive;
    }
    return value;
}

float ScriptedRandom::Value() { return Range(0.0f, 1.0f); }

}  // namespace Velmo::Engine
