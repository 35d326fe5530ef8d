/*
 * Checks the world renderer by drawing small scenes offscreen and comparing the pixels read back,
 * the draw counters, the texture cache and the logged warnings with values worked out by hand.
 * Most tests add sprites through the fixture, draw with the fixture's renderer, and then look at
 * single pixels or at the rectangle of pixels that differ from the background. World y points up
 * and pixel y points down, so a larger world y means a smaller row. Renderer, scene and cache are
 * shared by the draws of one test, which lets several tests check what is kept from one frame to
 * the next. The last test uses a real SDL window with its own canvas and cache, and saves a
 * picture.
 */
#include "engine/graphics/world_renderer.h"

#include <functional>

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/log_expectations.h"
#include "world_test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::Describe;
using Testing::kBlue;
using Testing::kGreen;
using Testing::kRed;
using Testing::kSky;
using Testing::kWhite;
using Testing::Near;
using Testing::Painted;

// The empty subclass only gives these tests their own suite name. GoogleTest builds a new fixture
// for each test, so scene, cache and renderer start fresh and the tests don't depend on their
// order.
class WorldRendererTest : public Testing::WorldTest {};

TEST_F(WorldRendererTest, SpriteLandsWhereItsWorldPositionProjects) {
    AddSprite("gem", "red.svg", {1.0f, 0.5f, 0.0f});
    const WorldDrawStats stats = Draw();
    EXPECT_TRUE(stats.hadCamera);
    EXPECT_EQ(stats.drawn, 1);
    const RgbaImage image = Testing::Shot(*canvas_);

    // One unit is 50 pixels; (1, 0.5) is 50 right of and 25 above the centre (200, 100).
    EXPECT_EQ(Painted(image), (PixelRect{225, 50, 50, 50}));
    EXPECT_EQ(image.At(225, 50), kRed);
    // The far corner counts inclusively: 225 + 50 - 1 = 274 across and 50 + 50 - 1 = 99 down.
    // Together with the near corner this pins the square exactly, without a blended rim.
    EXPECT_EQ(image.At(274, 99), kRed);
    EXPECT_EQ(image.At(10, 10), kSky) << "cleared to the camera's background";
}

TEST_F(WorldRendererTest, ASteadyWorldNeedsNoNewFrame) {
    Engine::GameObject& gem = AddSprite("gem", "red.svg", {1.0f, 0.5f, 0.0f});
    // A renderer that has drawn nothing has no earlier frame to compare with, so it must ask for
    // one even though the scene hasn't changed since it was set up.
    EXPECT_TRUE(renderer_.NeedsDraw(*canvas_, scene_)) << "nothing drawn yet";
    Draw();
    EXPECT_FALSE(renderer_.NeedsDraw(*canvas_, scene_));

    // The changes pile up: each one is applied on top of those before it, and each must differ
    // from the state last drawn. Hiding the gem comes last because changes to a hidden sprite
    // would not alter the picture.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"moved", [&] { TransformOf(gem).localPosition.x += 0.1f; }},
        {"tinted", [&] { SpriteOf(gem).tint.a = 0.5f; }},
        {"flipped", [&] { SpriteOf(gem).flipX = true; }},
        {"new picture", [&] { SpriteOf(gem).sprite = Path("blue.svg"); }},
        {"camera moved", [&] { TransformOf(cameraObject_).localPosition.y += 1.0f; }},
        {"another sprite",
         [&] {
             AddSprite("second", "red.svg", {-1.0f, 0.0f, 0.0f});
         }},
        {"hidden", [&] { gem.SetActive(false); }},
    };
    // The draw inside the loop resets the comparison. Without it, the first change would keep
    // NeedsDraw true and the later entries would pass whatever they did.
    for (const auto& c : changes) {
        c.apply();
        EXPECT_TRUE(renderer_.NeedsDraw(*canvas_, scene_)) << c.change;
        Draw();
        EXPECT_FALSE(renderer_.NeedsDraw(*canvas_, scene_)) << c.change;
    }
}

