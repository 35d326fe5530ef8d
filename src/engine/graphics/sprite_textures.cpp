/*
 * Hands out sprite textures by path, keeping one Entry per path with its load state, size and last
 * frame of use. NaturalSize and For both go through Touch, which creates the entry and stamps it
 * with the current frame; EndFrame advances that frame and drops idle entries. A failure is
 * recorded in the entry, so later calls return early without trying to load again.
 */
#include "engine/graphics/sprite_textures.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite_raster_size.h"
#include "engine/graphics/svg_size.h"

namespace Velmo::Engine {

namespace {

// About ten seconds at 60 frames a second.
constexpr std::uint64_t kForgetAfterFrames = 600;

}  // namespace

// The returned reference survives later insertions into the unordered_map, but not the erasing in
// EndFrame.
SpriteTextures::Entry& SpriteTextures::Touch(const std::string& path) {
    auto found = entries_.find(path);
    if (found == entries_.end()) {
        found = entries_.emplace(path, Entry{}).first;
        found->second.svg = IsSvgPath(path);
    }
    found->second.lastFrame = frame_;
    return found->second;
}

// The flag is not reset anywhere and EndFrame keeps failed entries, so a path that failed once
// stays undrawn for the life of this object.
void SpriteTextures::Failed(Entry& entry, const std::string& path, const std::string& why) {
    entry.failed = true;
    entry.texture = {};
    Log::Warning("[Graphics] The sprite " + path + " is not drawn: " + why);
}

const Texture& SpriteTextures::RasterTexture(Entry& entry, const std::string& path, TextureCache& cache) {
    if (!entry.texture.Valid() && !entry.failed) {
        Result<Texture> loaded = cache.Load(path);
        if (loaded) {
            entry.texture = *loaded;
            entry.natural =
                Vector2{static_cast<float>(loaded->Width()), static_cast<float>(loaded->Height())};
        } else {
            Failed(entry, path, loaded.Error());
        }
    }
    return entry.texture;
}

std::optional<Vector2> SpriteTextures::NaturalSize(const std::string& path, TextureCache& cache) {
    Entry& entry = Touch(path);
    if (entry.failed) return std::nullopt;
    if (entry.natural) return entry.natural;
    if (!entry.svg) {
        // A PNG or JPEG gets its size from the loaded texture, so asking for the size already
        // loads it. On failure natural stays empty and is returned as nullopt.
        RasterTexture(entry, path, cache);
        return entry.natural;
    }
    Result<Vector2> size = ReadSvgFileSize(path);
    if (!size) {
        Failed(entry, path, size.Error());
        return std::nullopt;
    }
    entry.natural = *size;
    return entry.natural;
}

Texture SpriteTextures::For(const std::string& path, Vector2 drawnPixels, TextureCache& cache) {
    Entry& entry = Touch(path);
    if (entry.failed) return {};
    if (!entry.svg) return RasterTexture(entry, path, cache);
    const PixelSize raster = SpriteRasterSize(drawnPixels);
    // An empty size is not a failure: the entry keeps its texture and can be drawn again later.
    if (raster.width <= 0 || raster.height <= 0) return {};
    // Nearby sizes share a raster. Squares drawn at 100 and 105 pixels both step to 108 and reuse
    // the texture, while 110 steps to 128 and loads another.
    if (raster == entry.rasterSize && entry.texture.Valid()) return entry.texture;
    Result<Texture> loaded = cache.Load(path, raster);
    if (!loaded) {
        Failed(entry, path, loaded.Error());
        return {};
    }
    entry.rasterSize = raster;
    entry.texture = *loaded;
    return entry.texture;
}

void SpriteTextures::EndFrame() {
    ++frame_;
    // The sweep runs on every 600th frame, and an entry must have been idle for more than 600. One
    // last used in frame 100 survives the sweep at 600, since 700 is not below 600, and goes at
    // 1200.
    if (frame_ % kForgetAfterFrames != 0) return;
    std::erase_if(entries_, [this](const auto& item) {
        return !item.second.failed && item.second.lastFrame + kForgetAfterFrames < frame_;
    });
}

}  // namespace Velmo::Engine
