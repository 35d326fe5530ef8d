/*
 * Checks reading image sizes from headers and decoding PNG, JPEG and SVG to pixels, with failures
 * expected as error values. Inputs come from two sides: Encode writes real pictures through
 * SDL_image and reads the files back, while PngHeader and JpegHeader build bytes by hand that
 * state a size but carry no picture. The hand-built ones can claim sizes too costly to encode, and
 * the error they produce tells which check answered first.
 */
#include "engine/graphics/image_decoder.h"

#include <fstream>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/graphics/image_header.h"
#include "graphics_test_support.h"
#include "support/temp_folder.h"

namespace Velmo::Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kCircleSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
    R"(<circle cx="5" cy="5" r="4" fill="#c03030"/></svg>)";

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A real PNG or JPEG of a 6 x 4 image, left half red and right half green, written by SDL_image.
Bytes Encode(bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect left{0, 0, 3, 4};
    const SDL_Rect right{3, 0, 3, 4};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    const Testing::TempFolder folder;
    const std::string path = (folder / (jpeg ? "image.jpg" : "image.png")).string();
    const int saved = jpeg ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    EXPECT_EQ(saved, 0) << IMG_GetError();
    // The folder object lives until this value is built. A failed read becomes an empty vector,
    // which the calling test then sees as a decoding failure.
    return ReadFileBounded(path, 1 << 20).ValueOr({});
}

// A PNG signature and header chunk claiming the size, followed by nothing a decoder could use.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    // The chunk length of 13 counts what follows IHDR: two sizes of four bytes each and five
    // single bytes.
    Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t value : {width, height}) {
        // PNG numbers are big-endian: 640 is 0x280 and goes out as 00 00 02 80.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    // 8 bits per channel and colour type 6, which is RGBA, then three method bytes; the last four
    // zeros fill the place of the chunk's checksum.
    for (const std::uint8_t tail : {8, 6, 0, 0, 0, 0, 0, 0, 0}) bytes.push_back(tail);
    return bytes;
}

// Start of image, an APP0 segment, then a frame header of the size.
Bytes JpegHeader(std::uint16_t width, std::uint16_t height) {
    // The APP0 length of 6 counts its own two bytes and the four letters. The extra 0xFF is a fill
    // byte, allowed before a marker, so a reader must skip it to find 0xC2, a progressive frame.
    // That segment's length of 11 is two for itself, one for precision, four for the sizes and
    // four for the component data.
    Bytes bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F', 0xFF, 0xFF, 0xC2, 0x00, 0x0B, 0x08};
    // JPEG stores the height before the width, the reverse of PNG; 1080 is 0x438 and goes out as
    // 04 38.
    for (const std::uint16_t value : {height, width}) {
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    for (const std::uint8_t tail : {1, 1, 0x11, 0}) bytes.push_back(tail);
    return bytes;
}

TEST(ImageHeader, ReadsSizesWithoutDecoding) {
    const Result<ImageHeader> png = ReadImageHeader(PngHeader(640, 480));
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png->format, EncodedFormat::Png);
    EXPECT_EQ(png->width, 640);
    EXPECT_EQ(png->height, 480);
    const Result<ImageHeader> jpeg = ReadImageHeader(JpegHeader(1920, 1080));
    ASSERT_TRUE(jpeg.Ok()) << jpeg.Error();
    EXPECT_EQ(jpeg->format, EncodedFormat::Jpeg);
    EXPECT_EQ(jpeg->width, 1920);
    EXPECT_EQ(jpeg->height, 1080);

    const Bytes whole = PngHeader(4, 4);
    // Sixteen leading bytes plus four of width: the cut falls just before the height.
    const Bytes cut(whole.begin(), whole.begin() + 20);
    // 0x80000000 is one more than a signed 32-bit integer holds. FF D8 FF D9 ends the image
    // without a frame header, and the sequence after it stops halfway through a segment length.
    for (const Bytes& junk :
         {Bytes{}, AsBytes("GIF89a......"), AsBytes(kCircleSvg), PngHeader(0, 10), PngHeader(0x80000000u, 1),
          Bytes{0xFF, 0xD8, 0xFF, 0xD9}, Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00}, cut}) {
        EXPECT_FALSE(ReadImageHeader(junk).Ok());
    }
}