TEST_F(WorldRendererTest, LayersOrderAndNearnessDecideOverlap) {
    struct Case {
        const char* name;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        // Whether a, the red sprite and the one created first, must cover b where the two overlap.
        bool aOnTop;
    };
    // The rules are tried in falling rank: layer, then order within the layer, then z, then age.
    // The second case sets them against each other: b has the higher order (50 against 0) and the
    // nearer z (-5 against 0), yet loses because its layer comes earlier in the list.
    const Case cases[] = {
        {"a later layer wins over order", "Front", 0, 0.0f, "Default", 50, 0.0f, true},
        {"an earlier layer loses", "Default", 0, 0.0f, "Background", 50, -5.0f, true},
        {"order within a layer", "Default", 5, 0.0f, "Default", 1, 0.0f, true},
        {"a smaller z is nearer", "Default", 0, -1.0f, "Default", 0, 0.0f, true},
        {"an unknown layer counts as Default", "Nowhere", 1, 0.0f, "Default", 0, 0.0f, true},
        {"a full tie goes to the later object", "Default", 3, 0.0f, "Default", 3, 0.0f, false},
    };
    // The list runs from back to front, so a sprite on "Front" covers one on "Default", and
    // "Default" covers "Background".
    const std::vector<std::string> layers = {"Background", "Default", "Front"};
    WorldDrawOptions options;
    options.sortingLayers = layers;
    for (const Case& c : cases) {
        // Both squares are 50 pixels wide. Sprite a covers columns 175 to 224; b sits 0.2 units,
        // or 10 pixels, further right and covers 185 to 234. Column 205 therefore lies in both and
        // column 180 in a alone.
        GameObject& a = AddSprite("a", "red.svg", {0.0f, 0.0f, c.zA});
        GameObject& b = AddSprite("b", "blue.svg", {0.2f, 0.0f, c.zB});
        SpriteOf(a).sortingLayer = c.layerA;
        SpriteOf(a).sortingOrder = c.orderA;
        SpriteOf(b).sortingLayer = c.layerB;
        SpriteOf(b).sortingOrder = c.orderB;

        const RgbaImage image = DrawAndShoot(options);
        EXPECT_EQ(image.At(205, 100), c.aOnTop ? kRed : kBlue) << c.name;
        EXPECT_EQ(image.At(180, 100), kRed) << c.name << ": only a is there";
        // Both objects go before the next case, which puts its own pair in the same place. The
        // references a and b must not be used after this.
        scene_.Destroy(a);
        scene_.Destroy(b);
    }
}

TEST_F(WorldRendererTest, ParentsCarryPositionAndScaleToChildren) {
    GameObject& board = scene_.CreateObject("board");
    // The position is the board's own and isn't touched by its scale. The scale of 2 applies to
    // what hangs below it: the child's offset as well as its size.
    Transform& boardTransform = *board.AddComponent<Transform>(Vector3{-2.0f, 0.0f, 0.0f});
    boardTransform.localScale = {2.0f, 2.0f, 1.0f};
    AddSprite("piece", "red.svg", {0.5f, 0.0f, 0.0f}, &board);
    // Without a Transform of its own an object sits at its parent's origin, at its parent's scale.
    GameObject& marker = scene_.CreateObject("marker", &board);
    // An explicit size replaces the one taken from the image, but the parent's scale still
    // multiplies it: 0.25 * 2 = 0.5 units, or 25 pixels.
    marker.AddComponent<SpriteRenderer>(Path("blue.svg"))->size = Vector2{0.25f, 0.25f};

    const RgbaImage image = DrawAndShoot();
    // The piece: at (-2 + 2 * 0.5, 0) = (-1, 0), two units a side: 100 pixels around (150, 100).
    EXPECT_EQ(image.At(101, 51), kRed);
    // The samples sit a pixel or two inside and outside the expected edges at 50, 150 and 200, so
    // a wrong scale or offset of a few pixels shows up.
    EXPECT_EQ(image.At(198, 148), kRed);
    EXPECT_EQ(image.At(150, 48), kSky);
    EXPECT_EQ(image.At(202, 100), kSky);
    // The marker: at (-2, 0), half a unit a side: 25 pixels around (100, 100), over the piece's left edge.
    EXPECT_EQ(image.At(90, 100), kBlue);
    EXPECT_EQ(image.At(110, 95), kBlue);
    EXPECT_EQ(image.At(85, 100), kSky);
    // The rectangle spans both sprites. The marker's left edge falls at 100 - 12.5 = 87.5, so 88
    // is its first painted column; the piece ends at column 199, which makes 112 columns.
    EXPECT_EQ(Painted(image), (PixelRect{88, 50, 112, 100}));
}

