#pragma once

// The seeded generator of the mission rotation: a subtractive generator over a 55-entry table, written out
// step by step so that the same seed gives the same draws on every device and with every library. Its
// arithmetic wraps around as 32-bit two's complement does; that wrapping is part of the sequence.

#include <array>
#include <cstdint>

namespace Velmo::RPG {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // The next raw draw, 0..2147483646.
    std::int32_t NextRaw();
    // A draw in 0..n-1 for n >= 1: the raw draw scaled by n in double precision. n = 0 spends a draw and
    // gives 0; a negative n gives 0 without drawing.
    std::int32_t NextBelow(std::int32_t n);

private:
    std::array<std::int32_t, 56> table_{};  // entry 0 is never drawn from
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace Velmo::RPG
