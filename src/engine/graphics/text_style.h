#pragma once

// How a piece of text looks, in device pixels. Everything here is part of a rasterised label's identity:
// two labels share pixels only when text and style are both equal.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/color.h"

namespace Velmo::Engine {

struct TextStyle {
    enum class Align : std::uint8_t { Left, Center, Right };
    // Keep: blanks and line breaks as written. Collapse: every run of white space is one space, and none
    // is left at either end (CSS's `normal` and `nowrap`).
    enum class Blanks : std::uint8_t { Keep, Collapse };

    // A fontconfig family ("Inter", "Vollkorn" for titles); DejaVu Sans is always behind it, so the
    // game's symbols (★ ⚔ ♥ →) render whatever the family lacks.
    std::string family = "Inter";
    float sizePx = 14.0f;
    int weight = 400;  // 100..900; bold is 700
    bool italic = false;
    float letterSpacingPx = 0.0f;
    Color color = Color::White();
    // Lines break at this width (between words, or inside a word too long for a line); none keeps each
    // paragraph on one line.
    std::optional<float> wrapWidthPx;
    Align alignment = Align::Left;
    Blanks blanks = Blanks::Keep;

    // A shadow under the text; a transparent colour means none.
    float shadowOffsetXPx = 0.0f;
    float shadowOffsetYPx = 0.0f;
    float shadowBlurPx = 0.0f;
    Color shadowColor = Color::Clear();

    bool HasShadow() const { return shadowColor.a > 0.0f; }
    // The size the text is set at: sizePx to the nearest quarter pixel (at least 1). Every size is a font
    // of its own to Pango, found through fontconfig at a cost of milliseconds, so a size animated frame by
    // frame must come back to the same few; a quarter pixel is finer than the eye follows.
    float SetSizePx() const {
        const float size = sizePx > 1.0f ? sizePx : 1.0f;  // NaN too
        return std::round(size * 4.0f) / 4.0f;
    }
    bool operator==(const TextStyle&) const = default;
};

// The size of laid-out text in device pixels: the logical box of its lines (the line height times the
// lines, and the widest line), and the first line's baseline from the top.
struct TextMetrics {
    float width = 0.0f;
    float height = 0.0f;
    float baseline = 0.0f;
    std::int32_t lineCount = 0;
    // Characters no font had a glyph for, drawn as boxes. Zero for every text the game shows.
    std::int32_t missingGlyphs = 0;
    constexpr bool operator==(const TextMetrics&) const = default;
};

}  // namespace Velmo::Engine
