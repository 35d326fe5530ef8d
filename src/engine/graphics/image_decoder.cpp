/*
 * Turns encoded images into RgbaImage pixels along two paths that share ReadFileBounded for files.
 * PNG and JPEG bytes pass a byte limit, then the header reader, then the pixel limits, and after
 * that reach SDL_image, whose surface FromSurface converts and copies. SVG bytes go through
 * librsvg, which draws into a Cairo surface that ImageFromCairo turns into pixels. The SDL and
 * librsvg objects are raw pointers released by hand, so an added early return has to free whatever
 * is held at that point.
 */
#include "engine/graphics/image_decoder.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include "engine/graphics/cairo_image.h"
#include "engine/graphics/image_header.h"

namespace Velmo::Engine {

namespace {

// Bounds both the size asked for and the size an SVG declares. At four bytes a pixel, the largest
// raster of 8192 by 8192 takes 256 MiB.
constexpr std::int32_t kMaxSvgSide = 8192;
constexpr std::size_t kMaxSvgBytes = std::size_t{16} * 1024 * 1024;

// Takes ownership of decoded and frees it right after the conversion, so the caller must not touch
// it again. RGBA32 means the bytes lie in memory as R, G, B, A whatever the machine's byte order,
// which is the layout RgbaImage holds.
Result<RgbaImage> FromSurface(SDL_Surface* decoded, const ImageHeader& header) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return Fail("the decoded image could not be converted");
    // The limits were checked against the header's size, so a decoder that yields another size has
    // bypassed them; the image is refused before the copy is allocated.
    if (rgba->w != header.width || rgba->h != header.height) {
        SDL_FreeSurface(rgba);
        return Fail("the decoded image does not match its header");
    }
    RgbaImage image = RgbaImage::Blank(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because a surface's pitch may include padding, while RgbaImage
    // rows are packed. A row 3 pixels wide copies 12 bytes even if the pitch is 16.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(
            image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

// The size on disk is compared before anything is allocated, and the read asks for exactly that
// many bytes, so the buffer stays within maxBytes even if the file grows in between. An empty file
// succeeds with an empty vector.
Result<std::vector<std::uint8_t>> ReadFileBounded(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Fail("the file is missing or unreadable");
    if (size > maxBytes) return Fail("the file is larger than allowed");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail("the file could not be opened");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that became shorter after it was measured, or a read that failed midway; a
    // partly filled buffer is not returned.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return Fail("the file could not be read whole");
    return bytes;
}

Result<RgbaImage> DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    if (bytes.size() > limits.maxBytes) return Fail("the image is larger than allowed");
    Result<ImageHeader> header = ReadImageHeader(bytes);
    if (!header) return Fail(header.Error());
    // Each side is compared on its own, and a side equal to its limit passes. With the default
    // limits 4096 by 4096 is accepted and 4097 by 1 is refused.
    if (header->width > limits.maxWidth || header->height > limits.maxHeight) {
        return Fail("the image has more pixels than allowed");
    }
    // SDL takes the length as an int, so a caller's larger maxBytes must not let the cast below
    // overflow.
    if (bytes.size() > 0x7fffffff) return Fail("the image is larger than allowed");
    // The stream reads straight from the caller's bytes without copying them, so they must stay
    // alive until it is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return Fail("the image could not be opened");
    // Only the decoder the header named: no other format gets a chance at bytes from outside.
    SDL_Surface* decoded =
        header->format == EncodedFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    // Closed here, before the result is tested, so that success and failure both release it; the
    // decoded surface does not depend on the stream.
    SDL_RWclose(stream);
    if (!decoded) return Fail("the image is damaged");
    return FromSurface(decoded, *header);
}

Result<RgbaImage> DecodeImageFile(const std::string& path, const ImageLimits& limits) {
    Result<std::vector<std::uint8_t>> bytes = ReadFileBounded(path, limits.maxBytes);
    if (!bytes) return Fail(bytes.Error());
    return DecodeImage(*bytes, limits);
}

Result<RgbaImage> DecodeSvg(std::span<const std::uint8_t> bytes, std::int32_t width, std::int32_t height) {
    // Zero passes this test on purpose, since it asks for the document's own size further down.
    if (width < 0 || height < 0 || width > kMaxSvgSide || height > kMaxSvgSide) {
        return Fail("the SVG size asked for is out of range");
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error);
    if (!handle) {
        if (error) g_error_free(error);
        return Fail("the SVG could not be parsed");
    }
    // One zero is enough to replace both sides. Asking for 200 by 0 from an SVG of 99.2 by 50
    // gives 100 by 50, not a width of 200.
    if (width == 0 || height == 0) {
        gdouble ownWidth = 0.0;
        gdouble ownHeight = 0.0;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &ownWidth, &ownHeight) || ownWidth < 1.0 ||
            ownHeight < 1.0 || ownWidth > kMaxSvgSide || ownHeight > kMaxSvgSide) {
            g_object_unref(handle);
            return Fail("the SVG has no usable size of its own");
        }
        // Rounding up keeps a fractional last column or row. It cannot pass kMaxSvgSide, because
        // the unrounded size was already held to that whole number.
        width = static_cast<std::int32_t>(std::ceil(ownWidth));
        height = static_cast<std::int32_t>(std::ceil(ownHeight));
    }
    const CairoSurfaceOwner surface(NewCairoSurface(width, height));
    bool rendered = false;
    {
        // The inner scope destroys the drawing context before the surface's pixels are read below.
        const CairoContextOwner cr(surface.Get());
        const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
        rendered = rsvg_handle_render_document(handle, cr.Get(), &viewport, &error);
    }
    // Rendering was the handle's last use, so releasing it before the result is tested covers both
    // outcomes.
    g_object_unref(handle);
    if (!rendered) {
        if (error) g_error_free(error);
        return Fail("the SVG could not be rendered");
    }
    return ImageFromCairo(surface.Get());
}

Result<RgbaImage> DecodeSvgFile(const std::string& path, std::int32_t width, std::int32_t height) {
    Result<std::vector<std::uint8_t>> bytes = ReadFileBounded(path, kMaxSvgBytes);
    if (!bytes) return Fail(bytes.Error());
    return DecodeSvg(*bytes, width, height);
}

}  // namespace Velmo::Engine
