/*
 * Finds the format and pixel size of a PNG or JPEG by looking at its bytes alone. ReadImageHeader
 * picks the format by signature and hands over to ReadPng, which reads fixed offsets, or ReadJpeg,
 * which walks the segments. Both finish in Sized, which turns the unsigned fields into an
 * ImageHeader with positive sides. The big-endian helpers do no bounds checks, so each caller
 * tests the length first.
 */
#include "engine/graphics/image_header.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Velmo::Engine {

namespace {

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 8) | std::uint32_t{bytes[at + 1]};
}

// The upper bound keeps the casts to int32 from turning negative, so a successful header has both
// sides from 1 to 2147483647.
Result<ImageHeader> Sized(EncodedFormat format, std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) {
        return Fail("the image header gives an impossible size");
    }
    return ImageHeader{format, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

Result<ImageHeader> ReadPng(std::span<const std::uint8_t> bytes) {
    // Signature, then the IHDR chunk: length, type, width, height.
    constexpr std::array<std::uint8_t, 4> ihdr{'I', 'H', 'D', 'R'};
    // The 8-byte signature and 4-byte chunk length put the type at 12, the width at 16 and the
    // height at 20, so 24 bytes cover all that is read.
    if (bytes.size() < 24 || !std::equal(ihdr.begin(), ihdr.end(), bytes.begin() + 12)) {
        return Fail("the PNG has no header chunk");
    }
    return Sized(EncodedFormat::Png, BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

// The range C0 to CF also holds three markers that are not frame headers: C4 defines Huffman
// tables, C8 is reserved and CC sets arithmetic coding.
bool IsFrameHeader(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

Result<ImageHeader> ReadJpeg(std::span<const std::uint8_t> bytes) {
    // Starts after the two-byte start-of-image marker that ReadImageHeader has already matched.
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF) return Fail("the JPEG's segments are broken");
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // From here at points past the marker, at the segment's length field if it has one.
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // segments without a length
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image or start of scan: no frame header came
        if (at + 2 > bytes.size()) break;
        const std::uint32_t length = BigEndian16(bytes, at);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return Fail("the JPEG's segments are broken");
        if (IsFrameHeader(marker)) {
            // Length, precision, height, width.
            if (at + 7 > bytes.size()) break;
            return Sized(EncodedFormat::Jpeg, BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 3));
        }
        // Lands on the next marker. A segment FF E0 00 10 at offset 2 has its length at 4; adding
        // 16 moves to 20. A length that runs past the end stops the loop, and the read fails.
        at += length;
    }
    return Fail("the JPEG has no frame header");
}

}  // namespace

Result<ImageHeader> ReadImageHeader(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 8> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= png.size() && std::equal(png.begin(), png.end(), bytes.begin()))
        return ReadPng(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ReadJpeg(bytes);
    return Fail("not a PNG or JPEG image");
}

}  // namespace Velmo::Engine