TEST(ImageDecoder, PngAndJpegDecodeToTheirPixels) {
    const Result<RgbaImage> png = DecodeImage(Encode(false), {});
    ASSERT_TRUE(png.Ok()) << png.Error();
    EXPECT_EQ(png->width, 6);
    EXPECT_EQ(png->height, 4);
    EXPECT_EQ(png->At(0, 0), (RgbaPixel{255, 0, 0, 255}));
    EXPECT_EQ(png->At(5, 3), (RgbaPixel{0, 255, 0, 255}));

    const Result<RgbaImage> jpeg = DecodeImage(Encode(true), {});
    ASSERT_TRUE(jpeg.Ok()) << jpeg.Error();
    EXPECT_EQ(jpeg->width, 6);
    // JPEG is lossy, so only the dominant channel is checked, in the outermost columns, away from
    // the colour change at x = 3.
    EXPECT_GT(jpeg->At(0, 1).r, 200);
    EXPECT_GT(jpeg->At(5, 1).g, 200);
}

TEST(ImageDecoder, BrokenImagesFailAsValues) {
    Bytes truncated = Encode(false);
    truncated.resize(truncated.size() / 2);
    Bytes scrambled = Encode(false);
    // The signature and header chunk take 33 bytes, so starting at 40 leaves the stated size
    // intact and the damage is met further on. XOR with a nonzero value changes each byte it
    // touches.
    for (std::size_t i = 40; i < scrambled.size(); i += 3) scrambled[i] ^= 0x5A;
    for (const Bytes& broken :
         {PngHeader(4, 4), truncated, scrambled, JpegHeader(8, 8), AsBytes("not an image")}) {
        const Result<RgbaImage> image = DecodeImage(broken, {});
        EXPECT_FALSE(image.Ok());
        EXPECT_FALSE(image.Error().empty());
    }
}

TEST(ImageDecoder, LimitsAreCheckedBeforeDecoding) {
    // Headers alone: decoding would fail differently, so these messages show nothing was decoded.
    EXPECT_EQ(DecodeImage(PngHeader(100000, 100000), {}).Error(), "the image has more pixels than allowed");
    // Only 50,000 pixels in all, yet refused: a single side that is too long is enough, and the
    // message is the same.
    EXPECT_EQ(DecodeImage(JpegHeader(5000, 10), {}).Error(), "the image has more pixels than allowed");
    // The encoded picture is 6 wide, one over this limit, while its height of 4 is well within.
    const ImageLimits small{.maxBytes = 1 << 20, .maxWidth = 5, .maxHeight = 100};
    EXPECT_EQ(DecodeImage(Encode(false), small).Error(), "the image has more pixels than allowed");
    const ImageLimits tiny{.maxBytes = 10};
    EXPECT_EQ(DecodeImage(Encode(false), tiny).Error(), "the image is larger than allowed");

    const Testing::TempFolder dir;
    const std::string path = (dir / "big.png").string();
    // The temporary stream closes at the end of this statement, so all 2048 bytes are on disk
    // before the decoder opens the file.
    std::ofstream(path, std::ios::binary) << std::string(2048, 'x');
    EXPECT_EQ(DecodeImageFile(path, {.maxBytes = 1024}).Error(), "the file is larger than allowed");
    EXPECT_FALSE(DecodeImageFile((dir / "missing.png").string(), {}).Ok());
}

TEST(ImageDecoder, SvgRendersAtTheSizeAsked) {
    for (const int size : {16, 64}) {
        const Result<RgbaImage> image = DecodeSvg(AsBytes(kCircleSvg), size, size);
        ASSERT_TRUE(image.Ok()) << image.Error();
        EXPECT_EQ(image->width, size);
        EXPECT_EQ(image->height, size);
        EXPECT_EQ(image->At(size / 2, size / 2), (RgbaPixel{0xc0, 0x30, 0x30, 255}));
        EXPECT_EQ(image->At(0, 0).a, 0);
        // The circle's edge at 10% of the side, crossed by the middle row: antialiased.
        const RgbaPixel edge = image->At(size / 10, size / 2);
        // The edge lies at 1.6 for size 16 and at 6.4 for size 64, inside pixels 1 and 6, so each
        // is partly covered.
        EXPECT_GT(edge.a, 0);
    }
    // Zero for both sides asks for the document's own size, here 10 by 10.
    const Result<RgbaImage> own = DecodeSvg(AsBytes(kCircleSvg), 0, 0);
    ASSERT_TRUE(own.Ok());
    EXPECT_EQ(own->width, 10);
    EXPECT_FALSE(DecodeSvg(AsBytes("<svg"), 8, 8).Ok());
    EXPECT_FALSE(DecodeSvg(AsBytes(kCircleSvg), 100000, 8).Ok());
}

}  // namespace
}  // namespace Velmo::Engine
