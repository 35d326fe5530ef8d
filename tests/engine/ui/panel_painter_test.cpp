/*
 * Paints small element trees into an offscreen canvas and compares the pixels read back with
 * values worked out by hand. PaintFixture joins canvas, panel and painter: its Draw() clears to
 * black, paints and returns the image, which a test samples with Is() or searches with
 * InkBounds(). With the fixture's default window one reference unit is one device pixel, so layout
 * numbers can be read as pixel coordinates. Some tests look past the pixels, at cache sizes,
 * measured text, or NeedsPaint(), which tells whether a frame has to be drawn at all.
 */
#include "engine/ui/panel_painter.h"

#include <cstdint>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/panel_stack.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_element.h"
#include "engine/ui/text_field.h"
#include "paint_test_support.h"
#include "support/log_expectations.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::Box;
using Testing::InkBounds;
using Testing::PaintFixture;

constexpr RgbaPixel kBlack{0, 0, 0, 255};
constexpr RgbaPixel kWhite{255, 255, 255, 255};
constexpr RgbaPixel kRed{255, 0, 0, 255};
constexpr RgbaPixel kGreen{0, 255, 0, 255};
constexpr RgbaPixel kBlue{0, 0, 255, 255};

// Alpha is left out of the comparison. The default tolerance of 3 covers rounding in blends, such
// as half of 255 coming out as 127 or 128.
bool Near(RgbaPixel actual, RgbaPixel expected, int tolerance = 3) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

