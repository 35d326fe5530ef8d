#pragma once

// Pixels in memory: rows of straight (not premultiplied) RGBA bytes, top row first. Decoders, the text
// rasteriser and screenshots all produce this, and the canvas turns it into textures.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velmo::Engine {

struct RgbaPixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    constexpr bool operator==(const RgbaPixel&) const = default;
};

struct RgbaImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    static RgbaImage Blank(std::int32_t width, std::int32_t height) {
        return {width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                          4)};
    }
    bool Empty() const { return width <= 0 || height <= 0; }
    RgbaPixel At(std::int32_t x, std::int32_t y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    std::size_t ByteSize() const { return pixels.size(); }
};

}  // namespace Velmo::Engine
