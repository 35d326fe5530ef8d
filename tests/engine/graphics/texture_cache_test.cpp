/*
 * Checks the cache that loads picture files as textures, keyed by path and requested size. The
 * fixture writes one good SVG and one broken PNG into a temporary folder, and each test builds its
 * own cache over the fixture's canvas. Load fills or refreshes an entry, Peek shows what is held,
 * and failed loads take up entries like successful ones.
 */
#include "engine/graphics/texture_cache.h"

#include <fstream>

#include <gtest/gtest.h>

#include "graphics_test_support.h"
#include "support/temp_folder.h"

namespace Velmo::Engine {
namespace {

class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // Without a width or height, only a viewBox, the picture has no pixel size of its own to
        // compete with the one asked for.
        std::ofstream(Path("gem.svg")) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">)"
                                       << R"(<rect width="4" height="4" fill="#3070e0"/></svg>)";
        // Binary mode matters: the signature contains line breaks that text mode may translate on
        // some platforms.
        std::ofstream(Path("broken.png"), std::ios::binary) << "\x89PNG\r\n\x1a\nnonsense";
    }
    std::string Path(const char* name) const { return (folder_ / name).string(); }

    std::unique_ptr<Canvas> canvas_ = Testing::MakeCanvas(8, 8);
    Testing::TempFolder folder_;
};

TEST_F(TextureCacheTest, SvgIsKeptPerSize) {
    TextureCache cache(*canvas_);
    const Result<Texture> small = cache.Load(Path("gem.svg"), {24, 24});
    const Result<Texture> large = cache.Load(Path("gem.svg"), {96, 96});
    ASSERT_TRUE(small.Ok()) << small.Error();
    ASSERT_TRUE(large.Ok()) << large.Error();
    EXPECT_EQ(small->Width(), 24);
    EXPECT_EQ(large->Width(), 96);
    EXPECT_EQ(cache.Load(Path("gem.svg"), {24, 24}).Value(), *small);
    EXPECT_EQ(cache.Size(), 2u);
    // 576 and 9216 pixels at four bytes each, 39168 in all; the repeated load added nothing.
    EXPECT_EQ(cache.Bytes(), (24 * 24 + 96 * 96) * 4);
}

TEST_F(TextureCacheTest, FailuresAreValuesAndRemembered) {
    TextureCache cache(*canvas_);
    for (const char* name : {"missing.svg", "missing.png", "broken.png"}) {
        const Result<Texture> texture = cache.Load(Path(name), {16, 16});
        EXPECT_FALSE(texture.Ok()) << name;
        ASSERT_NE(cache.Peek(Path(name), {16, 16}), nullptr);
        EXPECT_FALSE(cache.Peek(Path(name), {16, 16})->Ok());
    }
    EXPECT_EQ(cache.Size(), 3u);
}

TEST_F(TextureCacheTest, EvictsLeastRecentlyUsedPastItsBound) {
    // Room for two of the 16 x 16, 17 x 16 and 16 x 17 textures, not for a third.
    TextureCache cache(*canvas_, {}, (16 * 16 + 16 * 17) * 4, 100);
    const Texture first = cache.Load(Path("gem.svg"), {16, 16}).Value();
    const Texture second = cache.Load(Path("gem.svg"), {17, 16}).Value();
    EXPECT_EQ(cache.Load(Path("gem.svg"), {16, 16}).Value(), first) << "touched: now the most recent";
    // The bound is 2112 bytes, exactly 1024 + 1088. Another 1088 would make 3200, so the 17 x 16
    // entry goes and the total is back at 2112.
    cache.Load(Path("gem.svg"), {16, 17}).Value();
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Peek(Path("gem.svg"), {17, 16}), nullptr) << "the least recent went";
    EXPECT_NE(cache.Peek(Path("gem.svg"), {16, 16}), nullptr);
    EXPECT_TRUE(second.Valid()) << "its holder still has it";
}

}  // namespace
}  // namespace Velmo::Engine