// Returns an AssertionResult so that a failed EXPECT_TRUE prints both colours; it also converts to
// bool, which the caret search relies on. The channels are widened to int so that they print as
// numbers, not characters.
testing::AssertionResult Is(RgbaPixel actual, RgbaPixel expected, int tolerance = 3) {
    if (Near(actual, expected, tolerance)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "pixel is (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
           << "), expected (" << int{expected.r} << ", " << int{expected.g} << ", " << int{expected.b} << ")";
}

TEST(PanelPainterBoxes, TranslucentRoundedPanelWithBorder) {
    PaintFixture f;
    Box(f.Root(), 20, 20, 200, 100)
        .BackgroundColor(Color{0.0f, 0.0f, 1.0f, 0.5f})
        .BorderRadius(20)
        .Border(4, Color::FromRgba8(255, 0, 0));
    const RgbaImage image = f.Draw();

    EXPECT_TRUE(Is(image.At(120, 70), {0, 0, 128, 255})) << "half the blue over black";
    EXPECT_TRUE(Is(image.At(120, 21), kRed)) << "top border";
    EXPECT_TRUE(Is(image.At(21, 70), kRed)) << "left border";
    // The box starts at 20 and its border grows inward over rows 20..23, so row 25 is past it.
    EXPECT_TRUE(Is(image.At(120, 25), {0, 0, 128, 255})) << "just inside the 4 px border";
    // The corner's circle is centred on (40, 40) with radius 20, and this pixel lies about 26
    // away.
    EXPECT_TRUE(Is(image.At(21, 21), kBlack)) << "the rounded corner leaves the corner empty";
    EXPECT_TRUE(Is(image.At(19, 70), kBlack)) << "nothing outside";
    // Row 30 crosses the corner's arc at x ≈ 22.4.
    const RgbaPixel arc = image.At(22, 30);
    // The border covers pixel 22 from about 22.4 to 23, some six tenths of it, which puts red near
    // 150. The loose bounds accept different smoothing but not a hard edge.
    EXPECT_GT(arc.r, 20) << "the corner's border is anti-aliased, neither empty";
    EXPECT_LT(arc.r, 250) << "nor solid";
}

TEST(PanelPainterBoxes, OverflowHiddenClipsChildrenSquareAndRounded) {
    for (const float radius : {0.0f, 30.0f}) {
        SCOPED_TRACE(radius);
        PaintFixture f;
        Element& parent = Box(f.Root(), 50, 50, 100, 100).OverflowHidden().BorderRadius(radius);
        // The child covers 30..230 and overruns the parent's 50..150 on all four sides, so the
        // samples expected to be black lie inside the child and would be green without the clip.
        Box(parent, -20, -20, 200, 200).BackgroundColor(Color::FromRgba8(0, 255, 0));
        const RgbaImage image = f.Draw();
        EXPECT_TRUE(Is(image.At(40, 100), kBlack)) << "left of the parent";
        EXPECT_TRUE(Is(image.At(100, 155), kBlack)) << "below the parent";
        EXPECT_TRUE(Is(image.At(100, 100), kGreen));
        EXPECT_TRUE(Is(image.At(100, 51), kGreen)) << "the straight top edge";
        // With radius 30 the corner's circle is centred on (80, 80), about 40 away from this
        // pixel, so a clip to the plain rectangle would leave it green.
        EXPECT_TRUE(Is(image.At(51, 51), radius > 0.0f ? kBlack : kGreen)) << "the corner";
    }
}

TEST(PanelPainterBoxes, OpacityMultipliesDownTheTree) {
    PaintFixture f;
    // The two children do not overlap, so their pixels show the plain product of the opacities:
    // 0.5 × 255 is 128 on the left, 0.5 × 0.5 × 255 is 64 on the right.
    Element& outer = Box(f.Root(), 0, 0, 100, 100).Opacity(0.5f);
    Box(outer, 0, 0, 50, 100).BackgroundColor(Color::White());
    Box(outer, 50, 0, 50, 100).Opacity(0.5f).BackgroundColor(Color::White());
    Box(f.Root(), 200, 0, 50, 50).BackgroundColor(Color::White()).Visible(false);
    Box(f.Root(), 300, 0, 50, 50).BackgroundColor(Color::White()).Hide();
    const RgbaImage image = f.Draw();
    EXPECT_TRUE(Is(image.At(25, 50), {128, 128, 128, 255}));
    EXPECT_TRUE(Is(image.At(75, 50), {64, 64, 64, 255}));
    EXPECT_TRUE(Is(image.At(225, 25), kBlack)) << "visibility: hidden";
    EXPECT_TRUE(Is(image.At(325, 25), kBlack)) << "display: none";
}

TEST(PanelPainterBoxes, ScaleIsAboutTheCentreAndCarriesTheChildren) {
    PaintFixture f;
    Element& scaled = Box(f.Root(), 100, 100, 100, 100).ScaleX(2.0f).ScaleY(0.5f);
    Box(scaled, 0, 0, 50, 100).BackgroundColor(Color::White());
    Box(scaled, 50, 0, 50, 100).BackgroundColor(Color::FromRgba8(0, 0, 255));
    const RgbaImage image = f.Draw();
    // 100 wide about x 150 becomes 50..250; 100 high about y 150 becomes 125..175.
    EXPECT_TRUE(Is(image.At(52, 150), kWhite));
    EXPECT_TRUE(Is(image.At(148, 150), kWhite));
    // The children meet at x 150, the centre of the scale, which stays put; the right one's
    // 150..200 becomes 150..250.
    EXPECT_TRUE(Is(image.At(152, 150), kBlue)) << "the right child, moved right with the scale";
    EXPECT_TRUE(Is(image.At(248, 150), kBlue));
    EXPECT_TRUE(Is(image.At(47, 150), kBlack));
    EXPECT_TRUE(Is(image.At(150, 122), kBlack));
    EXPECT_TRUE(Is(image.At(150, 127), kBlue));
    EXPECT_TRUE(Is(image.At(150, 178), kBlack));
}

TEST(PanelPainterBoxes, AScaleAnimationReusesAFewRastersAndRestsSharp) {
    // An impact ring: a rounded, bordered box with a label, grown from a third to twice its size.
    PaintFixture f;
    Element& ring = Box(f.Root(), 150, 100, 100, 100)
                        .BackgroundColor(Color{0.0f, 0.0f, 1.0f, 0.5f})
                        .BorderRadius(50)
                        .Border(4, Color::FromRgba8(255, 0, 0));
    ring.Add(std::make_unique<Label>("-128")).Absolute().Left(30).Top(40).TextColor(Color::White());
    // Drawn before the animation as the picture to return to. It also fills the caches for scale
    // 1, so the counts taken next leave those entries out.
    const RgbaImage atRest = f.Draw();
    const std::size_t shapes = f.canvas->CachedShapeCount();
    const std::size_t texts = f.painter->TextCache().Size();

    constexpr int kFrames = 240;
    for (int frame = 0; frame <= kFrames; ++frame) {
        // Runs from 0.34 to 2.25 over 241 draws, so each draw asks for a different scale.
        ring.Scale(0.34f + 1.91f * static_cast<float>(frame) / kFrames);
        f.Draw();
    }
    // A fill and a ring per step of scale, a label per step; one a frame would be hundreds.
    EXPECT_LE(f.canvas->CachedShapeCount() - shapes, 2u * 24u);
    EXPECT_LE(f.painter->TextCache().Size() - texts, 24u);

    // Scaling by 1.5 about the centre (200, 150) makes the ring 150 wide, from 125 to 275 across
    // and 75 to 225 down. A raster kept from a nearby scale has to be drawn at exactly that size.
    ring.Scale(1.5f);
    const RgbaImage grown = f.Draw();
    const std::optional<PixelRect> ink = InkBounds(grown, {0, 0, 400, 300}, kBlack);
    ASSERT_TRUE(ink.has_value());
    EXPECT_EQ(*ink, (PixelRect{125, 75, 150, 150})) << "a raster made larger is drawn at the scaled size";
    EXPECT_TRUE(Is(grown.At(200, 77), kRed)) << "its border, scaled with it";

    ring.Scale(1.0f);
    const RgbaImage rested = f.Draw();
    // Compared without tolerance: a raster made for a neighbouring scale would differ in its
    // smoothed edges, so at rest the exact one must be used.
    EXPECT_EQ(rested.pixels, atRest.pixels) << "back at rest, pixel for pixel as it was";
}

TEST(PanelPainterBoxes, DevicePixelsAreReferenceUnitsTimesScaleTimesPixelRatio) {
    // An 800 × 450 window is scale 0.5; on a screen of two device pixels per window pixel that is 1.
    PaintFixture f(400, 300, 800, 450);
    f.painter->SetPixelRatio(2.0f);
    // The left edge is snapped from 100.2 to 100, so the box fills pixels 100..149. Unsnapped,
    // pixel 150 would get a fifth of white, about 51, far beyond the tolerance.
    Box(f.Root(), 100.2f, 100, 50, 50).BackgroundColor(Color::White());
    const RgbaImage image = f.Draw();
    EXPECT_TRUE(Is(image.At(100, 100), kWhite));
    EXPECT_TRUE(Is(image.At(149, 149), kWhite));
    EXPECT_TRUE(Is(image.At(99, 120), kBlack)) << "snapped to whole pixels, not smeared";
    EXPECT_TRUE(Is(image.At(150, 120), kBlack));
}

TEST(PanelPainterBoxes, StackDrawsPanelsInSortingOrder) {
    PaintFixture f;
    Panel over;
    over.SetSortingOrder(5);
    f.panel.SetSortingOrder(1);
    PanelStack stack;
    stack.Add(over);
    stack.Add(f.panel);
    Box(f.Root(), 0, 0, 100, 100).BackgroundColor(Color::FromRgba8(255, 0, 0));
    Box(over.Root(), 50, 0, 100, 100).BackgroundColor(Color::FromRgba8(0, 0, 255));
    // Draw() paints the fixture's own panel and nothing else, so the stack is cleared, painted and
    // read back step by step here.
    f.canvas->Clear(Color::Black());
    f.painter->Paint(stack);
    const RgbaImage image = Testing::Shot(*f.canvas);
    EXPECT_TRUE(Is(image.At(25, 50), kRed));
    EXPECT_TRUE(Is(image.At(75, 50), kBlue)) << "the higher order on top";
    stack.Update(0.0);
    EXPECT_FALSE(f.painter->NeedsPaint(stack));
    stack.Remove(over);
    // The panel that stays has not changed, so the painter has to notice the change in the stack's
    // own make-up.
    EXPECT_TRUE(f.painter->NeedsPaint(stack)) << "a panel gone shows";
}

TEST(PanelPainterText, AlignmentPutsTheInkInItsThird) {
    struct Case {
        TextAlign align;
        int third;
    };
    for (const Case c : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, 1}, Case{TextAlign::Right, 2}}) {
        SCOPED_TRACE(c.third);
        PaintFixture f(600, 100);
        f.Root()
            .Add(std::make_unique<Label>("Ag"))
            .Absolute()
            .Left(0)
            .Top(0)
            .Size(600, 60)
            .FontSize(24)
            .TextColor(Color::White())
            .AlignText(c.align)
            .AlignTextVertically(VerticalAlign::Middle);
        const RgbaImage image = f.Draw();
        const std::optional<PixelRect> ink = InkBounds(image, {0, 0, 600, 100}, kBlack);
        ASSERT_TRUE(ink.has_value());
        // The canvas is split into thirds of 200 px, and the first and last ink columns must fall
        // in the same one. Right() is one past the last column, hence the - 1 below.
        EXPECT_EQ(ink->x / 200, c.third);
        EXPECT_EQ((ink->Right() - 1) / 200, c.third);
        const int middle = ink->y + ink->height / 2;
        EXPECT_NEAR(middle, 30, 6) << "vertically centred in the 60 px box";
    }
}

