/*
 * Checks measuring and rasterising of styled text, and the cache that keeps the results as
 * textures. The TextLayout tests compare one measure with another rather than with fixed pixel
 * sizes, since exact widths depend on the fonts. The TextLayoutCache tests then cover what makes
 * two requests share an entry, how the bounds on entries and bytes evict, and how drawn text looks
 * on a canvas.
 */
#include "engine/graphics/text_layout.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/graphics/text_layout_cache.h"
#include "graphics_test_support.h"

namespace Velmo::Engine {
namespace {

// Leaves the other fields at their defaults, so a test changes just the property it is about.
TextStyle Body(float size = 16.0f) {
    TextStyle style;
    style.sizePx = size;
    return style;
}

int InkedPixels(const RgbaImage& image) {
    int count = 0;
    // Pixels are four bytes with alpha last, so index 3 is the first alpha and each step of 4
    // reaches the next; the comparison adds 1 or 0.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) count += image.pixels[i] > 0;
    return count;
}

TEST(TextLayout, LetterSpacingWidensTheLine) {
    TextLayout layout;
    TextStyle spaced = Body();
    spaced.letterSpacingPx = 3.0f;
    const TextMetrics plain = layout.Measure("Orvandel", Body());
    const TextMetrics wide = layout.Measure("Orvandel", spaced);
    // Eight letters, three pixels each (Pango may leave the last letter's share off).
    EXPECT_GE(wide.width - plain.width, 20.0f);
    // That makes 24 with the last letter's share and 21 without it; the bounds leave a pixel on
    // either side.
    EXPECT_LE(wide.width - plain.width, 25.0f);
    EXPECT_EQ(wide.height, plain.height);
}

TEST(TextLayout, WrapWidthBreaksIntoMoreAndTallerLines) {
    TextLayout layout;
    const char* text = "A fenda se abre sob a cidade e os heróis descem com seus dados";
    const TextMetrics line = layout.Measure(text, Body());
    TextStyle narrow = Body();
    narrow.wrapWidthPx = 120.0f;
    const TextMetrics wrapped = layout.Measure(text, narrow);
    EXPECT_EQ(line.lineCount, 1);
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, 120.0f);
    // Lines stack at the height of a single line, within two pixels of rounding.
    EXPECT_NEAR(wrapped.height, line.height * static_cast<float>(wrapped.lineCount), 2.0f);
    // The baseline is that of the first line, so wrapping does not move it.
    EXPECT_NEAR(wrapped.baseline, line.baseline, 0.01f);

