#pragma once

// An RGBA colour with float channels in 0..1, the form every palette and style uses.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/record_fields.h"

namespace Velmo::Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    // Content and saves hold a colour as {"r":..,"g":..,"b":..,"a":..}, exact in single precision.
    static constexpr auto Fields() {
        return RecordFields(Field("r", &Color::r), Field("g", &Color::g), Field("b", &Color::b),
                            Field("a", &Color::a));
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color FromRgba8(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8,
                                     std::uint8_t a8 = 255) {
        return {static_cast<float>(r8) / 255.0f, static_cast<float>(g8) / 255.0f,
                static_cast<float>(b8) / 255.0f, static_cast<float>(a8) / 255.0f};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace Velmo::Engine