TEST(PanelPainterText, WrappingBreaksLinesWithinTheBox) {
    PaintFixture f(400, 300);
    const std::string text = "Um texto longo que não cabe numa linha só de duzentos pixels";
    // The return type is spelled out because the lambda would otherwise return the Label by value,
    // not the one in the tree.
    auto add = [&](float left, WhiteSpace mode) -> Label& {
        return f.Root()
            .Add(std::make_unique<Label>(text))
            .Absolute()
            .Left(left)
            .Top(0)
            .Width(180)
            .FontSize(16)
            .TextColor(Color::White())
            .WhiteSpaceMode(mode);
    };
    Label& wrapped = add(0, WhiteSpace::Normal);
    // The unwrapped label gives the height of one line to measure the other against. It starts at
    // 200, outside the area searched for ink, which ends at 190.
    Label& single = add(200, WhiteSpace::NoWrap);
    f.Root().OverflowHidden();
    const RgbaImage image = f.Draw();

    // Boxes are read after Draw(), the one call in this test that gets the panel laid out.
    const float lineHeight = single.LayoutBox().height;
    EXPECT_GE(wrapped.LayoutBox().height, 3.0f * lineHeight) << "layout measured the wrapped lines";
    const std::optional<PixelRect> ink = InkBounds(image, {0, 0, 190, 300}, kBlack);
    ASSERT_TRUE(ink.has_value());
    // Less than the 3 lines asked of the layout box, since ink leaves out the blank space above
    // the first line and below the last.
    EXPECT_GT(static_cast<float>(ink->height), 2.5f * lineHeight) << "and the painter drew them";
    EXPECT_LE(ink->Right(), 182) << "inside the box";
    EXPECT_LE(static_cast<float>(ink->Bottom()), wrapped.LayoutBox().height + 2.0f);
}

