/*
 * Forwards each draw to the object's own generator, so two objects built from the same seed and
 * asked the same calls in the same order agree.
 */
#include "engine/core/standard_random.h"

#include "engine/core/entropy.h"

namespace Velmo::Engine {

StandardRandom::StandardRandom() : generator_(EntropySeed()) {}

StandardRandom::StandardRandom(std::uint64_t seed) : generator_(seed) {}

int StandardRandom::Next(int maxExclusive) { return generator_.Range(0, maxExclusive); }

int StandardRandom::Next(int min, int maxExclusive) { return generator_.Range(min, maxExclusive); }

double StandardRandom::NextDouble() { return generator_.UnitExclusive(); }

}  // namespace Velmo::Engine
