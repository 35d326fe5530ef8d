#pragma once

// The one place where numbers are added without wrapping, converted without undefined behaviour and rounded.
// Every rule of the game goes through these, so a billion damage never turns negative and NaN never reaches
// an integer.

#include <concepts>
#include <cstdint>
#include <limits>

namespace Velmo::Engine {

// a + b, held at the type's bounds instead of wrapping.
template <std::signed_integral Int>
constexpr Int SaturatingAdd(Int a, Int b) {
    Int sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

// a * b, held at the type's bounds instead of wrapping.
template <std::signed_integral Int>
constexpr Int SaturatingMultiply(Int a, Int b) {
    Int product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

// Truncates toward zero; NaN gives 0 and values beyond the range give its bounds.
template <std::signed_integral Int, std::floating_point Float>
constexpr Int SaturatingCast(Float value) {
    if (value != value) return 0;  // NOLINT(misc-redundant-expression): NaN, and constexpr unlike isnan
    // The bounds as Float: max() + 1 is a power of two and so exactly representable.
    constexpr Float upper = static_cast<Float>(std::numeric_limits<Int>::max()) + Float(1);
    constexpr Float lower = static_cast<Float>(std::numeric_limits<Int>::min());
    if (value >= upper) return std::numeric_limits<Int>::max();
    if (value <= lower) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

// Widens or narrows an integer, held at the target's bounds.
template <std::signed_integral To, std::signed_integral From>
constexpr To SaturatingNarrow(From value) {
    if (value > static_cast<From>(std::numeric_limits<To>::max()) &&
        std::numeric_limits<From>::max() > std::numeric_limits<To>::max())
        return std::numeric_limits<To>::max();
    if (value < static_cast<From>(std::numeric_limits<To>::min()) &&
        std::numeric_limits<From>::min() < std::numeric_limits<To>::min())
        return std::numeric_limits<To>::min();
    return static_cast<To>(value);
}

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4), in the
// argument's own precision. NaN and infinities come back unchanged.
float RoundHalfEven(float value);
double RoundHalfEven(double value);

// RoundHalfEven, then SaturatingCast to int32: the engine's integer rounding.
std::int32_t RoundToInt(float value);
std::int32_t RoundToInt(double value);

// Smallest integer not below the value, saturated.
std::int32_t CeilToInt(float value);
std::int32_t CeilToInt(double value);

// Largest integer not above the value, saturated.
std::int32_t FloorToInt(float value);
std::int32_t FloorToInt(double value);

template <typename T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (high < value ? high : value);
}

// Clamps to low..high; NaN gives low.
float Clamp01(float value);

}  // namespace Velmo::Engine
