#pragma once

// xoshiro256**: a small, fast generator with 256 bits of state and good statistical quality, the engine's
// source of pseudo-random bits. Not for secrets. Its mappings to ranges are uniform, without modulo bias.

#include <cstdint>

namespace Velmo::Engine {

class Xoshiro256 {
public:
    // The 64-bit seed is spread over the state with splitmix64, so nearby seeds give unrelated streams.
    explicit Xoshiro256(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in 0..bound-1; 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound);
    // Uniform in min..maxExclusive-1; min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Uniform over the 2^24 + 1 floats k / 2^24, so both 0 and 1 come up.
    float UnitInclusive();
    // Uniform over the 2^53 doubles k / 2^53 in [0, 1).
    double UnitExclusive();

private:
    std::uint64_t state_[4] = {};
};

}  // namespace Velmo::Engine
