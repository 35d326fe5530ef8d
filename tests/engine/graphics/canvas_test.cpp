/*
 * Draws small scenes, reads the pixels back with Shot and checks chosen points: exact colours
 * where a shape fully covers or misses a pixel, ranges where edges or blending mix colours. The
 * canvas is cleared before drawing, so untouched pixels have a known colour. Clips and opacities
 * are stacks that live on the canvas, so the tests pop what they push. Large shapes are compared
 * with a plain drawing from one full-size mask instead of with fixed points.
 */
#include "engine/graphics/canvas.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/graphics/box_masks.h"
#include "engine/graphics/image_decoder.h"
#include "engine/graphics/renderer_choice.h"
#include "graphics_test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::MakeCanvas;
using Testing::Shot;

// The same black as kBlack in the other colour type: drawing calls take a Color, while pixels read
// back are RgbaPixel.
const Color kBackground = Color::Black();
constexpr RgbaPixel kBlack{0, 0, 0, 255};
constexpr RgbaPixel kWhite{255, 255, 255, 255};
constexpr RgbaPixel kRed{255, 0, 0, 255};

TEST(CanvasBoxes, RoundedRectCoversCornersPartlyAndCentreFully) {
    auto canvas = MakeCanvas(100, 60);
    canvas->Clear(kBackground);
    // Fractional edges snap to whole pixels: the box covers x 10..90, y 10..50.
    canvas->FillRoundedRect({9.7f, 10.2f, 80.0f, 40.0f}, CornerRadii::All(12.0f), Color::White());
    const RgbaImage image = Shot(*canvas);

    EXPECT_EQ(image.At(10, 10), kBlack) << "outside the arc";
    // The far edges 89.7 and 50.2 snap to 90 and 50 and are exclusive, so (89, 49) is the last
    // pixel of the box, in a corner that the arc leaves empty.
    EXPECT_EQ(image.At(89, 49), kBlack);
    EXPECT_EQ(image.At(50, 30), kWhite);
    EXPECT_EQ(image.At(50, 10), kWhite) << "a straight edge on a whole pixel is fully covered";
    EXPECT_EQ(image.At(9, 30), kBlack);
    // The arc crosses pixel (13, 13) at 45 degrees: partly covered.
    const RgbaPixel edge = image.At(13, 13);
    // The arc's centre is (22, 22), and the pixel's middle (13.5, 13.5) lies 8.5 * sqrt(2) = 12.02
    // away, almost exactly on the radius of 12. About half the pixel is covered; the wide range
    // leaves room for different ways of smoothing the edge.
    EXPECT_GT(edge.r, 30);
    EXPECT_LT(edge.r, 225);
}

TEST(CanvasBoxes, RadiiLargerThanTheBoxAreScaledDown) {
    auto canvas = MakeCanvas(40, 40);
    canvas->Clear(kBackground);
    // A pill: 20 + 20 fits the height exactly after scaling 100s down.
    canvas->FillRoundedRect({0, 10, 40, 20}, CornerRadii::All(100.0f), Color::White());
    const RgbaImage image = Shot(*canvas);
    // Radii that fit a box 20 high are at most 10, so its top edge is straight around column 20
    // and fully covered there.
    EXPECT_EQ(image.At(20, 10), kWhite);
    EXPECT_EQ(image.At(0, 10), kBlack);
    EXPECT_EQ(image.At(20, 20), kWhite);
}

// One run of the border test; the name becomes the suffix of the test's name.
struct BorderCase {
    const char* name;
    float radius;
};

class CanvasBorders : public testing::TestWithParam<BorderCase> {};

