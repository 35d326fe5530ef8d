#pragma once

// Play time as the save document holds it: seconds in a float32, where the live clocks count in double.
// Private to the player library.

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmo::Player::PlayTime {

// Seconds as the document stores them: a finite float32 of at least 0.
inline float StoredSeconds(double seconds) {
    if (!(seconds > 0.0)) return 0.0f;  // negative and NaN
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::min(seconds, kLargest));
}

// Seconds as read from a document: negative and non-finite count as 0.
inline double ReadSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

}  // namespace Velmo::Player::PlayTime
