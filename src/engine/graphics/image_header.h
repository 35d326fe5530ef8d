#pragma once

// The format and pixel size of an encoded image, read from its first bytes without decoding it, so that
// an image too large to hold is refused before a decoder allocates anything for it.

#include <cstdint>
#include <span>

#include "engine/core/result.h"

namespace Velmo::Engine {

enum class EncodedFormat : std::uint8_t { Png, Jpeg };

struct ImageHeader {
    EncodedFormat format = EncodedFormat::Png;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// PNG (its IHDR chunk) or baseline/progressive JPEG (its frame header). Anything else fails.
Result<ImageHeader> ReadImageHeader(std::span<const std::uint8_t> bytes);

}  // namespace Velmo::Engine