TEST_P(CanvasBorders, EachSideTakesItsOwnColour) {
    auto canvas = MakeCanvas(80, 80);
    canvas->Clear(kBackground);
    // The sides are listed as top, right, bottom, left, each with its width and colour. The widths
    // differ, so a mix-up of sides would show in the positions as well as in the colours.
    const BoxBorder border{{4.0f, Color::FromRgba8(255, 0, 0)},
                           {6.0f, Color::FromRgba8(0, 255, 0)},
                           {4.0f, Color::FromRgba8(0, 0, 255)},
                           {2.0f, Color::FromRgba8(255, 255, 0)}};
    canvas->DrawBorder({10, 10, 60, 60}, CornerRadii::All(GetParam().radius), border);
    const RgbaImage image = Shot(*canvas);

    EXPECT_EQ(image.At(40, 11), (RgbaPixel{255, 0, 0, 255})) << "top";
    EXPECT_EQ(image.At(66, 40), (RgbaPixel{0, 255, 0, 255})) << "right, 6 px wide";
    // The box ends at x = 70, so a right side 6 wide covers 64 to 69, and this is its innermost
    // column. The left side covers 10 and 11 only, which makes 12 the first empty column.
    EXPECT_EQ(image.At(64, 40), (RgbaPixel{0, 255, 0, 255}));
    EXPECT_EQ(image.At(40, 68), (RgbaPixel{0, 0, 255, 255})) << "bottom";
    EXPECT_EQ(image.At(11, 40), (RgbaPixel{255, 255, 0, 255})) << "left, 2 px wide";
    EXPECT_EQ(image.At(12, 40), kBlack) << "just inside the left side";
    EXPECT_EQ(image.At(40, 40), kBlack) << "the inside stays empty";
    EXPECT_EQ(image.At(40, 9), kBlack) << "nothing outside";
}