// What layout measured is what the painter drew, at every scale: the ink of a label shrunk to its text
// fills its box without leaving it, in device pixels.
TEST(PanelPainterText, MeasuredBoxHoldsTheDrawnTextAtEveryScale) {
    for (const float windowWidth : {1280.0f, 1600.0f, 2400.0f}) {
        SCOPED_TRACE(windowWidth);
        // At 16:9 the width and height ratios agree, so the three scales are 0.8, 1 and 1.5.
        const float windowHeight = windowWidth * 9.0f / 16.0f;
        PaintFixture f(static_cast<int>(windowWidth), static_cast<int>(windowHeight), windowWidth,
                       windowHeight);
        Label& label = f.Root()
                           .Add(std::make_unique<Label>("Fenda do Crepúsculo — nível 12"))
                           .Absolute()
                           .Left(10)
                           .Top(10)
                           .FontSize(20)
                           .TextColor(Color::White());
        const RgbaImage image = f.Draw();
        // WorldBound() is in reference units and the ink in device pixels, so the box is
        // multiplied by the scale before they are compared: the left edge at 10 becomes 15 at
        // scale 1.5.
        const float scale = f.panel.Scale();
        const Rect box = label.WorldBound();
        const std::optional<PixelRect> ink = InkBounds(image, {0, 0, image.width, image.height}, kBlack);
        ASSERT_TRUE(ink.has_value());
        EXPECT_GE(static_cast<float>(ink->x), box.x * scale - 1.0f);
        EXPECT_LE(static_cast<float>(ink->Right()), box.Right() * scale + 1.0f);
        EXPECT_GT(static_cast<float>(ink->Right()), box.Right() * scale - 3.0f)
            << "the box is no wider than the text";
        // Glyphs are rasterised at the device size: the ink grows with the scale.
        EXPECT_NEAR(static_cast<float>(ink->height), 20.0f * scale * 0.95f, 6.0f * scale);
        EXPECT_EQ(f.painter->LastStats().missingGlyphs, 0u);
    }
}

