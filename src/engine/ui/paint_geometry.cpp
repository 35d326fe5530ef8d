#include "engine/ui/paint_geometry.h"

#include <algorithm>
#include <cmath>

namespace Velmo::Engine {

namespace {

float Resolve(const Length& length, float basis) {
    switch (length.unit) {
        case Length::Unit::Pixels:
            return length.value;
        case Length::Unit::Percent:
            return length.value * basis / 100.0f;
        case Length::Unit::Auto:
            break;
    }
    return 0.0f;
}

Rect Inset(Rect box, float top, float right, float bottom, float left) {
    return {box.x + left, box.y + top, std::max(0.0f, box.width - left - right),
            std::max(0.0f, box.height - top - bottom)};
}

}  // namespace

Rect BorderBox(const Element& element) {
    const Rect box = element.LayoutBox();
    return {0.0f, 0.0f, box.width, box.height};
}

Rect PaddingBox(const Element& element) {
    const PerSide<float>& border = element.Style().borderWidth;
    return Inset(BorderBox(element), border[0], border[1], border[2], border[3]);
}

Rect ContentBox(const Element& element) {
    const PerSide<Length>& padding = element.Style().padding;
    const float basis = element.Parent() ? element.Parent()->LayoutBox().width : element.LayoutBox().width;
    return Inset(PaddingBox(element), Resolve(padding[0], basis), Resolve(padding[1], basis),
                 Resolve(padding[2], basis), Resolve(padding[3], basis));
}

Rect ToDevice(const Transform2D& world, Rect local, float deviceScale) {
    const Rect r = world.Apply(local);
    // A mirrored axis gives a negative size; the box is the same one, measured from its other edge.
    const float x = r.width < 0.0f ? r.x + r.width : r.x;
    const float y = r.height < 0.0f ? r.y + r.height : r.y;
    return {x * deviceScale, y * deviceScale, std::abs(r.width) * deviceScale,
            std::abs(r.height) * deviceScale};
}

float RasterScale(const Transform2D& world) {
    return std::max(std::abs(world.scale.x), std::abs(world.scale.y));
}

float QuantisedRasterScale(float scale) {
    // Eight steps to a doubling: a raster is drawn at no less than 92% of its size, too little to blur a
    // growing ring or label, and a ring grown from a third to twice its size passes through 22 of them.
    constexpr float kStepsPerDoubling = 8.0f;
    // Float noise about 1 (a scale animated back to rest) must not cost a sharp raster.
    if (!std::isfinite(scale) || scale <= 0.0f || std::abs(scale - 1.0f) < 1e-4f) return 1.0f;
    return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling - 1e-3f) / kStepsPerDoubling);
}

float RasterFactor(const Transform2D& world) {
    const float scale = RasterScale(world);
    return scale > 0.0f ? QuantisedRasterScale(scale) / scale : 1.0f;
}

CornerRadii DeviceRadii(const ComputedStyle& style, const Transform2D& world, float deviceScale) {
    // One radius a corner: a box squashed on one axis keeps the tighter curve.
    const float factor = std::min(std::abs(world.scale.x), std::abs(world.scale.y)) * deviceScale;
    const PerCorner<float>& r = style.borderRadius;
    return {r[0] * factor, r[1] * factor, r[2] * factor, r[3] * factor};
}

CornerRadii InnerRadii(CornerRadii outer, const BoxBorder& border) {
    auto shrink = [](float radius, float a, float b) { return std::max(0.0f, radius - std::max(a, b)); };
    return {shrink(outer.topLeft, border.top.width, border.left.width),
            shrink(outer.topRight, border.top.width, border.right.width),
            shrink(outer.bottomRight, border.bottom.width, border.right.width),
            shrink(outer.bottomLeft, border.bottom.width, border.left.width)};
}

BoxBorder DeviceBorder(const ComputedStyle& style, const Transform2D& world, float deviceScale) {
    const float vertical = std::abs(world.scale.y) * deviceScale;
    const float horizontal = std::abs(world.scale.x) * deviceScale;
    const PerSide<float>& w = style.borderWidth;
    const PerSide<Color>& c = style.borderColor;
    return {{w[0] * vertical, c[0]},
            {w[1] * horizontal, c[1]},
            {w[2] * vertical, c[2]},
            {w[3] * horizontal, c[3]}};
}

GradientPaint ToGradientPaint(const LinearGradient& gradient) {
    GradientPaint paint;
    paint.angleDegrees = gradient.angleDegrees;
    paint.stops.reserve(gradient.stops.size());
    for (const GradientStop& stop : gradient.stops) paint.stops.push_back({stop.color, stop.position});
    return paint;
}

}  // namespace Velmo::Engine
