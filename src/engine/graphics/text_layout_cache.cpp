/*
 * Puts a cache between callers and TextLayout, keyed by text and style. Draw goes through
 * Rasterise, which reuses a stored texture or makes one on the canvas; Measure stores metrics
 * alone. Both share one entry per key, so a label that was measured first gains its pixels in
 * place when it is first drawn.
 */
#include "engine/graphics/text_layout_cache.h"

#include <cstring>

#include "engine/core/numbers.h"
#include "engine/graphics/canvas.h"

namespace Velmo::Engine {

namespace {

// What an entry without pixels is charged, so that a flood of measured-only labels is bounded too.
constexpr std::int64_t kEntryOverhead = 256;

// Appends the raw bytes, which are exact and of fixed length, so neighbouring fields cannot run
// together.
void AppendFloat(std::string& key, float value) {
    char bytes[sizeof(float)];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof bytes);
}

}  // namespace

TextLayoutCache::TextLayoutCache(Canvas& canvas, std::int64_t maxBytes, std::size_t maxEntries)
    : canvas_(canvas), entries_(maxBytes, maxEntries) {}

std::string TextLayoutCache::Key(std::string_view text, const TextStyle& style) {
    // Binary fields after the text, behind its length, so no text can pose as another's style.
    std::string key;
    // The fixed part takes 66 bytes: 15 floats, 4 flags, the colon and the zero. The rest is room
    // for the digits of the length.
    key.reserve(text.size() + style.family.size() + 80);
    key += std::to_string(text.size());
    key += ':';
    key += text;
    key += style.family;
    key += '\0';
    // The size goes in as it is set, so 14.05 and 14.1 both give 14 and share an entry. A missing
    // wrap width is written as -1; the has_value byte at the end tells it from a real -1.
    for (const float value :
         {style.SetSizePx(), static_cast<float>(style.weight), style.letterSpacingPx, style.color.r,
          style.color.g, style.color.b, style.color.a, style.wrapWidthPx.value_or(-1.0f),
          style.shadowOffsetXPx, style.shadowOffsetYPx, style.shadowBlurPx, style.shadowColor.r,
          style.shadowColor.g, style.shadowColor.b, style.shadowColor.a}) {
        AppendFloat(key, value);
    }
    key += static_cast<char>(style.italic);
    key += static_cast<char>(style.alignment);
    key += static_cast<char>(style.blanks);
    key += static_cast<char>(style.wrapWidthPx.has_value());
    return key;
}

TextMetrics TextLayoutCache::Measure(std::string_view text, const TextStyle& style) {
    const std::string key = Key(text, style);
    // An entry with pixels answers as well, since it carries the same metrics.
    if (const Entry* found = entries_.Find(key)) return found->metrics;
    const TextMetrics metrics = layout_.Measure(text, style);
    entries_.Insert(key, Entry{metrics, std::nullopt},
                    kEntryOverhead + static_cast<std::int64_t>(key.size()));
    return metrics;
}

TextTexture TextLayoutCache::Rasterise(std::string_view text, const TextStyle& style) {
    const std::string key = Key(text, style);
    Entry* entry = entries_.Find(key);
    if (entry && entry->raster) return *entry->raster;

    RasterisedText pixels = layout_.Rasterise(text, style);
    TextTexture raster;
    raster.offsetX = pixels.offsetX;
    raster.offsetY = pixels.offsetY;
    raster.metrics = pixels.metrics;
    if (!pixels.image.Empty()) {
        Result<Texture> texture = canvas_.CreateTexture(pixels.image);
        if (texture) raster.texture = *texture;
    }
    // Text without a texture adds 0 bytes here and is charged only for the entry and its key.
    const std::int64_t cost =
        kEntryOverhead + static_cast<std::int64_t>(key.size()) + raster.texture.ByteSize();
    // The label was only measured so far: its pixels are added and its cost raised to match.
    if (entry) {
        entry->raster = raster;
        entries_.SetCost(key, cost);
    } else {
        entries_.Insert(key, Entry{raster.metrics, raster}, cost);
    }
    return raster;
}

TextMetrics TextLayoutCache::Draw(std::string_view text, const TextStyle& style, float x, float y) {
    const TextTexture raster = Rasterise(text, style);
    if (raster.texture.Valid()) {
        // Rounds the position before adding the whole-pixel offset, so texels land on screen
        // pixels: x 10.6 with offset -2 gives 9.
        const float left = static_cast<float>(RoundToInt(x) + raster.offsetX);
        const float top = static_cast<float>(RoundToInt(y) + raster.offsetY);
        canvas_.DrawTexture(raster.texture, Rect{left, top, static_cast<float>(raster.texture.Width()),
                                                 static_cast<float>(raster.texture.Height())});
    }
    return raster.metrics;
}

}  // namespace Velmo::Engine
