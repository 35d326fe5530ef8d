// Pictures held in memory under reserved names: what is refused before decoding, how the texture cache
// reads a name, and what happens once its holder is gone.

#include "engine/graphics/memory_image.h"

#include <gtest/gtest.h>

#include "engine/graphics/texture_cache.h"
#include "graphics_test_support.h"
#include "support/png_bytes.h"

namespace Velmo::Engine {
namespace {

constexpr ImageLimits kLimits{.maxBytes = 1024, .maxWidth = 2048, .maxHeight = 2048};

TEST(MemoryImage, IsRefusedByItsByteCountOrHeaderBeforeAnythingIsKept) {
    std::vector<std::uint8_t> heavy = Testing::TinyPng();
    // One byte over the limit. The zeros go after a picture that is valid by itself, so only the
    // byte count can be the reason for refusal.
    heavy.resize(1025, 0);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } refused[] = {
        {"too many bytes", heavy},
        {"too wide", Testing::PngHeaderOnly(2049, 16)},
        {"too high", Testing::PngHeaderOnly(16, 2049)},
        {"no picture", {'<', 's', 'v', 'g', '>'}},
        {"empty", {}},
    };
    for (const auto& c : refused) EXPECT_FALSE(MemoryImage::Create(c.bytes, kLimits).Ok()) << c.what;
    // The count is shared by the whole process, so this also relies on no other holder being alive
    // here.
    EXPECT_EQ(MemoryImage::Count(), 0u);

    // At the limits, a header is all it takes: decoding waits for the cache.
    Result<MemoryImage> edge = MemoryImage::Create(Testing::PngHeaderOnly(2048, 2048), kLimits);
    // Both sides equal the limit of 2048, which shows the limits are inclusive.
    ASSERT_TRUE(edge.Ok()) << edge.Error();
    EXPECT_EQ(edge->Width(), 2048);
    EXPECT_EQ(MemoryImage::Count(), 1u);
}

TEST(MemoryImage, TheCacheLoadsANameWhileItsHolderLivesAndNamesAreNeverReused) {
    auto canvas = Testing::MakeCanvas(8, 8);
    ASSERT_NE(canvas, nullptr);
    TextureCache cache(*canvas);
    std::string first;
    {
        Result<MemoryImage> image = MemoryImage::Create(Testing::TinyPng(), kLimits);
        ASSERT_TRUE(image.Ok()) << image.Error();
        first = image->Name();
        EXPECT_TRUE(MemoryImage::IsName(first));
        const Result<Texture> texture = cache.Load(first);
        ASSERT_TRUE(texture.Ok()) << texture.Error();
        EXPECT_EQ(texture->Width(), 2);

        // Moving hands over the name and the registration: the moved-from object must not release
        // the name when it is destroyed, and the lookup below has to keep working.
        MemoryImage moved = std::move(*image);
        EXPECT_EQ(moved.Name(), first);
        EXPECT_NE(MemoryImage::Find(first), nullptr);
    }
    EXPECT_EQ(MemoryImage::Find(first), nullptr);
    Result<MemoryImage> next = MemoryImage::Create(Testing::TinyPng(), kLimits);
    ASSERT_TRUE(next.Ok());
    // The first name is free by now, yet a new picture must get another one; otherwise a cache
    // still holding the old texture would show it for the new picture.
    EXPECT_NE(next->Name(), first);
    // A fresh cache is needed because the one above has already loaded this name and could answer
    // from its own entry.
    EXPECT_FALSE(TextureCache(*canvas).Load(first).Ok()) << "a released name reads as missing";
}

TEST(MemoryImage, ADecoderFailureIsAValue) {
    auto canvas = Testing::MakeCanvas(8, 8);
    ASSERT_NE(canvas, nullptr);
    TextureCache cache(*canvas);
    // Creation succeeds because the header is valid and within the limits; the missing pixel data
    // is noticed when the cache decodes it.
    Result<MemoryImage> broken = MemoryImage::Create(Testing::PngHeaderOnly(4, 4), kLimits);
    ASSERT_TRUE(broken.Ok());
    EXPECT_FALSE(cache.Load(broken->Name()).Ok());
}

}  // namespace
}  // namespace Velmo::Engine
