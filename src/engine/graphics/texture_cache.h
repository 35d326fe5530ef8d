#pragma once

// Textures of images, kept by where they came from and the size they were made at: an SVG drawn at two
// sizes is two entries, each rasterised at exactly its device size. Bounded by bytes and entries, least
// recently used first out.
//
// A failure is remembered like a success, so a missing file is looked for once, not every frame.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/result.h"
#include "engine/graphics/bounded_cache.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image_decoder.h"
#include "engine/graphics/texture.h"

namespace Velmo::Engine {

class TextureCache {
public:
    // Four full-screen pictures at 3840 x 2160 (33 MB each); a session's art takes a fraction of it.
    static constexpr std::int64_t kDefaultBytes = 128LL * 1024 * 1024;
    static constexpr std::size_t kDefaultEntries = 1024;

    // fileLimits apply to the PNG and JPEG files Load reads.
    explicit TextureCache(Canvas& canvas, ImageLimits fileLimits = {}, std::int64_t maxBytes = kDefaultBytes,
                          std::size_t maxEntries = kDefaultEntries);

    // An asset file, or a picture held in memory under its reserved name (MemoryImage). SVG is rasterised
    // at the size given (zero: its own size); PNG and JPEG come at their own size, and the size only tells
    // entries apart.
    Result<Texture> Load(const std::string& path, PixelSize size = {});

    // The entry for the key, if it is there; never loads.
    const Result<Texture>* Peek(const std::string& path, PixelSize size = {});

    std::size_t Size() const { return entries_.Size(); }
    std::int64_t Bytes() const { return entries_.TotalCost(); }
    void Clear() { entries_.Clear(); }

private:
    static std::string Key(const std::string& name, PixelSize size);
    Result<Texture> Keep(const std::string& key, Result<RgbaImage> image);

    Canvas& canvas_;
    ImageLimits fileLimits_;
    BoundedCache<std::string, Result<Texture>> entries_;
};

}  // namespace Velmo::Engine
