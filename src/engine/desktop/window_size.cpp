/*
 * Reads a size by cutting the text at its first x or X and parsing each part as a bounded decimal
 * number, failing if either part is bad.
 */
#include "engine/desktop/window_size.h"

#include <optional>

namespace Velmo::Engine {
namespace {

// Digits only, held back before they can overflow.
std::optional<int> ParseSide(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        // value is at most 16384 before this step, so it reaches at most 163849, well inside an
        // int.
        value = value * 10 + (c - '0');
        if (value > kMaxWindowSide) return std::nullopt;
    }
    if (value < 1) return std::nullopt;
    return value;
}

}  // namespace

Result<WindowSize> ParseWindowSize(std::string_view text) {
    // "1x2x3" splits into "1" and "2x3", and ParseSide refuses the second at its x.
    const auto separator = text.find_first_of("xX");
    if (separator == std::string_view::npos) return Fail("window size: expected WIDTHxHEIGHT");
    const auto width = ParseSide(text.substr(0, separator));
    const auto height = ParseSide(text.substr(separator + 1));
    if (!width || !height) {
        return Fail("window size: each side must be a whole number from 1 to " +
                    std::to_string(kMaxWindowSide));
    }
    return WindowSize{*width, *height};
}

}  // namespace Velmo::Engine
