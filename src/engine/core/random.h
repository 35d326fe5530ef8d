#pragma once

// The engine's global dice: combat rolls, loot picks and every other chance that matters to the rules go
// through GlobalRandom(), so a test can load the dice (ScriptedRandom) or the test driver can seed them.
// The game itself never seeds it. Visual jitter uses its own StandardRandom instead, so it cannot shift
// the rolls.

#include <cstdint>

namespace Velmo::Engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform in minInclusive..maxExclusive-1; maxExclusive <= minInclusive gives minInclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform in minInclusive..maxInclusive, both ends included, in single precision.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // Uniform in 0..1, both ends included.
    virtual float Value() = 0;
};

// The source in use: the default one, seeded from entropy, unless another was set.
RandomSource& GlobalRandom();
// nullptr goes back to the default source. The source must outlive its use.
void SetGlobalRandom(RandomSource* source);
// Restarts the default source from a fixed seed, so a run can be repeated.
void SeedGlobalRandom(std::uint64_t seed);

// Makes a source the global one for its lifetime and then restores the one before it.
class ScopedRandom {
public:
    explicit ScopedRandom(RandomSource& source);
    ~ScopedRandom();
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

private:
    RandomSource* previous_;
};

}  // namespace Velmo::Engine
