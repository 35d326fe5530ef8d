/*
 * One atomic pointer decides where rolls come from: null selects the built-in generator, anything
 * else is a source owned by the caller. The built-in generator takes its own lock on each draw, so
 * threads can share it.
 */
#include "engine/core/random.h"

#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/core/entropy.h"
#include "engine/core/xoshiro.h"

namespace Velmo::Engine {

namespace {

class DefaultRandom final : public RandomSource {
public:
    DefaultRandom() : generator_(EntropySeed()) {}

    int Range(int minInclusive, int maxExclusive) override {
        std::lock_guard lock(mutex_);
        return generator_.Range(minInclusive, maxExclusive);
    }

    float Range(float minInclusive, float maxInclusive) override {
        // Value takes the lock itself. Holding mutex_ here as well would deadlock, as std::mutex
        // is not recursive.
        const float unit = Value();
        float value = minInclusive + (maxInclusive - minInclusive) * unit;
        // The span of two far-apart floats can overflow; the weighted form cannot.
        if (std::isinf(value)) value = minInclusive * (1.0f - unit) + maxInclusive * unit;
        // Rounding may step just past an end.
        const float low = std::fmin(minInclusive, maxInclusive);
        // Taking the lower and higher end allows reversed arguments: from 5 to 1 with unit 0.25
        // gives 4, inside 1..5.
        const float high = std::fmax(minInclusive, maxInclusive);
        return std::fmin(std::fmax(value, low), high);
    }

    float Value() override {
        std::lock_guard lock(mutex_);
        return generator_.UnitInclusive();
    }

    void Seed(std::uint64_t seed) {
        std::lock_guard lock(mutex_);
        generator_ = Xoshiro256(seed);
    }

private:
    std::mutex mutex_;
    Xoshiro256 generator_;
};

// Built on first use, so it is ready even when called during another file's static initialisation.
DefaultRandom& TheDefault() {
    static DefaultRandom source;
    return source;
}

std::atomic<RandomSource*>& Override() {
    static std::atomic<RandomSource*> source{nullptr};
    return source;
}

}  // namespace

RandomSource& GlobalRandom() {
    // Pairs with the release store in SetGlobalRandom, so a thread that sees a new source also
    // sees it fully constructed.
    RandomSource* source = Override().load(std::memory_order_acquire);
    return source != nullptr ? *source : TheDefault();
}

void SetGlobalRandom(RandomSource* source) { Override().store(source, std::memory_order_release); }

// Reaches the default source even while another is set; rolls from that other source are
// unaffected.
void SeedGlobalRandom(std::uint64_t seed) { TheDefault().Seed(seed); }

ScopedRandom::ScopedRandom(RandomSource& source) : previous_(Override().load(std::memory_order_acquire)) {
    SetGlobalRandom(&source);
}

// Nested scopes must end in reverse order, or an older pointer is put back over a newer one.
ScopedRandom::~ScopedRandom() { SetGlobalRandom(previous_); }

}  // namespace Velmo::Engine
