/*
 * Rounds in the argument's own precision first and then passes the whole number to SaturatingCast,
 * which settles NaN and values outside int32. RoundToInt(3e9) therefore gives 2147483647.
 */
#include "engine/core/numbers.h"

#include <cmath>

namespace Velmo::Engine {

namespace {

template <typename Float>
Float RoundHalfEvenImpl(Float value) {
    if (!std::isfinite(value)) return value;
    const Float floor = std::floor(value);
    // Exact: the difference of a float and its floor is representable below 2^mantissa,
    // and above it every float is already whole.
    const Float fraction = value - floor;
    if (fraction > Float(0.5)) return floor + Float(1);
    if (fraction < Float(0.5)) return floor;
    // An exact tie goes to the even neighbour. For -2.5 the floor is -3 and fmod gives -1, so the
    // result is -2; comparing with 0 and not with 1 is what makes negative odd floors work.
    return std::fmod(floor, Float(2)) == Float(0) ? floor : floor + Float(1);
}

}  // namespace

float RoundHalfEven(float value) { return RoundHalfEvenImpl(value); }
double RoundHalfEven(double value) { return RoundHalfEvenImpl(value); }

std::int32_t RoundToInt(float value) { return SaturatingCast<std::int32_t>(RoundHalfEven(value)); }
std::int32_t RoundToInt(double value) { return SaturatingCast<std::int32_t>(RoundHalfEven(value)); }

std::int32_t CeilToInt(float value) { return SaturatingCast<std::int32_t>(std::ceil(value)); }
std::int32_t CeilToInt(double value) { return SaturatingCast<std::int32_t>(std::ceil(value)); }

std::int32_t FloorToInt(float value) { return SaturatingCast<std::int32_t>(std::floor(value)); }
std::int32_t FloorToInt(double value) { return SaturatingCast<std::int32_t>(std::floor(value)); }

float Clamp01(float value) {
    // The negated comparison is also true for NaN, which a plain value < 0 would let through.
    if (!(value >= 0.0f)) return 0.0f;
    return value > 1.0f ? 1.0f : value;
}

}  // namespace Velmo::Engine
