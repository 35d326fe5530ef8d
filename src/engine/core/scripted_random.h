#pragma once

// Loaded dice for tests: each call returns the next value queued for its kind, ints for integer ranges and
// floats for float ranges and Value(). Running out of values, or a value outside the range asked for,
// is a mistake in the test: it is logged as an error (which fails the test) and the range's minimum is
// returned.
//
//     ScriptedRandom dice;
//     dice.QueueInts({6, 1});
//     ScopedRandom loaded(dice);

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "engine/core/random.h"

namespace Velmo::Engine {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> ints, std::initializer_list<float> floats = {});

    void QueueInts(std::initializer_list<int> values);
    void QueueFloats(std::initializer_list<float> values);

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    float Value() override;

    std::size_t IntsLeft() const { return ints_.size(); }
    std::size_t FloatsLeft() const { return floats_.size(); }

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
};

}  // namespace Velmo::Engine