TEST(PanelPainterText, MeasurerAnswersInReferenceUnits) {
    auto canvas = Testing::MakeCanvas(16, 16);
    TextLayoutCache cache(*canvas);
    FontSpec font;
    font.size = 20.0f;
    // The two share a cache but work at different device scales, 1 and 2. Their answers must come
    // back in the same units, so they nearly agree instead of differing by a factor of two.
    GraphicsTextMeasurer one(cache, 1.0f);
    GraphicsTextMeasurer twice(cache, 2.0f);
    // NaN stands for no limit on the width.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const MeasuredSize a = one.Measure("Orvandel", font, nan);
    const MeasuredSize b = twice.Measure("Orvandel", font, nan);
    EXPECT_GT(a.width, 40.0f);
    EXPECT_NEAR(b.width, a.width, a.width * 0.03f);
    EXPECT_NEAR(b.height, a.height, 1.0f);
    EXPECT_NEAR(one.Measure("", font, nan).height, a.height, 0.5f) << "an empty text is one line high";

    font.whiteSpace = WhiteSpace::Pre;
    const MeasuredSize kept = one.Measure("a    b", font, nan);
    font.whiteSpace = WhiteSpace::NoWrap;
    EXPECT_LT(one.Measure("a    b", font, nan).width, kept.width) << "collapsed blanks are narrower";
    EXPECT_EQ(one.Measure("uma duas três", font, 30.0f).height, a.height) << "nowrap ignores the width";
    font.whiteSpace = WhiteSpace::Normal;
    // At 30 units wide the three words take a line apiece, so the height is near three lines.
    EXPECT_GT(one.Measure("uma duas três", font, 30.0f).height, 2.5f * a.height);
}

TEST(PanelPainterText, LongFieldTextSlidesToKeepTheCaretInsideTheClippedBox) {
    PaintFixture f;
    TextField& field = f.Root()
                           .Add(std::make_unique<TextField>("um nome comprido demais para a caixa"))
                           .Absolute()
                           .Left(20)
                           .Top(20)
                           .Size(120, 30)
                           .Padding(0, 6)
                           .BackgroundColor(Color::Clear())
                           .BorderWidth(0)
                           .TextColor(Color::White());
    // Focus brings the caret, which the field has to keep in view by sliding its text. The update
    // of zero seconds lets no blink time pass, so the caret is still showing when drawn.
    f.panel.Focus(&field);
    f.panel.Update(0.0);
    const RgbaImage image = f.Draw();
    const std::optional<PixelRect> ink = InkBounds(image, {0, 0, 400, 300}, kBlack);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->x, 20) << "clipped to the field";
    EXPECT_LE(ink->Right(), 140);
    EXPECT_GE(ink->Right(), 130) << "the end of the text, where the caret is, shows";
    // The caret is a solid column of the text's colour at the right end of the content box.
    bool caret = false;
    // Text merely cut off at the box's edge could satisfy the ink checks too, so the caret itself
    // has to be found: one column that is white at two heights 12 px apart.
    for (int x = 120; x < 140; ++x)
        caret = caret || (Is(image.At(x, 28), kWhite) && Is(image.At(x, 40), kWhite));
    EXPECT_TRUE(caret);
}

struct FitCase {
    ImageFit fit;
    RgbaPixel leftEdge;
    RgbaPixel rightEdge;
    RgbaPixel top;
};

// Cover keeps the picture at 200 × 100 and crops 50 px from either side. Contain halves it to 100
// × 50 in rows 35..84, so the top stays empty. Stretch squeezes it to 100 × 100. Green is in the
// centre in the three modes.
TEST(PanelPainterImages, FitModesPlaceAndCropThePicture) {
    // bands.svg is 200 × 100: red, green (twice as wide), blue. In a 100 × 100 box cover shows only the
    // green middle, contain all three bands letterboxed, stretch all three squeezed.
    for (const FitCase c :
         {FitCase{ImageFit::Cover, kGreen, kGreen, kGreen}, FitCase{ImageFit::Contain, kRed, kBlue, kBlack},
          FitCase{ImageFit::Stretch, kRed, kBlue, kGreen}}) {
        SCOPED_TRACE(static_cast<int>(c.fit));
        PaintFixture f;
        f.Root()
            .Add(std::make_unique<Image>("bands.svg"))
            .Fit(c.fit)
            .Absolute()
            .Left(10)
            .Top(10)
            .Size(100, 100);
        const RgbaImage image = f.Draw();
        EXPECT_TRUE(Is(image.At(11, 60), c.leftEdge)) << "left edge";
        EXPECT_TRUE(Is(image.At(108, 60), c.rightEdge)) << "right edge";
        EXPECT_TRUE(Is(image.At(60, 12), c.top)) << "top middle";
        EXPECT_TRUE(Is(image.At(60, 60), kGreen));
        EXPECT_TRUE(Is(image.At(60, 112), kBlack)) << "nothing below the box";
    }
}

