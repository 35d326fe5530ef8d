/*
 * Checks how a sprite's drawn size is turned into the pixel size it is rasterised at. Raster sizes
 * move in coarse steps, so a sprite that grows slowly can keep its raster for many frames. The
 * tests hold this to three rules: never smaller than drawn on the long side, nearly the same
 * shape, and bounded or empty for extreme input.
 */
#include "engine/graphics/sprite_raster_size.h"

#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

TEST(SpriteRasterSize, CoversTheDrawnSizeWithinAStepAndKeepsItsShape) {
    for (const Vector2 drawn :
         {Vector2{1.0f, 1.0f}, Vector2{12.3f, 30.0f}, Vector2{50.0f, 50.0f}, Vector2{100.0f, 25.0f},
          Vector2{33.0f, 640.5f}, Vector2{1999.0f, 3.0f}, Vector2{777.7f, 512.0f}}) {
        const PixelSize raster = SpriteRasterSize(drawn);
        const float longDrawn = std::max(drawn.x, drawn.y);
        const float longRaster = static_cast<float>(std::max(raster.width, raster.height));
        EXPECT_GE(longRaster, longDrawn) << drawn.x << " x " << drawn.y;
        // A step may overshoot by about 19%, plus rounding: a long side of 30 gives 35.7, rounded
        // up to 36, so at most 37.
        EXPECT_LE(longRaster, std::ceil(longDrawn * 1.19f) + 1.0f) << drawn.x << " x " << drawn.y;
        const float aspectDrawn = drawn.x / drawn.y;
        const float aspectRaster = static_cast<float>(raster.width) / static_cast<float>(raster.height);
        // A pixel of rounding on a short side, or the aspect step of about 1%.
        const float slack = 1.0f / static_cast<float>(std::min(raster.width, raster.height)) + 0.012f;
        // Dividing the two aspects makes the tolerance relative, so 1999 x 3 and 50 x 50 are
        // judged on one scale.
        EXPECT_NEAR(aspectRaster / aspectDrawn, 1.0f, slack) << drawn.x << " x " << drawn.y;
    }
}

TEST(SpriteRasterSize, SteadyGrowthCrossesFewSteps) {
    // A pulse of 10% over a hundred frames.
    std::set<std::pair<int, int>> sizes;
    for (int frame = 0; frame <= 100; ++frame) {
        const float scale = 1.0f + 0.001f * static_cast<float>(frame);
        const PixelSize raster = SpriteRasterSize({200.0f * scale, 100.0f * scale});
        sizes.insert({raster.width, raster.height});
    }
    // Growing from 200 to 220 is less than one step, so at most one boundary is crossed and two
    // sizes appear.
    EXPECT_LE(sizes.size(), 2u);
    EXPECT_EQ(SpriteRasterSize({200.0f, 100.0f}), SpriteRasterSize({201.0f, 100.5f}));
}

TEST(SpriteRasterSize, DegenerateSizesGiveNothingAndHugeOnesAreBounded) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // A side of 0.2 counts as nothing, though 1 x 1 above is rasterised. NaN needs care because
    // each ordered comparison with it is false.
    for (const Vector2 drawn : {Vector2{0.0f, 10.0f}, Vector2{10.0f, 0.2f}, Vector2{-5.0f, 5.0f},
                                Vector2{nan, 4.0f}, Vector2{infinity, 4.0f}}) {
        EXPECT_EQ(SpriteRasterSize(drawn), (PixelSize{})) << drawn.x << " x " << drawn.y;
    }
    EXPECT_EQ(SpriteRasterSize({1e7f, 5e6f}), (PixelSize{kMaxSpriteRasterSide, kMaxSpriteRasterSide / 2}));
    // In proportion the short side would fall far below a pixel; it is held at 1 so the raster is
    // not empty.
    EXPECT_EQ(SpriteRasterSize({1e7f, 1.0f}), (PixelSize{kMaxSpriteRasterSide, 1}));
}

}  // namespace
}  // namespace Velmo::Engine
