#pragma once

// A generator of one's own, for visual jitter and other chances the rules never see, so drawing from it
// does not move the global dice. Seeded from entropy unless given a seed. Not thread safe.

#include <cstdint>

#include "engine/core/xoshiro.h"

namespace Velmo::Engine {

class StandardRandom {
public:
    StandardRandom();
    explicit StandardRandom(std::uint64_t seed);

    // Uniform in 0..maxExclusive-1; 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // Uniform in min..maxExclusive-1; min when maxExclusive <= min.
    int Next(int min, int maxExclusive);
    // Uniform in [0, 1).
    double NextDouble();

private:
    Xoshiro256 generator_;
};

}  // namespace Velmo::Engine
