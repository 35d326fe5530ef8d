#include "engine/graphics/world_projection.h"

#include <gtest/gtest.h>

#include "engine/scene/collider_2d.h"
#include "world_test_support.h"

namespace Velmo::Engine {
namespace {

class WorldProjectionTest : public Testing::WorldTest {};

TEST_F(WorldProjectionTest, ScreenToWorldUndoesWorldToScreenAndMatchesTheCamera) {
    TransformOf(cameraObject_).localPosition = {3.5f, -1.25f, -10.0f};
    camera_->orthographicSize = 3.0f;
    const Vector2 screen{1600.0f, 900.0f};
    for (const Vector3 world : {Vector3{3.5f, -1.25f, 0.0f}, Vector3{0.0f, 0.0f, 0.0f},
                                Vector3{-7.125f, 2.5f, 0.0f}, Vector3{12.0f, -4.0f, 0.0f}}) {
        const std::optional<Vector2> onScreen = WorldToScreen(*camera_, world, screen);
        ASSERT_TRUE(onScreen.has_value());
        const std::optional<Vector3> back = ScreenToWorld(*camera_, *onScreen, screen);
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(back->x, world.x, 1e-4f);
        EXPECT_NEAR(back->y, world.y, 1e-4f);
        EXPECT_EQ(back->z, 0.0f);

        // The camera's own viewport, with y turned to run down the screen.
        const Vector2 viewport = camera_->WorldToViewport(world, screen.x / screen.y);
        EXPECT_NEAR(onScreen->x, viewport.x * screen.x, 1e-2f);
        EXPECT_NEAR(onScreen->y, (1.0f - viewport.y) * screen.y, 1e-2f);

        // Window pixels at half the device pixels see the same place at half the coordinates.
        const std::optional<Vector2> inWindow = WorldToScreen(*camera_, world, screen * 0.5f);
        EXPECT_NEAR(inWindow->x * 2.0f, onScreen->x, 1e-2f);
        EXPECT_NEAR(inWindow->y * 2.0f, onScreen->y, 1e-2f);
    }
    EXPECT_FALSE(WorldToScreen(*camera_, {}, {0.0f, 900.0f}).has_value());
    camera_->orthographicSize = 0.0f;
    EXPECT_FALSE(ScreenToWorld(*camera_, {}, screen).has_value());
}

TEST_F(WorldProjectionTest, PointerOnADrawnSpriteHitsItsCollider) {
    GameObject& coin = AddSprite("coin", "red.svg", {-1.5f, 0.5f, 0.0f});
    const Collider2D& collider = *coin.AddComponent<Collider2D>(0.5f);
    TransformOf(cameraObject_).localPosition = {0.5f, 0.0f, -10.0f};
    const RgbaImage image = DrawAndShoot();
    const auto hits = [&](Vector2 pointer, Vector2 screen) {
        const std::optional<Vector3> world = ScreenToWorld(*camera_, pointer, screen);
        return world.has_value() && collider.OverlapPoint(world->XY());
    };

    // Every painted pixel's centre hits the coin; a pointer in window pixels at half the canvas's agrees.
    const PixelRect painted = Testing::Painted(image);
    ASSERT_EQ(painted, (PixelRect{75, 50, 50, 50}));
    const Vector2 window{kWidth / 2.0f, kHeight / 2.0f};
    for (const Vector2 pixel : {Vector2{100.5f, 75.5f}, Vector2{101.0f, 56.0f}, Vector2{123.0f, 75.0f}}) {
        EXPECT_EQ(image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), Testing::kRed);
        EXPECT_TRUE(hits(pixel, {kWidth, kHeight}));
        EXPECT_TRUE(hits(pixel * 0.5f, window));
    }
    // Outside the circle, though within the square it is drawn in.
    EXPECT_FALSE(hits({77.0f, 52.0f}, {kWidth, kHeight}));
    EXPECT_FALSE(hits({300.0f, 100.0f}, {kWidth, kHeight}));
}

}  // namespace
}  // namespace Velmo::Engine