TEST_F(WorldRendererTest, QuarterTurnSwapsTheDrawnExtent) {
    Write("bar.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50">)"
                     R"(<rect width="200" height="50" fill="#ffffff"/></svg>)");
    GameObject& bar = AddSprite("bar", "bar.svg", {});
    struct Case {
        float rotation;
        int width;
        int height;
    };
    // Two units by half a unit: 100 x 25 pixels lying, 25 x 100 standing.
    for (const Case c : {Case{0.0f, 100, 25}, Case{90.0f, 25, 100}, Case{-90.0f, 25, 100},
                         Case{180.0f, 100, 25}, Case{450.0f, 25, 100}}) {
        // Rotation is in degrees and may go past a full turn: 450 is 360 + 90 and must look the
        // same as 90.
        TransformOf(bar).localRotation = c.rotation;
        const PixelRect painted = Painted(DrawAndShoot());
        // Painted counts a pixel as soon as it differs from the background at all, so a blended
        // edge can widen the rectangle slightly. The tolerance allows for that and is still far
        // smaller than the gap between 25 and 100.
        EXPECT_NEAR(painted.width, c.width, 2) << c.rotation;
        EXPECT_NEAR(painted.height, c.height, 2) << c.rotation;
        // The middle is worked out from the painted rectangle. A sprite turning about a corner
        // would keep its extent but move its middle away from (200, 100).
        EXPECT_NEAR(painted.x + painted.width * 0.5, 200.0, 1.5)
            << c.rotation << ": it turns about its centre";
        EXPECT_NEAR(painted.y + painted.height * 0.5, 100.0, 1.5) << c.rotation;
    }
}