TEST(PanelPainterImages, BackgroundImageCoversAndTints) {
    PaintFixture f;
    Box(f.Root(), 0, 0, 100, 100)
        .BackgroundImage("bands.svg")
        .BackgroundFit(ImageFit::Cover)
        .BackgroundTint(Color{1.0f, 1.0f, 1.0f, 0.5f});
    const RgbaImage image = f.Draw();
    // Half of full green over black is 128, from the tint's alpha. Green this close to both sides
    // shows that cover cropped the red and blue bands away.
    EXPECT_TRUE(Is(image.At(2, 50), {0, 128, 0, 255}));
    EXPECT_TRUE(Is(image.At(97, 50), {0, 128, 0, 255}));
}

TEST(PanelPainterImages, AnSvgOfAnyCaseIsRasterisedAtTheSizeItIsDrawn) {
    // Declared before the fixture, so the folder is destroyed after the painter that reads from
    // it.
    Velmo::Testing::TempFolder folder;
    const std::filesystem::path path = folder / "bands.Svg";
    std::filesystem::copy_file(Testing::GalleryFolder() / "bands.svg", path);
    PaintFixture f;
    // bands.svg is 200 × 100; drawn at twice that, its raster is made at twice that too.
    f.Root().Add(std::make_unique<Image>(path.string())).Fit(ImageFit::Stretch).Absolute().Size(400, 200);
    f.Draw();
    // At four bytes a pixel 400 × 200 takes 320000; a raster of the picture's own 200 × 100 would
    // take 80000.
    EXPECT_EQ(f.painter->Textures().Bytes(), std::int64_t{400} * 200 * 4);
}

TEST(PanelPainterImages, MissingPictureIsReportedOnceAndLeavesTheBoxEmpty) {
    PaintFixture f;
    const Velmo::Testing::ExpectLog missing(LogLevel::Warning, "could not be read");
    f.Root().Add(std::make_unique<Image>("absent.svg")).Absolute().Size(50, 50);
    const RgbaImage image = f.Draw();
    // The second draw meets the missing picture again; the failed read must be remembered, or the
    // warning would be repeated.
    f.Draw();
    EXPECT_TRUE(Is(image.At(25, 25), kBlack));
}

TEST(PanelPainterChanges, NothingChangedNothingToDraw) {
    PaintFixture f;
    Label& label = f.Root().Add(std::make_unique<Label>("Ouro: 10")).Absolute().Left(10).Top(10);
    Button& button = f.Root().Add(std::make_unique<Button>("Jogar")).Absolute().Left(10).Top(60);
    TextField& field =
        f.Root().Add(std::make_unique<TextField>("Nome")).Absolute().Left(10).Top(120).Width(200);
    ScrollView& list = f.Root().Add(std::make_unique<ScrollView>()).Absolute().Left(300).Top(0).Size(80, 80);
    // Ten lines are meant to overflow the 80 px view, so that the scroll further down has
    // somewhere to go and changes what is drawn.
    for (int i = 0; i < 10; ++i) list.Add(std::make_unique<Label>("Linha"));

    // One frame short of the painting: time passes, then the painter is asked. Draw() has to
    // follow a change before the answer can be false again.
    auto frame = [&](double seconds = 1.0 / 60.0) {
        f.panel.Update(seconds);
        return f.painter->NeedsPaint(f.panel);
    };
    EXPECT_TRUE(frame()) << "never painted";
    f.Draw();
    EXPECT_FALSE(frame());
    EXPECT_FALSE(frame()) << "time passing alone shows nothing new";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The order matters, as the changes build on one another: typing and the caret's blink need
    // the focus given before them, and the button is removed last, since its reference must not be
    // used afterwards.
    const std::vector<Change> changes{
        {"a text", [&] { label.Text("Ouro: 11"); }},
        {"hover with a :hover style", [&] { f.panel.PointerMove(20, 70); }},
        {"a scroll",
         [&] {
             list.ScrollBy({0, 20});
         }},
        {"focus shows a caret", [&] { f.panel.Focus(&field); }},
        {"typing", [&] { f.panel.TextInput("x"); }},
        {"the caret's blink", [&] { f.panel.Update(PanelPainter::kCaretBlinkSeconds + 0.01); }},
        {"a window size", [&] { f.panel.SetWindowSize(1280, 720); }},
        {"a removed element", [&] { f.Root().Remove(button); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_TRUE(frame());
        f.Draw();
        // Zero seconds pass here, so that the caret cannot blink between the painting and the
        // question.
        EXPECT_FALSE(frame(0.0));
    }
}

}  // namespace
}  // namespace Velmo::Engine