    // A word longer than the line breaks inside itself rather than overflowing.
    narrow.wrapWidthPx = 30.0f;
    EXPECT_LE(layout.Measure("Extraordinariamente", narrow).width, 30.0f);
}

TEST(TextLayout, SizeAndWeightChangeTheMeasure) {
    TextLayout layout;
    TextStyle bold = Body();
    bold.weight = 700;
    const TextMetrics regular = layout.Measure("Vitória", Body());
    // Twice the size should give about twice the width; 1.8 leaves room for glyph widths that do
    // not scale exactly.
    EXPECT_GT(layout.Measure("Vitória", Body(32.0f)).width, regular.width * 1.8f);
    EXPECT_GT(layout.Measure("Vitória", bold).width, regular.width);
    EXPECT_GT(regular.baseline, 0.0f);
    EXPECT_LT(regular.baseline, regular.height);
}

TEST(TextLayout, TextIsNeverReadAsMarkup) {
    TextLayout layout;
    // Read as markup, the tags would vanish and leave four bold letters, nowhere near twice as
    // wide. Read as text there are eleven characters.
    EXPECT_GT(layout.Measure("<b>ouro</b>", Body()).width, layout.Measure("ouro", Body()).width * 2.0f);
    EXPECT_EQ(layout.Measure("&amp;", Body()).missingGlyphs, 0);
    EXPECT_GT(layout.Measure("&amp;", Body()).width, layout.Measure("&", Body()).width);
}

TEST(TextLayout, BlanksAreKeptOrCollapsed) {
    TextLayout layout;
    TextStyle collapse = Body();
    collapse.blanks = TextStyle::Blanks::Collapse;
    EXPECT_EQ(layout.Measure("dois\ndados", Body()).lineCount, 2);
    EXPECT_EQ(layout.Measure("dois\ndados", collapse).lineCount, 1);
    EXPECT_GT(layout.Measure("a     b", Body()).width, layout.Measure("a b", Body()).width);
    // Equality covers the whole metrics, so blanks at the ends must leave no trace in the width or
    // elsewhere.
    EXPECT_EQ(layout.Measure("  a     b ", collapse), layout.Measure("a b", Body()));
}

TEST(TextLayout, EverySymbolTheGameShowsHasAGlyph) {
    TextLayout layout;
    for (const char* family : {"Inter", "Vollkorn"}) {
        TextStyle style = Body();
        style.family = family;
        for (const char* symbol :
             {"✦", "◆", "◈", "✚", "◇", "♜", "★", "✧", "⚔", "♥", "→", "ação", "Ãé íóúç ÂÊÔ à"}) {
            const RasterisedText text = layout.Rasterise(symbol, style);
            EXPECT_EQ(text.metrics.missingGlyphs, 0) << family << " " << symbol;
            // A font can claim a glyph that draws nothing, so the ink is counted as well as the
            // missing glyphs.
            EXPECT_GT(InkedPixels(text.image), 10) << family << " " << symbol;
        }
    }
    // The check itself works: a private-use character has no glyph anywhere.
    EXPECT_GT(layout.Measure("\U0010FFFD", Body()).missingGlyphs, 0);
}

TEST(TextLayout, RasterCoversTheMeasuredBoxAndTheShadow) {
    TextLayout layout;
    TextStyle style = Body(20.0f);
    style.color = Color::White();
    const RasterisedText plain = layout.Rasterise("Sombra", style);
    // The offsets place the image relative to the text's origin, and zero or less means it starts
    // at or before it. Width plus offset is then what remains to the right: an image 70 wide at -2
    // reaches 68, which has to cover the measured width.
    EXPECT_LE(plain.offsetX, 0);
    EXPECT_LE(plain.offsetY, 0);
    EXPECT_GE(plain.image.width + plain.offsetX, static_cast<int>(plain.metrics.width));
    EXPECT_GE(plain.image.height + plain.offsetY, static_cast<int>(plain.metrics.height));

    style.shadowOffsetXPx = 3.0f;
    style.shadowOffsetYPx = 3.0f;
    style.shadowBlurPx = 4.0f;
    style.shadowColor = Color::FromRgba8(255, 0, 0);
    const RasterisedText shaded = layout.Rasterise("Sombra", style);
    EXPECT_GT(shaded.image.width, plain.image.width);
    EXPECT_GT(shaded.image.height, plain.image.height);
    bool red = false;
    for (int y = 0; y < shaded.image.height && !red; ++y) {
        for (int x = 0; x < shaded.image.width && !red; ++x) {
            const RgbaPixel p = shaded.image.At(x, y);
            // The text is white, so its own pixels have high green; strong red with little green
            // can only come from the shadow.
            red = p.a > 20 && p.r > 200 && p.g < 60;
        }
    }
    EXPECT_TRUE(red) << "the shadow's colour shows where the text does not cover it";
}

TEST(TextLayoutCache, SameKeySameTextureAndBoundedByEntries) {
    auto canvas = Testing::MakeCanvas(16, 16);
    // The byte bound stays at its default so that the limit of three entries is the one that
    // evicts.
    TextLayoutCache cache(*canvas, TextLayoutCache::kDefaultBytes, 3);
    const TextTexture first = cache.Rasterise("Herói", Body());
    ASSERT_TRUE(first.texture.Valid());
    EXPECT_EQ(cache.Rasterise("Herói", Body()).texture, first.texture);
    EXPECT_EQ(cache.Measure("Herói", Body()), first.metrics) << "measuring finds the drawn entry";

    TextStyle gold = Body();
    gold.color = Color::FromRgba8(240, 200, 90);
    EXPECT_FALSE(cache.Rasterise("Herói", gold).texture == first.texture) << "colour is part of the key";
    TextStyle wrapped = Body();
    wrapped.wrapWidthPx = 20.0f;
    EXPECT_FALSE(cache.Rasterise("Herói", wrapped).texture == first.texture) << "so is the wrap width";
    EXPECT_EQ(cache.Size(), 3u);

    // A fourth key. The plain style was last used before the gold and wrapped ones were added, so
    // it is the entry to go.
    cache.Rasterise("Vilão", Body());
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_TRUE(first.texture.Valid()) << "a held texture outlives its evicted entry";
    EXPECT_FALSE(cache.Rasterise("Herói", Body()).texture == first.texture) << "the oldest entry went";
}

// A size animated frame by frame comes back to a few: sizes within one quarter pixel are set alike and
// share a cache entry; the next quarter is a size of its own.
TEST(TextLayoutCache, SizesAreSetToTheNearestQuarterPixel) {
    auto canvas = Testing::MakeCanvas(16, 16);
    TextLayoutCache cache(*canvas);
    const TextMetrics set = cache.Measure("COMBO x10", Body(52.0f));
    // In quarters these are 207.6, 208.24 and 208.48, and all round to 208, which is 52 pixels.
    for (const float near : {51.9f, 52.06f, 52.12f}) EXPECT_EQ(cache.Measure("COMBO x10", Body(near)), set);
    EXPECT_EQ(cache.Size(), 1u);
    cache.Measure("COMBO x10", Body(52.2f));
    EXPECT_EQ(cache.Size(), 2u);
    // 52.2 is 208.8 quarters and rounds to 209, hence 52.25.
    EXPECT_EQ(Body(52.2f).SetSizePx(), 52.25f);
    EXPECT_LT(cache.Measure("COMBO x10", Body(51.9f)).width, cache.Measure("COMBO x10", Body(60.0f)).width);
    // Zero and NaN both end at the smallest size, 1, so a bad size still gives text that can be
    // laid out and a key that compares equal to itself.
    EXPECT_EQ(Body(0.0f).SetSizePx(), 1.0f);
    EXPECT_EQ(Body(std::nanf("")).SetSizePx(), 1.0f);
}

TEST(TextLayoutCache, BoundedByBytes) {
    auto canvas = Testing::MakeCanvas(16, 16);
    const std::int64_t bound = 64 * 1024;
    // A limit of 1000 entries is out of reach for 40 labels, so only the bytes can evict.
    TextLayoutCache cache(*canvas, bound, 1000);
    for (int i = 0; i < 40; ++i) cache.Rasterise("Rótulo número " + std::to_string(i), Body(24.0f));
    EXPECT_LE(cache.Bytes(), bound);
    // All 40 would have to average 1638 bytes to fit, far too little for labels this size. More
    // than one must remain, though, so the cache does not simply empty itself.
    EXPECT_LT(cache.Size(), 40u);
    EXPECT_GT(cache.Size(), 1u);
}

TEST(TextLayoutCache, DrawnTextIsSharpAtDevicePixels) {
    auto canvas = Testing::MakeCanvas(360, 150);
    TextLayoutCache cache(*canvas);
    // Clearing has to come before drawing, and its red of 24 is the background level the pixel
    // counts below rely on.
    canvas->Clear(Color::FromRgba8(24, 22, 34));
    TextStyle title;
    title.family = "Vollkorn";
    title.sizePx = 32.0f;
    title.weight = 700;
    title.color = Color::FromRgba8(243, 217, 155);
    title.shadowOffsetYPx = 2.0f;
    title.shadowBlurPx = 4.0f;
    title.shadowColor = Color::Black().WithAlpha(0.8f);
    cache.Draw("Orvandel", title, 12.0f, 8.0f);
    TextStyle body;
    body.sizePx = 14.0f;
    body.letterSpacingPx = 0.5f;
    // Starting at x = 12, lines of up to 330 end at 342, inside the canvas of 360.
    body.wrapWidthPx = 330.0f;
    body.color = Color::FromRgba8(232, 230, 240);
    const TextMetrics size =
        cache.Draw("Ganhe ★ 120 de ouro → Missão concluída! ✦ ◆ ◈ ✚ ◇ ♜ ✧ ⚔ ♥ açúcar, pães, coração", body,
                   12.0f, 56.0f);
    EXPECT_EQ(size.lineCount, 2);
    const RgbaImage image = Testing::Shot(*canvas);
    // Antialiased yet crisp: some pixels carry the full text colour, and only some are in between.
    int full = 0;
    int partial = 0;
    // Rows from 56 on hold the body text, whose red is 232 over a background of 24. From 225 up
    // counts as full colour, and above 40 as touched by a glyph: a half-covered pixel comes out
    // near 128.
    for (int y = 56; y < 100; ++y) {
        for (int x = 0; x < 360; ++x) {
            const int r = image.At(x, y).r;
            if (r >= 225) ++full;
            if (r > 40 && r < 225) ++partial;
        }
    }
    EXPECT_GT(full, 200);
    EXPECT_GT(partial, 100);
    EXPECT_TRUE(canvas->SavePng(Testing::ScreenshotPath("text.png")).Ok());
}

}  // namespace
}  // namespace Velmo::Engine
