#pragma once

// A window size as the player asks for it on the command line ("1280x720").

#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Engine {

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

// The largest side a window may ask for; larger textures fail on most renderers anyway.
inline constexpr int kMaxWindowSide = 16384;

// "WIDTHxHEIGHT" in decimal digits (an upper-case X is accepted too), each side 1..kMaxWindowSide.
// Anything else (signs, blanks, a missing side, a third part) is a failure.
Result<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace Velmo::Engine
