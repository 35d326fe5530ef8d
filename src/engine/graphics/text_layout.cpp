/*
 * Turns a string and a TextStyle into a Pango layout, then into measurements or pixels. Measure
 * and Rasterise both start from Impl::Layout, which builds a fresh layout on one long-lived
 * context, and both read it through MetricsOf, so they report the same metrics for the same label.
 * Rasterise goes on to find a whole-pixel box around glyphs and shadow, blurs the shadow on a
 * surface of its own and sets the text over it. Pango counts in units of 1/1024 pixel
 * (PANGO_SCALE), so lengths are converted on the way in and out.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/graphics/cairo_image.h"
#include "engine/graphics/white_space.h"

namespace Velmo::Engine {

namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans";

// Holds the one reference a pango_*_new call hands out and drops it on every way out of the scope.
// Copying is deleted because two owners would unref the same reference twice.
template <typename T>
struct GObjectOwner {
    T* object;
    explicit GObjectOwner(T* o) : object(o) {}
    ~GObjectOwner() {
        if (object) g_object_unref(object);
    }
    GObjectOwner(const GObjectOwner&) = delete;
    GObjectOwner& operator=(const GObjectOwner&) = delete;
};

PangoAlignment ToPango(TextStyle::Align align) {
    switch (align) {
        case TextStyle::Align::Center:
            return PANGO_ALIGN_CENTER;
        case TextStyle::Align::Right:
            return PANGO_ALIGN_RIGHT;
        case TextStyle::Align::Left:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

// Three box blurs in a row come close to a Gaussian of the given standard deviation. Runs over
// premultiplied words, where blurring is correct.
void BoxBlur(cairo_surface_t* surface, double sigma) {
    if (sigma <= 0.0) return;
    // Cairo may still have drawing pending; it must reach the memory before the bytes are read
    // directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Three boxes of width w have a combined variance of (w * w - 1) / 4, which gives w = sqrt(4 *
    // sigma * sigma + 1). For sigma 2 that is 4.12, so the radius is 2 and the box 5 pixels wide.
    // At least 1, so that a small sigma still blurs.
    const int radius = std::max(1, static_cast<int>(std::sqrt(4.0 * sigma * sigma + 1.0) / 2.0));
    std::vector<unsigned char> line(static_cast<std::size_t>(std::max(width, height)) * 4);
    // Blurs `count` lines of `length` pixels each; `address` maps (line, position) to a pixel, so
    // the same code serves rows and columns. Each line is copied out first, because the results
    // overwrite the surface while the running sum still needs the old values.
    const auto pass = [&](int count, int length, auto address) {
        for (int i = 0; i < count; ++i) {
            for (int k = 0; k < length; ++k)
                std::copy_n(address(i, k), 4, &line[static_cast<std::size_t>(k) * 4]);
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                // Primes the window around position 0. Positions off the line add nothing but
                // still count in the divisor, so the edges fade as if surrounded by transparent
                // pixels.
                for (int k = -radius; k <= radius; ++k) {
                    if (k >= 0 && k < length) sum += line[static_cast<std::size_t>(k) * 4 + channel];
                }
                // Sliding the window costs one subtraction and one addition per pixel, whatever
                // the radius. With radius 1, the values 0, 90, 0 keep a sum of 90 at all three
                // positions and become 30, 30, 30.
                for (int k = 0; k < length; ++k) {
                    address(i, k)[channel] = static_cast<unsigned char>(sum / (2 * radius + 1));
                    const int leaving = k - radius;
                    const int entering = k + radius + 1;
                    if (leaving >= 0) sum -= line[static_cast<std::size_t>(leaving) * 4 + channel];
                    if (entering < length) sum += line[static_cast<std::size_t>(entering) * 4 + channel];
                }
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(height, width, [&](int y, int x) {
            return data + static_cast<std::ptrdiff_t>(y) * stride + std::ptrdiff_t{x} * 4;
        });
        pass(width, height, [&](int x, int y) {
            return data + static_cast<std::ptrdiff_t>(y) * stride + std::ptrdiff_t{x} * 4;
        });
    }
    // Tells Cairo that the pixels changed behind its back, so that it does not paint from stale
    // copies.
    cairo_surface_mark_dirty(surface);
}

}  // namespace

struct TextLayout::Impl {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;

    Impl() {
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        // Grey antialiasing and unhinted metrics: glyphs land on fractional positions, so spacing scales
        // smoothly with the window instead of jumping a pixel at a time.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
    }
    ~Impl() {
        g_object_unref(context);
        g_object_unref(fontMap);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Builds a layout the caller owns and must unref; both callers hand it straight to a
    // GObjectOwner. Pango copies the font description and takes its own reference to the
    // attributes, so the local ones are released here.
    PangoLayout* Layout(std::string_view text, const TextStyle& style) {
        PangoLayout* layout = pango_layout_new(context);
        std::string family = style.family.empty() ? std::string(kFallbackFamily) : style.family;
        // The family is a comma-separated list tried in order: "Inter" becomes "Inter,DejaVu
        // Sans". A list that already names the fallback is left as it is.
        if (family.find(kFallbackFamily) == std::string::npos) family += std::string(",") + kFallbackFamily;
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, family.c_str());
        // Absolute size means device units, not points, so no screen resolution enters into it: 14
        // px is set as 14336.
        pango_font_description_set_absolute_size(font, style.SetSizePx() * PANGO_SCALE);
        pango_font_description_set_weight(font, static_cast<PangoWeight>(Clamp(style.weight, 100, 1000)));
        pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);

        if (style.letterSpacingPx != 0.0f) {
            PangoAttrList* attributes = pango_attr_list_new();
            pango_attr_list_insert(
                attributes, pango_attr_letter_spacing_new(RoundToInt(style.letterSpacingPx * PANGO_SCALE)));
            pango_layout_set_attributes(layout, attributes);
            pango_attr_list_unref(attributes);
        }
        if (style.wrapWidthPx) {
            // Pango reads a width of -1 as no wrapping; the lower bound of one unit keeps a zero
            // or negative wrap width wrapping.
            pango_layout_set_width(layout, std::max(1, RoundToInt(*style.wrapWidthPx * PANGO_SCALE)));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        pango_layout_set_alignment(layout, ToPango(style.alignment));

        // Pango needs valid UTF-8; the text is set as it is, never parsed as markup.
        std::string clean = SanitizeUtf8(text);
        // Collapsing removes or writes ASCII bytes only, so the text stays valid UTF-8.
        if (style.blanks == TextStyle::Blanks::Collapse) clean = CollapseWhiteSpace(clean);
        pango_layout_set_text(layout, clean.data(), static_cast<int>(clean.size()));
        return layout;
    }
};

TextLayout::TextLayout() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
TextLayout::~TextLayout() = default;

namespace {

// Reads the logical box, not the ink, so text of blanks alone still has a width and a line height.
TextMetrics MetricsOf(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    TextMetrics metrics;
    metrics.width = static_cast<float>(logical.width) / PANGO_SCALE;
    metrics.height = static_cast<float>(logical.height) / PANGO_SCALE;
    metrics.baseline = static_cast<float>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    metrics.lineCount = pango_layout_get_line_count(layout);
    metrics.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout);
    return metrics;
}

}  // namespace

TextMetrics TextLayout::Measure(std::string_view text, const TextStyle& style) {
    const GObjectOwner<PangoLayout> layout(impl_->Layout(text, style));
    return MetricsOf(layout.object);
}

RasterisedText TextLayout::Rasterise(std::string_view text, const TextStyle& style) {
    const GObjectOwner<PangoLayout> owner(impl_->Layout(text, style));
    PangoLayout* layout = owner.object;
    RasterisedText result;
    result.metrics = MetricsOf(layout);

    PangoRectangle ink{};
    PangoRectangle logical{};
    pango_layout_get_extents(layout, &ink, &logical);
    // Nothing visible, such as blanks only: the metrics are filled in, the image stays empty, and
    // no surface of useless pixels is made.
    if (ink.width <= 0 || ink.height <= 0) return result;
    // Ink can reach past the logical box (italics, tall symbols); keep both, plus a pixel for antialiasing.
    const double scale = PANGO_SCALE;
    // Rounds outwards to whole pixels. If the ink starts at -512 units and ends at 20992, past the
    // logical box on both sides, that is -0.5 to 20.5 pixels: left becomes -2, right 22, and the
    // image 24 pixels wide.
    double left = std::floor(std::min(ink.x, logical.x) / scale) - 1.0;
    double top = std::floor(std::min(ink.y, logical.y) / scale) - 1.0;
    double right = std::ceil(std::max(ink.x + ink.width, logical.x + logical.width) / scale) + 1.0;
    double bottom = std::ceil(std::max(ink.y + ink.height, logical.y + logical.height) / scale) + 1.0;
    const bool shadow = style.HasShadow();
    if (shadow) {
        const double spread = std::ceil(std::max(0.0f, style.shadowBlurPx));
        // Grows the box to take in the shifted and spread shadow, never shrinking it below the
        // text's own. With left -2, right 22, an offset of 3 and a blur of 4, left becomes -3 and
        // right 29.
        left = std::min(left, std::floor(left + style.shadowOffsetXPx - spread));
        top = std::min(top, std::floor(top + style.shadowOffsetYPx - spread));
        right = std::max(right, std::ceil(right + style.shadowOffsetXPx + spread));
        bottom = std::max(bottom, std::ceil(bottom + style.shadowOffsetYPx + spread));
    }
    const std::int32_t width = static_cast<std::int32_t>(right - left);
    const std::int32_t height = static_cast<std::int32_t>(bottom - top);

    const CairoSurfaceOwner surface(NewCairoSurface(width, height));
    const CairoContextOwner context(surface.Get());
    cairo_t* cr = context.Get();
    if (shadow) {
        // The shadow needs its own surface, since the blur works on a whole surface and would
        // smear the text as well.
        const CairoSurfaceOwner shade(NewCairoSurface(width, height));
        {
            const CairoContextOwner shadeContext(shade.Get());
            cairo_translate(shadeContext.Get(), -left + style.shadowOffsetXPx, -top + style.shadowOffsetYPx);
            const Color c = style.shadowColor;
            cairo_set_source_rgba(shadeContext.Get(), c.r, c.g, c.b, c.a);
            pango_cairo_show_layout(shadeContext.Get(), layout);
        }
        // CSS's blur radius is twice the standard deviation.
        BoxBlur(shade.Get(), style.shadowBlurPx / 2.0);
        // Must come before the translation below: the shade has the same size and already includes
        // the shift, so it goes on at 0, 0.
        cairo_set_source_surface(cr, shade.Get(), 0.0, 0.0);
        cairo_paint(cr);
    }
    // Moves the layout's origin to (-left, -top) inside the image; the offsets returned below undo
    // this when the image is placed.
    cairo_translate(cr, -left, -top);
    cairo_set_source_rgba(cr, style.color.r, style.color.g, style.color.b, style.color.a);
    pango_cairo_show_layout(cr, layout);

    result.image = ImageFromCairo(surface.Get());
    result.offsetX = static_cast<std::int32_t>(left);
    result.offsetY = static_cast<std::int32_t>(top);
    return result;
}

}  // namespace Velmo::Engine
