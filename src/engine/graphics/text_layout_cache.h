#pragma once

// Measured and rasterised labels, kept by text and style so a frame draws cached textures. Rasterising is
// the expensive part (a couple hundred labels take about 20 ms), so it happens once per distinct label
// and only when the label is drawn; measuring alone keeps no pixels.
//
// Bounded by the bytes of its textures and by its count of entries, least recently used first out. A
// texture handed out stays valid after its entry is evicted: the holder's copy keeps it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/bounded_cache.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/texture.h"

namespace Velmo::Engine {

class Canvas;

struct TextTexture {
    Texture texture;  // invalid for text that shows nothing
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    TextMetrics metrics;
};

class TextLayoutCache {
public:
    // The labels of a dense page cover at most a third of the screen, about 11 MB of pixels at 3840 x 2160:
    // room for one such screenful and what is around it, not for every label of an hour's play.
    static constexpr std::int64_t kDefaultBytes = 16LL * 1024 * 1024;
    static constexpr std::size_t kDefaultEntries = 4096;

    explicit TextLayoutCache(Canvas& canvas, std::int64_t maxBytes = kDefaultBytes,
                             std::size_t maxEntries = kDefaultEntries);

    TextMetrics Measure(std::string_view text, const TextStyle& style);
    TextTexture Rasterise(std::string_view text, const TextStyle& style);
    // Draws the text with its layout's top-left at (x, y), snapped to whole pixels.
    TextMetrics Draw(std::string_view text, const TextStyle& style, float x, float y);

    std::size_t Size() const { return entries_.Size(); }
    std::int64_t Bytes() const { return entries_.TotalCost(); }

private:
    struct Entry {
        TextMetrics metrics;
        std::optional<TextTexture> raster;
    };
    static std::string Key(std::string_view text, const TextStyle& style);

    Canvas& canvas_;
    TextLayout layout_;
    BoundedCache<std::string, Entry> entries_;
};

}  // namespace Velmo::Engine
