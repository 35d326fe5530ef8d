#include "engine/core/xoshiro.h"

namespace Velmo::Engine {

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

Xoshiro256::Xoshiro256(std::uint64_t seed) {
    // splitmix64 never yields four zero words in a row, so the state is never all zero.
    for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t Xoshiro256::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint64_t Xoshiro256::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Values below 2^64 mod bound would make the low results more likely; draw again for those.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t x = Next();
        if (x >= threshold) return x % bound;
    }
}

int Xoshiro256::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Xoshiro256::UnitInclusive() {
    constexpr std::uint64_t kSteps = std::uint64_t{1} << 24;
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

double Xoshiro256::UnitExclusive() {
    return static_cast<double>(Next() >> 11) / static_cast<double>(std::uint64_t{1} << 53);
}

}  // namespace Velmo::Engine
