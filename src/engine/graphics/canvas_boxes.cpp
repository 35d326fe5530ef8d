// Rounded boxes, border rings and gradients: rasterised by Cairo once per snapped size and shape (a large
// box only its corners, a box under a scale transform at a quantised size), then copied and tinted from
// the shape cache.

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL.h>

#include "engine/graphics/box_masks.h"
#include "engine/graphics/canvas.h"

namespace Velmo::Engine {

namespace {

// Shapes that differ by less than a 64th of a pixel rasterise the same.
void AppendNumber(std::string& key, float value) {
    key += std::to_string(RoundToInt(value * 64.0f));
    key += ',';
}

std::string ShapeKey(char kind, PixelSize size, CornerRadii radii) {
    std::string key(1, kind);
    key += std::to_string(size.width) + 'x' + std::to_string(size.height) + ':';
    AppendNumber(key, radii.topLeft);
    AppendNumber(key, radii.topRight);
    AppendNumber(key, radii.bottomRight);
    AppendNumber(key, radii.bottomLeft);
    return key;
}

// A shape's raster: what it is drawn to, fitted radii and all, or that box rasterFactor times larger.
struct Raster {
    PixelSize size;
    CornerRadii radii;
    float factor = 1.0f;
};

// The radii as given, not yet fitted to the drawn box: fitted to its snapped size they would differ in
// every frame of an animation, and so would the raster.
Raster RasterOf(Rect rect, PixelRect pixels, CornerRadii given, float rasterFactor) {
    // Near 1 is 1: a box at rest keeps its pixel-for-pixel raster.
    if (!std::isfinite(rasterFactor) || std::abs(rasterFactor - 1.0f) < 1e-3f || rasterFactor < 1.0f) {
        return {{pixels.width, pixels.height},
                FitRadii(given, static_cast<float>(pixels.width), static_cast<float>(pixels.height)),
                1.0f};
    }
    // Sized from the unsnapped box, so that the raster stays one while the box drifts across pixels.
    const PixelSize size{std::max(1, RoundToInt(rect.width * rasterFactor)),
                         std::max(1, RoundToInt(rect.height * rasterFactor))};
    const CornerRadii radii{given.topLeft * rasterFactor, given.topRight * rasterFactor,
                            given.bottomRight * rasterFactor, given.bottomLeft * rasterFactor};
    return {size, FitRadii(radii, static_cast<float>(size.width), static_cast<float>(size.height)),
            rasterFactor};
}

// A rounded box this large (a page, a dialog) is drawn from its corners: the mask holds only the corner
// cells with one plain pixel between them, and what lies between the corners is plain rectangles. A
// screenful of panels then keeps kilobytes of masks rather than megabytes, and blends less.
constexpr std::int64_t kSlicedArea = std::int64_t{256} * 256;

// The corner cells of a box: each as wide and high as the curves and borders that meet there, so that
// everything between them is either covered or empty.
struct Cells {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    PixelSize Mask() const { return {left + 1 + right, top + 1 + bottom}; }
};

std::optional<Cells> SlicedCells(PixelRect pixels, CornerRadii radii, const BoxBorder& border) {
    if (static_cast<std::int64_t>(pixels.width) * pixels.height < kSlicedArea) return std::nullopt;
    const auto cell = [](float a, float b, float width) {
        return static_cast<std::int32_t>(std::ceil(std::max({a, b, width})));
    };
    const Cells cells{cell(radii.topLeft, radii.bottomLeft, border.left.width),
                      cell(radii.topLeft, radii.topRight, border.top.width),
                      cell(radii.topRight, radii.bottomRight, border.right.width),
                      cell(radii.bottomLeft, radii.bottomRight, border.bottom.width)};
    if (cells.Mask().width >= pixels.width || cells.Mask().height >= pixels.height) return std::nullopt;
    return cells;
}

Rect ToRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
}

// The four corners of a sliced mask, each copied where it belongs in the box.
void DrawCorners(Canvas& canvas, const Texture& mask, PixelRect at, Cells c, Color color) {
    const std::int32_t right = c.left + 1;
    const std::int32_t bottom = c.top + 1;
    const PixelRect corners[][2] = {
        {{0, 0, c.left, c.top}, {at.x, at.y, c.left, c.top}},
        {{right, 0, c.right, c.top}, {at.Right() - c.right, at.y, c.right, c.top}},
        {{0, bottom, c.left, c.bottom}, {at.x, at.Bottom() - c.bottom, c.left, c.bottom}},
        {{right, bottom, c.right, c.bottom},
         {at.Right() - c.right, at.Bottom() - c.bottom, c.right, c.bottom}}};
    for (const auto& [from, to] : corners) {
        if (from.Empty()) continue;
        TextureDraw how;
        how.source = from;
        how.tint = color;
        canvas.DrawTexture(mask, ToRect(to.x, to.y, to.width, to.height), how);
    }
}

bool SameColor(const BoxBorder& border) {
    const Color c = border.top.color;
    const auto same = [c](const BorderEdge& edge) { return edge.width <= 0.0f || edge.color == c; };
    return same(border.right) && same(border.bottom) && same(border.left);
}

}  // namespace

