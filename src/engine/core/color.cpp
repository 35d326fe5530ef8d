/*
 * Reads hex colour text into a Color, checking the length and each digit before it builds any
 * channel.
 */
#include "engine/core/color.h"

namespace Velmo::Engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Checked once the '#' is gone, so the digits fit the array of eight.
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    int digits[8] = {};
    for (std::size_t i = 0; i < text.size(); ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    const auto channel = [&](std::size_t i) {
        // Times 17 repeats the digit: 8 becomes 136, the same as "88", and f becomes 255.
        if (text.size() == 3) return static_cast<std::uint8_t>(digits[i] * 17);
        return static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    };
    const std::uint8_t alpha = text.size() == 8 ? channel(3) : 255;
    return Color::FromRgba8(channel(0), channel(1), channel(2), alpha);
}

}  // namespace Velmo::Engine
