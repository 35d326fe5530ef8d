#pragma once

// Decodes images into pixels: SVG (our own content only) at the size asked for, and PNG or JPEG within
// limits the caller sets. Downloads are only ever PNG or JPEG, and they are checked against the limits
// from their header before any decoding, so a small file that claims to be huge costs nothing.
// Every failure is a value; nothing here crashes on a broken file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/graphics/rgba_image.h"

namespace Velmo::Engine {

struct ImageLimits {
    std::size_t maxBytes = std::size_t{8} * 1024 * 1024;
    std::int32_t maxWidth = 4096;
    std::int32_t maxHeight = 4096;
};

Result<RgbaImage> DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
// Checks the file's size before reading it.
Result<RgbaImage> DecodeImageFile(const std::string& path, const ImageLimits& limits);

// Renders the document into width × height, keeping its aspect ratio as its preserveAspectRatio says.
// A zero size takes the document's own.
Result<RgbaImage> DecodeSvg(std::span<const std::uint8_t> bytes, std::int32_t width, std::int32_t height);
Result<RgbaImage> DecodeSvgFile(const std::string& path, std::int32_t width, std::int32_t height);

// The whole file, or a failure when it is missing, unreadable or larger than maxBytes.
Result<std::vector<std::uint8_t>> ReadFileBounded(const std::string& path, std::size_t maxBytes);

}  // namespace Velmo::Engine
