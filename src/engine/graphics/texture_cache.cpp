/*
 * Loads pictures as textures and remembers the outcome, good or bad. Load looks the key up, then
 * picks a decoder by the kind of path; each result passes through Keep, which uploads the pixels
 * and stores the texture or the error.
 */
#include "engine/graphics/texture_cache.h"

#include "engine/graphics/memory_image.h"
#include "engine/graphics/svg_size.h"

namespace Velmo::Engine {

namespace {

constexpr std::int64_t kFailureCost = 256;

}  // namespace

TextureCache::TextureCache(Canvas& canvas, ImageLimits fileLimits, std::int64_t maxBytes,
                           std::size_t maxEntries)
    : canvas_(canvas), fileLimits_(fileLimits), entries_(maxBytes, maxEntries) {}

// Gives keys such as "64x32:icon.svg"; with the size in front, nothing in a name can be taken for
// it.
std::string TextureCache::Key(const std::string& name, PixelSize size) {
    return std::to_string(size.width) + 'x' + std::to_string(size.height) + ':' + name;
}

// Failing to decode and failing to create the texture are both stored, at a small fixed cost as
// there are no pixels to count.
Result<Texture> TextureCache::Keep(const std::string& key, Result<RgbaImage> image) {
    if (!image) return entries_.Insert(key, Fail(image.Error()), kFailureCost);
    Result<Texture> texture = canvas_.CreateTexture(*image);
    const std::int64_t cost = texture ? texture->ByteSize() : kFailureCost;
    return entries_.Insert(key, std::move(texture), cost);
}

Result<Texture> TextureCache::Load(const std::string& path, PixelSize size) {
    const std::string key = Key(path, size);
    if (const Result<Texture>* found = entries_.Find(key)) return *found;
    if (MemoryImage::IsName(path)) {
        const MemoryImage::Stored* stored = MemoryImage::Find(path);
        if (stored == nullptr) return Keep(key, Fail("the picture is no longer held"));
        return Keep(key, DecodeImage(stored->bytes, stored->limits));
    }
    if (IsSvgPath(path)) return Keep(key, DecodeSvgFile(path, size.width, size.height));
    return Keep(key, DecodeImageFile(path, fileLimits_));
}

// Null means there is no entry; a result that is there may still hold a failure.
const Result<Texture>* TextureCache::Peek(const std::string& path, PixelSize size) {
    return entries_.Find(Key(path, size));
}

}  // namespace Velmo::Engine