template <typename Make>
Texture Canvas::Shape(const std::string& key, Make&& make) {
    if (const Texture* found = shapes_.Find(key)) return *found;
    Result<Texture> texture = CreateTexture(make());
    if (!texture) return {};
    shapes_.Insert(key, *texture, texture->ByteSize());
    return *texture;
}

void Canvas::DrawMask(const Texture& mask, PixelRect where, Color color) {
    TextureDraw how;
    how.tint = color;
    DrawTexture(mask,
                Rect{static_cast<float>(where.x), static_cast<float>(where.y),
                     static_cast<float>(where.width), static_cast<float>(where.height)},
                how);
}

void Canvas::FillRoundedRect(Rect rect, CornerRadii radii, Color color, float rasterFactor) {
    const PixelRect pixels = SnapToPixels(rect);
    if (pixels.Empty() || color.a * Opacity() <= 0.0f) return;
    const CornerRadii given = radii;
    radii = FitRadii(radii, static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    if (radii.IsZero()) {
        FillRect(rect, color);
        return;
    }
    const Raster raster = RasterOf(rect, pixels, given, rasterFactor);
    const std::optional<Cells> cells =
        raster.factor == 1.0f ? SlicedCells(pixels, radii, BoxBorder{}) : std::nullopt;
    const PixelSize size = cells ? cells->Mask() : raster.size;
    const Texture mask = Shape(ShapeKey('r', size, raster.radii),
                               [&] { return RasteriseRoundedBox(size.width, size.height, raster.radii); });
    if (!cells) {
        DrawMask(mask, pixels, color);
        return;
    }
    const Cells& c = *cells;
    DrawCorners(*this, mask, pixels, c, color);
    const std::int32_t middle = pixels.width - c.left - c.right;
    FillRect(ToRect(pixels.x + c.left, pixels.y, middle, c.top), color);
    FillRect(ToRect(pixels.x, pixels.y + c.top, pixels.width, pixels.height - c.top - c.bottom), color);
    FillRect(ToRect(pixels.x + c.left, pixels.Bottom() - c.bottom, middle, c.bottom), color);
}

void Canvas::DrawBorder(Rect rect, CornerRadii radii, const BoxBorder& border, float rasterFactor) {
    const PixelRect pixels = SnapToPixels(rect);
    if (pixels.Empty() || Opacity() <= 0.0f) return;
    const CornerRadii given = radii;
    radii = FitRadii(radii, static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    // Widths are whole pixels too, so a 1px line is one crisp row rather than two half-covered ones.
    BoxBorder snapped = border;
    for (BorderEdge* edge : {&snapped.top, &snapped.right, &snapped.bottom, &snapped.left}) {
        edge->width = static_cast<float>(std::max(0, RoundToInt(edge->width)));
    }
    if (snapped.top.width + snapped.right.width + snapped.bottom.width + snapped.left.width <= 0.0f) return;

    const Raster raster = RasterOf(rect, pixels, given, rasterFactor);
    BoxBorder rastered = snapped;
    if (raster.factor != 1.0f) {
        const BorderEdge* widths[] = {&border.top, &border.right, &border.bottom, &border.left};
        BorderEdge* made[] = {&rastered.top, &rastered.right, &rastered.bottom, &rastered.left};
        for (int i = 0; i < 4; ++i) {
            made[i]->width = static_cast<float>(std::max(0, RoundToInt(widths[i]->width * raster.factor)));
        }
    }
    std::string key = ShapeKey('b', raster.size, raster.radii);
    for (const BorderEdge* edge : {&rastered.top, &rastered.right, &rastered.bottom, &rastered.left}) {
        AppendNumber(key, edge->width);
    }
    const auto ring = [&](std::optional<BoxSide> side, char tag) {
        return Shape(key + tag, [&] {
            return RasteriseBorderRing(raster.size.width, raster.size.height, raster.radii, rastered, side);
        });
    };

    if (SameColor(snapped)) {
        const Color color = snapped.top.width > 0.0f      ? snapped.top.color
                            : snapped.right.width > 0.0f  ? snapped.right.color
                            : snapped.bottom.width > 0.0f ? snapped.bottom.color
                                                          : snapped.left.color;
        if (radii.IsZero()) {
            // Square rings are four rectangles; no mask needed.
            const float x = static_cast<float>(pixels.x);
            const float y = static_cast<float>(pixels.y);
            const float w = static_cast<float>(pixels.width);
            const float h = static_cast<float>(pixels.height);
            FillRect({x, y, w, snapped.top.width}, color);
            FillRect({x, y + h - snapped.bottom.width, w, snapped.bottom.width}, color);
            const float middle = h - snapped.top.width - snapped.bottom.width;
            FillRect({x, y + snapped.top.width, snapped.left.width, middle}, color);
            FillRect({x + w - snapped.right.width, y + snapped.top.width, snapped.right.width, middle},
                     color);
            return;
        }
        const std::optional<Cells> cells =
            raster.factor == 1.0f ? SlicedCells(pixels, radii, snapped) : std::nullopt;
        if (!cells) {
            DrawMask(ring(std::nullopt, 'A'), pixels, color);
            return;
        }
        const Cells& c = *cells;
        const PixelSize size = c.Mask();
        std::string cornersKey = ShapeKey('b', size, radii);
        for (const BorderEdge* edge : {&snapped.top, &snapped.right, &snapped.bottom, &snapped.left}) {
            AppendNumber(cornersKey, edge->width);
        }
        const Texture mask = Shape(cornersKey + 'A', [&] {
            return RasteriseBorderRing(size.width, size.height, radii, snapped, std::nullopt);
        });
        DrawCorners(*this, mask, pixels, c, color);
        const auto whole = [](float width) { return static_cast<std::int32_t>(width); };
        const std::int32_t middleW = pixels.width - c.left - c.right;
        const std::int32_t middleH = pixels.height - c.top - c.bottom;
        FillRect(ToRect(pixels.x + c.left, pixels.y, middleW, whole(snapped.top.width)), color);
        FillRect(ToRect(pixels.x + c.left, pixels.Bottom() - whole(snapped.bottom.width), middleW,
                        whole(snapped.bottom.width)),
                 color);
        FillRect(ToRect(pixels.x, pixels.y + c.top, whole(snapped.left.width), middleH), color);
        FillRect(ToRect(pixels.Right() - whole(snapped.right.width), pixels.y + c.top,
                        whole(snapped.right.width), middleH),
                 color);
        return;
    }
    const std::pair<BoxSide, const BorderEdge*> sides[] = {{BoxSide::Top, &snapped.top},
                                                           {BoxSide::Right, &snapped.right},
                                                           {BoxSide::Bottom, &snapped.bottom},
                                                           {BoxSide::Left, &snapped.left}};
    for (const auto& [side, edge] : sides) {
        if (edge->width <= 0.0f || edge->color.a <= 0.0f) continue;
        DrawMask(ring(side, static_cast<char>('T' + static_cast<int>(side))), pixels, edge->color);
    }
}

void Canvas::FillGradient(Rect rect, CornerRadii radii, const GradientPaint& paint, float rasterFactor) {
    const PixelRect pixels = SnapToPixels(rect);
    if (pixels.Empty() || paint.stops.empty() || Opacity() <= 0.0f) return;
    const CornerRadii given = radii;
    radii = FitRadii(radii, static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    const Raster raster = RasterOf(rect, pixels, given, rasterFactor);
    // A square gradient along an axis (a page's backdrop, top to bottom) is the same in every column or
    // row: one of them is rasterised, and stretched across the box.
    const float turn = std::fmod(std::abs(paint.angleDegrees), 180.0f);
    const bool down = turn == 0.0f;
    const bool across = turn == 90.0f;
    const bool strip = raster.radii.IsZero() && (down || across);
    const PixelSize size{down && strip ? 1 : raster.size.width, across && strip ? 1 : raster.size.height};
    std::string key = ShapeKey('g', size, raster.radii);
    AppendNumber(key, paint.angleDegrees);
    for (const ColorStop& stop : paint.stops) {
        for (const float value : {stop.position, stop.color.r, stop.color.g, stop.color.b, stop.color.a}) {
            AppendNumber(key, value * 16.0f);
        }
    }
    const Texture texture =
        Shape(key, [&] { return RasteriseGradient(size.width, size.height, raster.radii, paint); });
    // Stretched along the axis it does not change on, a nearest copy is exact; a blend would not be.
    if (strip && texture.Native()) SDL_SetTextureScaleMode(texture.Native(), SDL_ScaleModeNearest);
    DrawMask(texture, pixels, Color::White());
}

}  // namespace Velmo::Engine
