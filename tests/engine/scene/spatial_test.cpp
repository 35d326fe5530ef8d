#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider_2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace Velmo::Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Transform, ComposesThroughTheHierarchyAndBack) {
    Scene scene;
    GameObject& board = scene.CreateObject("board");
    Transform& boardTransform = *board.AddComponent<Transform>(Vector3{10.0f, 0.0f, 0.0f});
    boardTransform.localRotation = 90.0f;
    boardTransform.localScale = {2.0f, 3.0f, 1.0f};
    // An object without a Transform in between does not break the chain.
    GameObject& group = scene.CreateObject("group", &board);
    GameObject& piece = scene.CreateObject("piece", &group);
    Transform& pieceTransform = *piece.AddComponent<Transform>(Vector3{1.0f, 1.0f, -1.0f});
    pieceTransform.localScale = {0.5f, 0.5f, 1.0f};

    // (1, 1) scaled to (2, 3), turned a quarter to (-3, 2), moved by (10, 0).
    ExpectNear(pieceTransform.WorldPosition(), {7.0f, 2.0f, -1.0f});
    EXPECT_FLOAT_EQ(pieceTransform.WorldRotation(), 90.0f);
    ExpectNear(pieceTransform.WorldScale(), {1.0f, 1.5f, 1.0f});

    const Vector3 world = pieceTransform.TransformPoint({0.5f, -2.0f, 0.0f});
    auto back = pieceTransform.InverseTransformPoint(world);
    ASSERT_TRUE(back.has_value());
    ExpectNear(*back, {0.5f, -2.0f, 0.0f});

    boardTransform.localScale.x = 0.0f;
    EXPECT_FALSE(pieceTransform.InverseTransformPoint(world).has_value());
}

TEST(Camera, ProjectsBetweenWorldAndViewport) {
    Scene scene;
    GameObject& object = scene.CreateObject("camera");
    object.AddComponent<Transform>(Vector3{2.0f, 1.0f, -10.0f});
    Camera& camera = *object.AddComponent<Camera>();
    camera.orthographicSize = 5.0f;

    const Vector2 centre = camera.WorldToViewport({2.0f, 1.0f, 0.0f}, 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(centre.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);
    const Vector2 corner = camera.WorldToViewport({2.0f + 10.0f, 6.0f, 0.0f}, 2.0f);
    EXPECT_FLOAT_EQ(corner.x, 1.0f);
    EXPECT_FLOAT_EQ(corner.y, 1.0f);
    // No sensible aspect: square.
    const Vector2 square = camera.WorldToViewport({7.0f, 6.0f, 0.0f}, 0.0f);
    EXPECT_FLOAT_EQ(square.x, 1.0f);
    EXPECT_FLOAT_EQ(square.y, 1.0f);
}

TEST(Collider2D, OverlapsInWorldSpace) {
    Scene scene;
    GameObject& card = scene.CreateObject("card");
    Transform& cardTransform = *card.AddComponent<Transform>(Vector3{4.0f, 0.0f, 0.0f});
    cardTransform.localRotation = 90.0f;
    Collider2D& box = *card.AddComponent<Collider2D>(Vector2{4.0f, 1.0f});

    // Turned a quarter, the 4 x 1 box stands upright around (4, 0).
    EXPECT_TRUE(box.OverlapPoint({4.0f, 1.9f}));
    EXPECT_FALSE(box.OverlapPoint({5.9f, 0.0f}));

    GameObject& coin = scene.CreateObject("coin");
    coin.AddComponent<Transform>(Vector3{4.0f, 1.0f, 0.0f});
    Collider2D& circle = *coin.AddComponent<Collider2D>(0.5f);
    EXPECT_TRUE(circle.OverlapPoint({4.3f, 1.3f}));
    EXPECT_FALSE(circle.OverlapPoint({4.4f, 1.4f}));

    const std::vector<std::string> layers{"Background", "Default", "Overlay"};
    EXPECT_EQ(SortingLayerRank(layers, "Overlay"), 2);
    EXPECT_EQ(SortingLayerRank(layers, "Missing"), 1);
}

TEST(AudioSource, QueuesRequestsForTheAudioLayer) {
    Scene scene;
    AudioSource& source = *scene.CreateObject("music").AddComponent<AudioSource>("audio/theme.ogg");
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.TakePlayRequest());
    EXPECT_TRUE(source.TakeStopRequest());
    EXPECT_FALSE(source.TakeStopRequest());

    for (std::size_t i = 0; i < AudioSource::kMaxQueuedOneShots + 2; ++i) {
        source.PlayOneShot("audio/click" + std::to_string(i) + ".ogg");
    }
    const auto shots = source.TakeOneShots();
    ASSERT_EQ(shots.size(), AudioSource::kMaxQueuedOneShots);
    EXPECT_EQ(shots.front().clip, "audio/click2.ogg");
    EXPECT_TRUE(source.TakeOneShots().empty());
}

}  // namespace
}  // namespace Velmo::Engine