INSTANTIATE_TEST_SUITE_P(SquareAndRounded, CanvasBorders,
                         testing::Values(BorderCase{"square", 0.0f}, BorderCase{"rounded", 12.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// One side three times as wide as the others, in a colour of its own: the steep split lines of its
// corners meet beyond the far side, yet that side keeps its own colour along its whole length.
struct WideSideCase {
    const char* name;
    BoxSide side;
    Rect box;
    float radius;
};

class CanvasWideSide : public testing::TestWithParam<WideSideCase> {};

TEST_P(CanvasWideSide, StaysOnItsOwnEdge) {
    const WideSideCase& c = GetParam();
    auto canvas = MakeCanvas(160, 160);
    canvas->Clear(kBackground);
    const Color violet = Color::FromRgba8(160, 90, 240);
    const Color gold = Color::FromRgba8(220, 170, 80);
    BoxBorder border = BoxBorder::All(1.0f, gold);
    // Pointers to the four edges, so that one can be overwritten by its side's number. This relies
    // on BoxSide counting its sides in the same order: top, right, bottom, left.
    BorderEdge* edges[] = {&border.top, &border.right, &border.bottom, &border.left};
    *edges[static_cast<int>(c.side)] = {3.0f, violet};
    canvas->DrawBorder(c.box, CornerRadii::All(c.radius), border);
    const RgbaImage image = Shot(*canvas);

    const int x0 = static_cast<int>(c.box.x);
    const int y0 = static_cast<int>(c.box.y);
    // Minus one gives the last pixel inside the box: 10 + 140 - 1 = 149.
    const int x1 = x0 + static_cast<int>(c.box.width) - 1;
    const int y1 = y0 + static_cast<int>(c.box.height) - 1;
    const int midX = (x0 + x1) / 2;
    const int midY = (y0 + y1) / 2;
    const RgbaPixel violetPixel{160, 90, 240, 255};
    const RgbaPixel goldPixel{220, 170, 80, 255};
    const struct {
        int x, y;
        BoxSide side;
    } middles[] = {{midX, y0, BoxSide::Top},
                   {x1, midY, BoxSide::Right},
                   {midX, y1, BoxSide::Bottom},
                   {x0, midY, BoxSide::Left}};
    // The points lie on the outermost row or column of the box, because the gold sides are just
    // one pixel thick.
    for (const auto& middle : middles) {
        const RgbaPixel expected = middle.side == c.side ? violetPixel : goldPixel;
        EXPECT_EQ(image.At(middle.x, middle.y), expected)
            << "middle of side " << static_cast<int>(middle.side);
    }
}

// For a top side of 3 between sides of 1, the split lines drop 3 pixels for each one across. On a
// card 140 wide they meet 70 across and 210 down, far below its height of 60. The other cases have
// the same shape, turned: on the square they meet 50 along and 150 deep, past its 100.
INSTANTIATE_TEST_SUITE_P(
    Sides, CanvasWideSide,
    testing::Values(WideSideCase{"TopOfAWideCard", BoxSide::Top, {10, 40, 140, 60}, 12.0f},
                    WideSideCase{"SquareTop", BoxSide::Top, {10, 40, 140, 60}, 0.0f},
                    WideSideCase{"BottomOfAWideCard", BoxSide::Bottom, {10, 40, 140, 60}, 12.0f},
                    WideSideCase{"LeftOfASquare", BoxSide::Left, {20, 20, 100, 100}, 8.0f},
                    WideSideCase{"RightOfATallCard", BoxSide::Right, {50, 10, 60, 140}, 0.0f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CanvasBoxes, RoundedBorderOfOneColourFollowsTheCorner) {
    auto canvas = MakeCanvas(60, 60);
    canvas->Clear(kBackground);
    canvas->DrawBorder({0, 0, 60, 60}, CornerRadii::All(20.0f), BoxBorder::All(3.0f, Color::White()));
    const RgbaImage image = Shot(*canvas);
    EXPECT_EQ(image.At(0, 0), kBlack);
    // The ring is 3 thick, so it covers rows 0 to 2 at the middle of the top edge.
    EXPECT_EQ(image.At(30, 1), kWhite);
    EXPECT_EQ(image.At(30, 30), kBlack);
    // On the diagonal the ring lies around 20 - 20/sqrt(2) = 5.9 px in.
    EXPECT_GT(image.At(6, 6).r, 100);
}

TEST(CanvasBoxes, GradientRunsFromFirstToLastStopAlongItsAngle) {
    const Color red = Color::FromRgba8(255, 0, 0);
    const Color blue = Color::FromRgba8(0, 0, 255);
    auto canvas = MakeCanvas(100, 40);

    canvas->Clear(kBackground);
    canvas->FillGradient({0, 0, 100, 40}, {}, GradientPaint{90.0f, {{red, 0.0f}, {blue, 1.0f}}});
    RgbaImage image = Shot(*canvas);
    // The first pixel's middle is half a pixel into the 100, at 0.5 %, so red is already slightly
    // below 255 there. That is why the ends are checked with limits and not for the exact stop
    // colours.
    EXPECT_GT(image.At(0, 20).r, 245);
    EXPECT_LT(image.At(0, 20).b, 10);
    EXPECT_GT(image.At(99, 20).b, 245);
    EXPECT_LT(image.At(99, 20).r, 10);
    // The middle of column 50 is at 50.5 %, which leaves about 126 of the red.
    EXPECT_NEAR(image.At(50, 20).r, 128, 6);
    EXPECT_EQ(image.At(10, 0), image.At(10, 39)) << "a horizontal gradient is constant down each column";

    // The default runs downwards, and a rounded box clips it.
    canvas->Clear(kBackground);
    canvas->FillGradient({0, 0, 100, 40}, CornerRadii::All(10.0f),
                         GradientPaint{180.0f, {{red, 0.0f}, {blue, 1.0f}}});
    image = Shot(*canvas);
    EXPECT_GT(image.At(50, 0).r, 245);
    EXPECT_GT(image.At(50, 39).b, 245);
    EXPECT_EQ(image.At(0, 0), kBlack);
}

// What a shape looks like drawn from one whole mask of its size, the plain way.
RgbaImage DrawnWhole(Canvas& canvas, PixelRect at, const RgbaImage& mask, Color tint) {
    // This wipes the canvas, so the drawing to compare with has to be read back before the call.
    canvas.Clear(kBackground);
    Result<Texture> texture = canvas.CreateTexture(mask);
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // an image.
    EXPECT_TRUE(texture.Ok());
    TextureDraw how;
    // Fill and ring masks get their colour from the tint; gradient images carry their own colours
    // and are passed white, which leaves them unchanged.
    how.tint = tint;
    canvas.DrawTexture(*texture,
                       {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
                        static_cast<float>(at.height)},
                       how);
    return Shot(canvas);
}

// Compares byte by byte over all four channels and returns the worst difference, 0 for equal
// images. Only the length both have in common is compared, so the two should come from canvases of
// the same size.
int LargestDifference(const RgbaImage& a, const RgbaImage& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        // The bytes are widened to int first, so that 10 - 20 gives -10 and abs can turn it into
        // 10.
        largest = std::max(largest, std::abs(int{a.pixels[i]} - int{b.pixels[i]}));
    }
    return largest;
}

// Large boxes keep small masks: a page-sized panel, its ring and its backdrop must look as if each had a
// mask of its own size, while the cache holds a few kilobytes.
TEST(CanvasBoxes, LargeShapesKeepSmallMasksAndLookTheSame) {
    auto canvas = MakeCanvas(700, 500);
    const PixelRect at{30, 20, 620, 440};
    const Rect box{30.0f, 20.0f, 620.0f, 440.0f};
    const Color gold = Color::FromRgba8(230, 180, 60);
    // Four different radii, one of them square, so that a corner put in the wrong place would show
    // up in the comparison.
    CornerRadii uneven{22.0f, 6.0f, 40.0f, 0.0f};
    BoxBorder ring;
    for (BorderEdge* edge : {&ring.top, &ring.right, &ring.bottom, &ring.left}) *edge = {3.0f, gold};
    // A single colour but one thicker side: the ring's inner outline is then not simply the outer
    // one shrunk evenly.
    ring.left.width = 5.0f;
    GradientPaint backdrop;
    backdrop.angleDegrees = 180.0f;
    backdrop.stops = {{Color::FromRgba8(40, 20, 80), 0.0f}, {Color::FromRgba8(200, 120, 30), 1.0f}};
    GradientPaint sideways = backdrop;
    sideways.angleDegrees = 90.0f;

    // Pairs the canvas call under test with the full-size mask it must match and the tint that
    // mask is drawn with.
    struct Case {
        const char* what;
        std::function<void()> draw;
        RgbaImage whole;
        Color tint;
    };
    // The lambdas hold references to the locals above and draw only when the loop calls them,
    // after the canvas has been cleared.
    const std::vector<Case> cases{
        {"a rounded fill", [&] { canvas->FillRoundedRect(box, uneven, gold); },
         RasteriseRoundedBox(at.width, at.height, uneven), gold},
        {"a ring of one colour", [&] { canvas->DrawBorder(box, uneven, ring); },
         RasteriseBorderRing(at.width, at.height, uneven, ring, std::nullopt), gold},
        {"a backdrop from top to bottom", [&] { canvas->FillGradient(box, {}, backdrop); },
         RasteriseGradient(at.width, at.height, {}, backdrop), Color::White()},
        {"a backdrop from left to right", [&] { canvas->FillGradient(box, {}, sideways); },
         RasteriseGradient(at.width, at.height, {}, sideways), Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cache carries over from case to case, so each one is charged only for what it adds.
        const std::int64_t before = canvas->CachedShapeBytes();
        canvas->Clear(kBackground);
        c.draw();
        // Read back now, because DrawnWhole clears the same canvas. A whole mask of 620 * 440
        // pixels at 4 bytes would take 1,091,200 bytes, against the 65,536 allowed below.
        const RgbaImage drawn = Shot(*canvas);
        EXPECT_LT(canvas->CachedShapeBytes() - before, 64 * 1024) << "a whole mask would be over a megabyte";
        EXPECT_LE(LargestDifference(drawn, DrawnWhole(*canvas, at, c.whole, c.tint)), 2);
    }
}

TEST(CanvasClips, NestedClipsIntersectAndPopBack) {
    auto canvas = MakeCanvas(100, 100);
    canvas->Clear(kBackground);
    canvas->PushClip({0, 0, 50, 50});
    // The two clips share only 25 to 50 in each direction. A point such as (60, 60) lies in this
    // inner clip but not in the outer one, so it would turn white if the new clip replaced the old
    // instead of narrowing it.
    canvas->PushClip({25, 25, 50, 50});
    canvas->FillRect({0, 0, 100, 100}, Color::White());
    canvas->PopClip();
    canvas->FillRect({0, 0, 100, 100}, Color::FromRgba8(255, 0, 0));
    canvas->PopClip();
    // With both clips popped, the green rectangle that follows must reach the far corner.
    EXPECT_EQ(canvas->ClipDepth(), 0u);
    canvas->FillRect({90, 90, 10, 10}, Color::FromRgba8(0, 255, 0));

    const RgbaImage image = Shot(*canvas);
    EXPECT_EQ(image.At(10, 10), kRed) << "only the outer clip held";
    EXPECT_EQ(image.At(30, 30), kRed) << "the red came after the white";
    EXPECT_EQ(image.At(60, 60), kBlack) << "outside the outer clip, never drawn";
    EXPECT_EQ(image.At(95, 95), (RgbaPixel{0, 255, 0, 255})) << "no clip left";
}

TEST(CanvasClips, DisjointClipsDrawNothing) {
    auto canvas = MakeCanvas(40, 40);
    canvas->Clear(kBackground);
    canvas->PushClip({0, 0, 10, 10});
    canvas->PushClip({20, 20, 10, 10});
    canvas->FillRect({0, 0, 40, 40}, Color::White());
    canvas->PopClip();
    canvas->PopClip();
    const RgbaImage image = Shot(*canvas);
    // One point in each clip and one between them: an empty intersection has to block everything,
    // not count as having no clip.
    for (const auto& [x, y] : {std::pair{5, 5}, {25, 25}, {15, 15}}) EXPECT_EQ(image.At(x, y), kBlack);
}

TEST(CanvasClips, RoundedClipCutsCornersInsideARectClip) {
    auto canvas = MakeCanvas(100, 60);
    canvas->Clear(kBackground);
    canvas->FillRect({0, 0, 100, 60}, Color::FromRgba8(0, 0, 255));
    // This clip ends at x = 70 while the rounded box inside it runs on to 90, so (80, 30) tells
    // whether the outer clip still holds.
    canvas->PushClip({0, 0, 70, 60});
    canvas->PushRoundedClip({10, 10, 80, 40}, CornerRadii::All(12.0f));
    canvas->FillRect({0, 0, 100, 60}, Color::FromRgba8(255, 0, 0));
    // Drawn while the rounded clip is active, so the blending of half-transparent white is tested
    // within it as well.
    canvas->FillRect({20, 20, 10, 10}, Color::White().WithAlpha(0.5f));
    canvas->PopClip();
    canvas->PopClip();
    const RgbaImage image = Shot(*canvas);

    EXPECT_EQ(image.At(10, 10), (RgbaPixel{0, 0, 255, 255})) << "the corner shows what was beneath";
    EXPECT_EQ(image.At(5, 30), (RgbaPixel{0, 0, 255, 255}));
    EXPECT_EQ(image.At(40, 30), kRed);
    EXPECT_EQ(image.At(80, 30), (RgbaPixel{0, 0, 255, 255})) << "the rect clip around it still holds";
    // The same corner geometry as in the rounded fill: the arc passes almost through this pixel's
    // middle, so red and the blue beneath both show.
    const RgbaPixel edge = image.At(13, 13);
    EXPECT_GT(edge.r, 30);
    EXPECT_GT(edge.b, 30) << "an edge pixel mixes the two";
    // Half-white over red, as if no layer had been in between.
    const RgbaPixel mixed = image.At(25, 25);
    // White at one half over red keeps red at 255 and lifts green from 0 to about 128.
    EXPECT_EQ(mixed.r, 255);
    EXPECT_NEAR(mixed.g, 128, 2);
}

TEST(CanvasOpacity, OpacitiesMultiplyDownTheStack) {
    auto canvas = MakeCanvas(30, 10);
    canvas->Clear(kBackground);
    canvas->PushOpacity(0.5f);
    canvas->PushOpacity(0.5f);
    EXPECT_FLOAT_EQ(canvas->Opacity(), 0.25f);
    // Each square is drawn one level further up the stack: 255 * 0.25 is about 64, 255 * 0.5 about
    // 128, and with nothing left on the stack the white is full.
    canvas->FillRect({0, 0, 10, 10}, Color::White());
    canvas->PopOpacity();
    canvas->FillRect({10, 0, 10, 10}, Color::White());
    canvas->PopOpacity();
    canvas->FillRect({20, 0, 10, 10}, Color::White());
    const RgbaImage image = Shot(*canvas);
    EXPECT_NEAR(image.At(5, 5).r, 64, 2);
    EXPECT_NEAR(image.At(15, 5).r, 128, 2);
    EXPECT_EQ(image.At(25, 5).r, 255);
}

// 4 x 2: the left half red, the right half blue.
RgbaImage RedBlue() {
    RgbaImage image = RgbaImage::Blank(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Rows are stored one after another, 4 pixels of 4 bytes each: pixel (2, 1) starts at
            // byte (1 * 4 + 2) * 4 = 24.
            std::uint8_t* p = &image.pixels[static_cast<std::size_t>((y * 4 + x) * 4)];
            p[0] = x < 2 ? 255 : 0;
            p[2] = x < 2 ? 0 : 255;
            p[3] = 255;
        }
    }
    return image;
}

TEST(CanvasTextures, TintOpacitySourceAndRotation) {
    auto canvas = MakeCanvas(80, 20);
    RgbaImage white = RgbaImage::Blank(2, 2);
    // Filling every byte sets alpha too, so the texture is opaque white and a tint comes out as
    // exactly its own colour.
    std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
    const Texture plain = canvas->CreateTexture(white).Value();
    const Texture redBlue = canvas->CreateTexture(RedBlue()).Value();
    ASSERT_EQ(redBlue.Width(), 4);

    canvas->Clear(kBackground);
    canvas->DrawTexture(plain, {0, 0, 20, 20}, {.tint = Color::FromRgba8(0, 255, 0)});
    canvas->DrawTexture(plain, {20, 0, 20, 20}, {.tint = Color::White(), .opacity = 0.5f});
    // The source rectangle picks columns 2 and 3, the blue half, and stretches it over the whole
    // target. Without it, x = 45 would fall in the red left half.
    canvas->DrawTexture(redBlue, {40, 0, 20, 20}, {.source = PixelRect{2, 0, 2, 2}});
    // A half turn about the centre leaves the target rectangle where it is and only swaps its
    // ends.
    canvas->DrawTexture(redBlue, {60, 0, 20, 20}, {.rotationDegrees = 180.0f});
    const RgbaImage image = Shot(*canvas);

    EXPECT_EQ(image.At(10, 10), (RgbaPixel{0, 255, 0, 255}));
    EXPECT_NEAR(image.At(30, 10).r, 128, 2);
    EXPECT_EQ(image.At(45, 10), (RgbaPixel{0, 0, 255, 255})) << "only the blue half was copied";
    EXPECT_EQ(image.At(62, 10), (RgbaPixel{0, 0, 255, 255})) << "turned round, blue comes first";
    EXPECT_EQ(image.At(77, 10), kRed);
}

TEST(CanvasTextures, TexturesOutlivingTheirCanvasReadAsInvalid) {
    // Declared outside the block so that it lives longer than the canvas that made it.
    Texture kept;
    {
        auto canvas = MakeCanvas(4, 4);
        kept = canvas->CreateTexture(RedBlue()).Value();
        EXPECT_TRUE(kept.Valid());
    }
    // Once the canvas is gone the handle gives a null native texture instead of a dangling
    // pointer, while its size can still be read.
    EXPECT_FALSE(kept.Valid());
    EXPECT_EQ(kept.Native(), nullptr);
    EXPECT_EQ(kept.Width(), 4);
}

TEST(CanvasFrames, SavedPngReadsBackAsTheScreenshot) {
    auto canvas = MakeCanvas(200, 80);
    canvas->Clear(Color::FromRgba8(20, 30, 40));
    canvas->FillRoundedRect({8, 4, 48, 24}, CornerRadii{12, 2, 12, 2}, Color::FromRgba8(200, 120, 40));
    const GradientPaint dusk{135.0f,
                             {{Color::FromRgba8(90, 40, 140), 0.0f}, {Color::FromRgba8(220, 140, 60), 1.0f}}};
    canvas->FillGradient({70, 8, 120, 64}, CornerRadii::All(16.0f), dusk);
    canvas->DrawBorder({70, 8, 120, 64}, CornerRadii::All(16.0f),
                       {{3, Color::FromRgba8(255, 80, 80)},
                        {5, Color::FromRgba8(80, 255, 80)},
                        {3, Color::FromRgba8(80, 80, 255)},
                        {1, Color::White()}});
    // The scene has rounded corners, a slanted gradient and uneven borders, so the file has to
    // carry many blended values and not just a few flat colours.
    const std::string path = Testing::ScreenshotPath("canvas_round.png");
    ASSERT_TRUE(canvas->SavePng(path).Ok());
    const Result<RgbaImage> read = DecodeImageFile(path, {});
    ASSERT_TRUE(read.Ok()) << read.Error();
    // PNG is lossless, so the pixels must match exactly, without any tolerance.
    EXPECT_EQ(read->pixels, Shot(*canvas).pixels);
}

TEST(CanvasFrames, WindowCanvasOnTheDummyDriverDrawsInSoftware) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The canvas lives in its own block and is destroyed before the window. SDL frees a
        // window's renderer along with the window, so the other order would leave the canvas
        // holding a dead one.
        auto canvas = Canvas::ForWindow(window);
        ASSERT_TRUE(canvas.Ok()) << canvas.Error();
        Canvas& c = **canvas;
        EXPECT_EQ(c.RendererName(), "software");
        EXPECT_EQ(c.OutputSize(), (PixelSize{64, 48}));
        c.Clear(kBackground);
        c.FillRect({0, 0, 10, 10}, Color::White());
        // Read back before Present, while the frame just drawn is still there.
        EXPECT_EQ(Shot(c).At(5, 5), kWhite);
        c.Present();
    }
    SDL_DestroyWindow(window);
    // Balances the SDL_InitSubSystem call above; SDL counts these per subsystem.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(CanvasFrames, SoftwareOpenGlIsRecognised) {
    // Typical renderer names of software OpenGL, in mixed case, so the match must not depend on
    // capitals.
    for (const char* name :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "SWRAST"}) {
        EXPECT_TRUE(IsSoftwareGlRenderer(name)) << name;
    }
    // An empty name is not taken for software rendering.
    for (const char* name : {"", "Mesa Intel(R) UHD Graphics 620", "NVIDIA GeForce RTX 3060/PCIe/SSE2"}) {
        EXPECT_FALSE(IsSoftwareGlRenderer(name)) << name;
    }
}

TEST(CanvasNotice, NoticeBoxShowsThroughClipsAndOpacity) {
    auto canvas = MakeCanvas(640, 300);
    canvas->Clear(Color::FromRgba8(40, 60, 80));
    // Together these would hide any ordinary drawing: a one-pixel clip, a rounded clip inside it
    // and an opacity of zero.
    canvas->PushClip({0, 0, 1, 1});
    canvas->PushRoundedClip({0, 0, 20, 20}, CornerRadii::All(5.0f));
    canvas->PushOpacity(0.0f);
    canvas->DrawNoticeBox({80, 50, 480, 200}, "Manutenção programada",
                          "Os servidores voltam às 18h. Seu progresso está salvo ★ ⚔ → ♥");
    // The notice ignores the clips and opacity only while it draws; afterwards the caller's two
    // clips and zero opacity must be back, or the pops below would no longer match.
    EXPECT_EQ(canvas->ClipDepth(), 2u);
    EXPECT_FLOAT_EQ(canvas->Opacity(), 0.0f);
    canvas->PopOpacity();
    canvas->PopClip();
    canvas->PopClip();
    const RgbaImage image = Shot(*canvas);
    EXPECT_EQ(image.At(10, 10), (RgbaPixel{40, 60, 80, 255}));
    // The box covers y from 50 to 250, so this point is near its lower end, away from the title,
    // and must differ from the cleared colour.
    EXPECT_NE(image.At(320, 240), (RgbaPixel{40, 60, 80, 255})) << "the panel is there";
    // Text is somewhere in the title's row: a bright pixel on the dark panel.
    bool bright = false;
    // The scan stops at the first pixel with red above 200. It looks for some bright pixel and not
    // a fixed one, so the test does not depend on where exactly the glyphs fall.
    for (int x = 100; x < 540 && !bright; ++x) {
        for (int y = 70; y < 110 && !bright; ++y) bright = image.At(x, y).r > 200;
    }
    EXPECT_TRUE(bright);
    EXPECT_TRUE(canvas->SavePng(Testing::ScreenshotPath("notice_box.png")).Ok());
}

}  // namespace
}  // namespace Velmo::Engine
