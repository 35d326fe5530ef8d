#pragma once

// The textures the world's sprites are drawn with, by asset path. A frame asks for every sprite, so the
// answer for a path comes from a map of its own, without building a cache key each time; the texture
// cache is asked only when a sprite needs a raster size it has not got (see sprite_raster_size.h).
//
// An image that cannot be loaded is said in the log once, and the path is skipped from then on.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/vector.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_cache.h"

namespace Velmo::Engine {

class SpriteTextures {
public:
    // The image's own size in pixels; nullopt when it cannot be loaded.
    std::optional<Vector2> NaturalSize(const std::string& path, TextureCache& cache);
    // The texture for drawing the image at `drawnPixels` on screen: an SVG rasterised at the step of that
    // size, PNG and JPEG as they are. Invalid when the image cannot be loaded or the size is empty.
    Texture For(const std::string& path, Vector2 drawnPixels, TextureCache& cache);

    // Call once a frame: paths not drawn for a while are forgotten, so a long run does not hold on to
    // every texture it ever drew. Failed paths are kept, so they stay quiet.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        bool svg = false;
        bool failed = false;
        std::optional<Vector2> natural;
        PixelSize rasterSize;  // zero for PNG and JPEG, which have one size
        Texture texture;
        std::uint64_t lastFrame = 0;
    };

    Entry& Touch(const std::string& path);
    void Failed(Entry& entry, const std::string& path, const std::string& why);
    // PNG and JPEG: the one texture, loaded on first use.
    const Texture& RasterTexture(Entry& entry, const std::string& path, TextureCache& cache);

    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace Velmo::Engine