TEST_F(WorldRendererTest, FlipsAndNegativeScaleMirrorAndTurnsGoCounterClockwise) {
    // Four different colours, one to a quadrant, make each mirroring and turn give its own
    // pattern: red and green above, blue and white below.
    Write(
        "quad.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
        R"(<rect width="50" height="50" fill="#ff0000"/><rect x="50" width="50" height="50" fill="#00ff00"/>)"
        R"(<rect y="50" width="50" height="50" fill="#0000ff"/>)"
        R"(<rect x="50" y="50" width="50" height="50" fill="#ffffff"/></svg>)");
    GameObject& quad = AddSprite("quad", "quad.svg", {});
    // At its natural size the image would be one unit, 50 pixels. Two units make it 100, so the
    // sample points lie 25 pixels from the nearest quadrant border.
    SpriteOf(quad).size = Vector2{2.0f, 2.0f};
    struct Case {
        const char* name;
        bool flipX;
        bool flipY;
        Vector3 scale;
        float rotation;
        // The colours expected on screen after flipping, scaling and turning, not the places they
        // have in the image.
        RgbaPixel topLeft, topRight, bottomLeft, bottomRight;
    };
    const Vector3 one = Vector3::One();
    // The last case fixes the order of steps. Flipping first gives green, red over white, blue,
    // and the quarter turn then brings red to the top left. Turning first and flipping afterwards
    // would put white there. A negative scale mirrors like a flip, so a negative y scale and flipY
    // cancel out.
    const Case cases[] = {
        {"as drawn", false, false, one, 0.0f, kRed, kGreen, kBlue, kWhite},
        {"flip x", true, false, one, 0.0f, kGreen, kRed, kWhite, kBlue},
        {"flip y", false, true, one, 0.0f, kBlue, kWhite, kRed, kGreen},
        {"flip both", true, true, one, 0.0f, kWhite, kBlue, kGreen, kRed},
        {"negative x scale", false, false, {-1.0f, 1.0f, 1.0f}, 0.0f, kGreen, kRed, kWhite, kBlue},
        {"negative y scale and flip y", false, true, {1.0f, -1.0f, 1.0f}, 0.0f, kRed, kGreen, kBlue, kWhite},
        // Counter-clockwise: the top right corner comes round to the top left.
        {"quarter turn", false, false, one, 90.0f, kGreen, kWhite, kRed, kBlue},
        {"flip x, then a quarter turn", true, false, one, 90.0f, kRed, kBlue, kGreen, kWhite},
    };
    // The same quad serves all cases, so each one sets both flips, the scale and the rotation; a
    // value left out would carry over from the case before.
    for (const Case& c : cases) {
        SpriteOf(quad).flipX = c.flipX;
        SpriteOf(quad).flipY = c.flipY;
        TransformOf(quad).localScale = c.scale;
        TransformOf(quad).localRotation = c.rotation;
        const RgbaImage image = DrawAndShoot();
        // Quadrant centres of the 100-pixel square around (200, 100).
        EXPECT_TRUE(Near(image.At(175, 75), c.topLeft)) << c.name << " " << Describe(image.At(175, 75));
        EXPECT_TRUE(Near(image.At(225, 75), c.topRight)) << c.name << " " << Describe(image.At(225, 75));
        EXPECT_TRUE(Near(image.At(175, 125), c.bottomLeft)) << c.name << " " << Describe(image.At(175, 125));
        EXPECT_TRUE(Near(image.At(225, 125), c.bottomRight)) << c.name << " " << Describe(image.At(225, 125));
    }
}

TEST_F(WorldRendererTest, TintMultipliesColourAndAlpha) {
    Write("clay.svg", Testing::SquareSvg("#c86432"));
    struct Case {
        const char* image;
        Color tint;
        RgbaPixel expected;
    };
    // Channels multiply as fractions of full strength. For clay, 200 * 0.5 = 100 while green and
    // blue stay at 100 and 50; for white, 255 * 0.25 = 63.75, about 64. At half alpha red becomes
    // (255 + 10) / 2 = 132.5, about 133. The canvas itself stays opaque, so the expected alpha is
    // 255 even there.
    const Case cases[] = {
        {"white.svg", {1.0f, 0.5f, 0.25f, 1.0f}, {255, 128, 64, 255}},
        {"clay.svg", {0.5f, 1.0f, 1.0f, 1.0f}, {100, 100, 50, 255}},
        {"clay.svg", Color::White(), {200, 100, 50, 255}},
        // Half of white over the background (10, 20, 30).
        {"white.svg", Color::White().WithAlpha(0.5f), {133, 138, 143, 255}},
    };
    GameObject& tile = AddSprite("tile", "white.svg", {});
    for (const Case& c : cases) {
        SpriteOf(tile).sprite = Path(c.image);
        SpriteOf(tile).tint = c.tint;
        const RgbaPixel drawn = DrawAndShoot().At(200, 100);
        // Near allows a difference of 2 in a channel, which absorbs the rounding of halves such as
        // 127.5.
        EXPECT_TRUE(Near(drawn, c.expected)) << c.image << " " << Describe(drawn);
    }
}

TEST_F(WorldRendererTest, OnlyVisibleLiveSpritesAreDrawn) {
    AddSprite("shown", "red.svg", {-1.0f, 0.0f, 0.0f});
    // The view reaches 4 units to either side and 2 up and down. This sprite's left edge is at
    // 4.5, and the top edge of the next one is at -2.5, so both lie wholly outside.
    AddSprite("far right", "blue.svg", {5.0f, 0.0f, 0.0f});
    AddSprite("far below", "blue.svg", {0.0f, -3.0f, 0.0f});
    // The camera stands at z = -10 and looks towards larger z, so -11 is behind it although x and
    // y are in view.
    AddSprite("behind the camera", "blue.svg", {1.0f, 0.0f, -11.0f});
    SpriteOf(AddSprite("invisible", "blue.svg", {1.0f, 0.0f, 0.0f})).tint.a = 0.0f;
    SpriteOf(AddSprite("disabled", "blue.svg", {1.0f, 0.0f, 0.0f})).SetEnabled(false);
    AddSprite("inactive", "blue.svg", {1.0f, 0.0f, 0.0f}).SetActive(false);
    SpriteOf(AddSprite("no image", "blue.svg", {1.0f, 0.0f, 0.0f})).sprite.clear();
    // Its centre is off the left edge, but half of it shows.
    AddSprite("at the edge", "white.svg", {-4.0f, 1.0f, 0.0f});

    const WorldDrawStats stats = Draw();
    EXPECT_EQ(stats.drawn, 2);
    // Seven of the nine sprites must not show, but only four are counted as culled and none as
    // skipped. The others drop out without being counted, so the three counters need not add up to
    // the number of sprites in the scene.
    EXPECT_EQ(stats.culled, 4);
    EXPECT_EQ(stats.skipped, 0);
    const RgbaImage image = Testing::Shot(*canvas_);
    EXPECT_EQ(image.At(150, 100), kRed);
    EXPECT_EQ(image.At(10, 50), kWhite);
    // The red square covers columns 125 to 174 and rows 75 to 124. The white one is cut at the
    // left edge to columns 0 to 24 and covers rows 25 to 74. Together they span 175 by 100 pixels
    // from (0, 25).
    EXPECT_EQ(Painted(image), (PixelRect{0, 25, 175, 100}));
}

TEST_F(WorldRendererTest, MainCameraIsTheFirstLiveOneUnlessOneIsGiven) {
    AddSprite("gem", "red.svg", {});
    // The fixture's camera comes first in scene order; disabled, it is passed over.
    camera_->SetEnabled(false);
    GameObject& second = scene_.CreateObject("second camera");
    second.AddComponent<Transform>(Vector3{2.0f, 0.0f, -10.0f});
    Camera& secondCamera = *second.AddComponent<Camera>();
    // orthographicSize is half the visible height, so 1 shows 2 units on 200 pixels. The fixture's
    // value of 2 gives 50 pixels a unit instead.
    secondCamera.orthographicSize = 1.0f;
    secondCamera.background = Color::FromRgba8(0, 0, 255);

    // Looking from (2, 0) at 100 pixels a unit: the gem is 100 pixels around (0, 100), half of it shown.
    RgbaImage image = DrawAndShoot();
    EXPECT_EQ(image.At(300, 10), kBlue);
    // This camera clears to blue, so blue has to be passed as the background; with the default the
    // whole canvas would count as painted.
    EXPECT_EQ(Painted(image, kBlue), (PixelRect{0, 50, 50, 100}));

    camera_->SetEnabled(true);
    WorldDrawOptions options;
    // The options hold a plain pointer to a camera owned by its game object, so that object has to
    // outlive the draw.
    options.camera = &secondCamera;
    EXPECT_EQ(DrawAndShoot(options).At(300, 10), kBlue) << "the camera given wins over the main one";
    // With no camera given the choice goes back to scene order, and the re-enabled fixture camera
    // is first again.
    EXPECT_EQ(DrawAndShoot().At(300, 10), kSky);

    camera_->SetEnabled(false);
    secondCamera.SetEnabled(false);
    // With no live camera nothing is drawn, but the canvas is still cleared to opaque black. The
    // picture of the previous draw must not remain.
    const WorldDrawStats stats = Draw();
    EXPECT_FALSE(stats.hadCamera);
    EXPECT_EQ(stats.drawn, 0);
    EXPECT_EQ(Testing::Shot(*canvas_).At(200, 100), (RgbaPixel{0, 0, 0, 255}));
}

TEST_F(WorldRendererTest, ImageSizeFollowsPixelsPerUnitAndPngIsDrawnAsItIs) {
    // A 40 x 20 PNG, written through an offscreen canvas.
    {
        // The canvas is filled with one colour and serves only to make the file; it is gone at the
        // end of the block, before the sprite is drawn.
        auto source = Testing::MakeCanvas(40, 20);
        source->Clear(Color::FromRgba8(0, 255, 0));
        ASSERT_TRUE(source->SavePng(Path("leaf.png")).Ok());
    }
    AddSprite("leaf", "leaf.png", {});
    struct Case {
        float pixelsPerUnit;
        // Traced for 20 pixels a unit: 40 / 20 = 2 by 20 / 20 = 1 units, which is 100 x 50 pixels
        // with the left edge at 200 - 50 = 150. A value of 0 can't be divided by and must give the
        // same picture as 100.
        PixelRect painted;
    };
    // 100 pixels a unit: 0.4 x 0.2 units, drawn at 50 pixels a unit.
    for (const Case c :
         {Case{100.0f, {190, 95, 20, 10}}, Case{20.0f, {150, 75, 100, 50}}, Case{0.0f, {190, 95, 20, 10}}}) {
        WorldDrawOptions options;
        options.pixelsPerUnit = c.pixelsPerUnit;
        const RgbaImage image = DrawAndShoot(options);
        EXPECT_EQ(Painted(image), c.painted) << c.pixelsPerUnit;
        EXPECT_EQ(image.At(c.painted.x, c.painted.y), kGreen) << c.pixelsPerUnit;
    }
    EXPECT_EQ(cache_.Size(), 1u) << "a PNG has one texture at every size";
}

TEST_F(WorldRendererTest, SvgIsRasterisedAtDrawnSizeInStepsAndOnlyWhenTheStepChanges) {
    GameObject& gem = AddSprite("gem", "red.svg", {});
    // 50 pixels drawn: the step above it is 54.
    Draw();
    // The second draw of an unchanged scene must find the raster made by the first, so the cache
    // still holds one entry.
    Draw();
    ASSERT_EQ(cache_.Size(), 1u);
    ASSERT_NE(cache_.Peek(Path("red.svg"), {54, 54}), nullptr);

    // Growing by a few percent stays within the step: no new raster.
    for (float scale : {1.02f, 1.04f, 1.06f}) {
        // The largest scale here gives 50 * 1.06 = 53 pixels, still no more than 54, so the same
        // raster serves all three.
        TransformOf(gem).localScale = {scale, scale, 1.0f};
        Draw();
    }
    EXPECT_EQ(cache_.Size(), 1u);

    // 50 * 1.2 = 60 pixels no longer fit in 54, so a raster of 64 is made. The older one stays in
    // the cache, hence the size of 2.
    TransformOf(gem).localScale = {1.2f, 1.2f, 1.0f};
    const RgbaImage image = DrawAndShoot();
    EXPECT_EQ(cache_.Size(), 2u);
    EXPECT_NE(cache_.Peek(Path("red.svg"), {64, 64}), nullptr);
    EXPECT_EQ(Painted(image), (PixelRect{170, 70, 60, 60})) << "drawn at its exact size all the same";
    EXPECT_EQ(image.At(171, 71), kRed);
}

TEST_F(WorldRendererTest, MissingImageIsLoggedOnceAndSkipped) {
    const Testing::ExpectLog missingSvg(LogLevel::Warning, "missing.svg");
    const Testing::ExpectLog missingPng(LogLevel::Warning, "missing.png");
    AddSprite("natural size", "missing.svg", {});
    // The first sprite needs the image to learn its size, while this one brings its own. Both ways
    // must end in a skip, and because they name the same file they share a single warning.
    SpriteOf(AddSprite("sized", "missing.svg", {})).size = Vector2{1.0f, 1.0f};
    AddSprite("photo", "missing.png", {});
    AddSprite("gem", "red.svg", {1.0f, 0.0f, 0.0f});
    for (int frame = 0; frame < 3; ++frame) {
        const WorldDrawStats stats = Draw();
        // The skip is counted anew in each frame, for every sprite concerned, although the warning
        // comes only once. The good sprite beside them is drawn regardless.
        EXPECT_EQ(stats.skipped, 3);
        EXPECT_EQ(stats.drawn, 1);
    }
    EXPECT_EQ(missingSvg.Count(), 1);
    EXPECT_EQ(missingPng.Count(), 1);
    EXPECT_EQ(Testing::Shot(*canvas_).At(250, 100), kRed);
}

TEST_F(WorldRendererTest, ForgetsImagesNoLongerDrawnButStaysQuietAboutFailures) {
    const Testing::ExpectLog missing(LogLevel::Warning, "missing.svg");
    GameObject& gem = AddSprite("gem", "red.svg", {});
    GameObject& lost = AddSprite("lost", "missing.svg", {});
    Draw();
    // A failed image is remembered like a loaded one, so both files count.
    EXPECT_EQ(renderer_.KnownSpriteCount(), 2u);
    gem.SetActive(false);
    lost.SetActive(false);
    // The draws in which neither sprite takes part are what lets the renderer drop the loaded
    // image. The failure must outlive them: if it were forgotten too, showing the sprite again
    // would log a second warning.
    for (int frame = 0; frame < 1300; ++frame) Draw();
    EXPECT_EQ(renderer_.KnownSpriteCount(), 1u) << "the failure is kept";
    lost.SetActive(true);
    Draw();
    EXPECT_EQ(missing.Count(), 1);
}

// A small scene through a window on the dummy video driver, saved for looking at.
TEST_F(WorldRendererTest, SmallSceneScreenshot) {
    // SDL reads the variable when its video part starts, so it has to be set before
    // SDL_InitSubSystem. The last argument replaces a value already present.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("world", 0, 0, 800, 450, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The block makes the canvas and its cache end before the window is destroyed. Inside it
        // the cache goes first, because it was declared after the canvas it refers to.
        auto made = Canvas::ForWindow(window, RendererPreference::Software);
        ASSERT_TRUE(made.Ok()) << made.Error();
        Canvas& canvas = **made;
        // SDL textures belong to the renderer that made them, so the fixture's cache, built on the
        // offscreen canvas, can't serve this one.
        TextureCache cache(canvas);

        // The last piece of this string uses the delimiter svg because its text contains a closing
        // bracket followed by a quote, which would end an ordinary raw string too early.
        Write("sky.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="90">)"
              R"(<defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#1d2b5a"/>)"
              R"(<stop offset="1" stop-color="#e0875a"/></linearGradient></defs>)"
              R"svg(<rect width="160" height="90" fill="url(#g)"/></svg>)svg");
        Write("hills.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="40">)"
              R"(<path d="M0 40 L0 22 Q30 2 60 18 T120 14 T160 20 L160 40 Z" fill="#2f4f3a"/></svg>)");
        Write("sun.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
              R"(<circle cx="30" cy="30" r="28" fill="#ffd36b" stroke="#fff2c4" stroke-width="3"/></svg>)");
        Write("card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="70" height="100">)"
                          R"(<rect x="3" y="3" width="64" height="94" rx="8" fill="#f4ead2" stroke="#6b4a2b")"
                          R"( stroke-width="4"/><path d="M35 22 L50 50 L35 78 L20 50 Z" fill="#b33a3a"/>)"
                          R"(<circle cx="14" cy="14" r="5" fill="#b33a3a"/></svg>)");
        Write(
            "die.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
            R"(<rect x="2" y="2" width="56" height="56" rx="10" fill="#ffffff" stroke="#333" stroke-width="3"/>)"
            R"(<circle cx="18" cy="18" r="6" fill="#222"/><circle cx="30" cy="30" r="6" fill="#222"/>)"
            R"(<circle cx="42" cy="42" r="6" fill="#222"/></svg>)");

        // 450 pixels show 9 units: 50 pixels a unit, the origin at (400, 225).
        camera_->orthographicSize = 4.5f;
        const std::vector<std::string> layers = {"Sky", "Default", "Cards"};
        SpriteRenderer& sky = SpriteOf(AddSprite("sky", "sky.svg", {}));
        sky.sortingLayer = "Sky";
        // 16 x 9 units at 50 pixels each cover the whole 800 x 450 window, so no background is
        // left showing.
        sky.size = Vector2{16.0f, 9.0f};
        TransformOf(AddSprite("sun", "sun.svg", {4.5f, 2.3f, 1.0f})).localScale = {2.0f, 2.0f, 1.0f};
        SpriteOf(AddSprite("hills", "hills.svg", {0.0f, -2.5f, 0.0f})).size = Vector2{16.0f, 4.0f};

        GameObject& hand = scene_.CreateObject("hand");
        hand.AddComponent<Transform>(Vector3{-1.0f, -2.2f, 0.0f})->localScale = {1.6f, 1.6f, 1.0f};
        for (int i = 0; i < 4; ++i) {
            // The hand's scale also spreads the cards: steps of 0.5 become 0.8 units, or 40
            // pixels. The turns run 18, 6, -6, -18 degrees from left to right, which opens the
            // fan, and the rising order lays each card over the one to its left.
            GameObject& card = AddSprite("card", "card.svg", {(i - 1.5f) * 0.5f, 0.0f, 0.0f}, &hand);
            TransformOf(card).localRotation = 18.0f - 12.0f * static_cast<float>(i);
            SpriteOf(card).sortingLayer = "Cards";
            SpriteOf(card).sortingOrder = i;
            if (i == 2) SpriteOf(card).tint = Color::FromRgba8(170, 200, 255);
            if (i == 3) SpriteOf(card).flipX = true;
        }
        GameObject& die = AddSprite("die", "die.svg", {3.0f, -2.8f, 0.0f});
        TransformOf(die).localRotation = 25.0f;
        SpriteOf(die).sortingLayer = "Cards";
        GameObject& ghost = AddSprite("ghost die", "die.svg", {4.4f, -2.6f, 0.0f});
        SpriteOf(ghost).tint = Color::White().WithAlpha(0.45f);
        SpriteOf(ghost).sortingLayer = "Cards";

        WorldDrawOptions options;
        options.sortingLayers = layers;
        const WorldDrawStats stats = renderer_.Draw(canvas, scene_, cache, options);
        // Sky, sun, hills, four cards and two dice make nine. The hand has no sprite and isn't
        // counted.
        EXPECT_EQ(stats.drawn, 9);
        EXPECT_EQ(stats.culled + stats.skipped, 0);
        const std::string path = Testing::ScreenshotPath("world_scene.png");
        // The picture is saved before Present, since SDL doesn't promise what the back buffer
        // holds afterwards.
        EXPECT_TRUE(canvas.SavePng(path).Ok());
        canvas.Present();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace Velmo::Engine
