// Rounded boxes, border rings and gradients: rasterised by Cairo once per snapped size and shape, then
// copied (and tinted) from the shape cache.

#include <algorithm>
#include <cmath>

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
    const Texture mask = Shape(ShapeKey('r', raster.size, raster.radii), [&] {
        return RasteriseRoundedBox(raster.size.width, raster.size.height, raster.radii);
    });
    DrawMask(mask, pixels, color);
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
        DrawMask(ring(std::nullopt, 'A'), pixels, color);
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
    std::string key = ShapeKey('g', raster.size, raster.radii);
    AppendNumber(key, paint.angleDegrees);
    for (const ColorStop& stop : paint.stops) {
        for (const float value : {stop.position, stop.color.r, stop.color.g, stop.color.b, stop.color.a}) {
            AppendNumber(key, value * 16.0f);
        }
    }
    const Texture texture = Shape(
        key, [&] { return RasteriseGradient(raster.size.width, raster.size.height, raster.radii, paint); });
    DrawMask(texture, pixels, Color::White());
}

}  // namespace Velmo::Engine
