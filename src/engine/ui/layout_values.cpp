#include "engine/ui/layout_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmo::Engine {
namespace {

// A percentage of a percentage base, or NaN where there is nothing to resolve against.
float Resolve(const Length& length, float base) {
    switch (length.unit) {
        case Length::Unit::Auto:
            return NAN;
        case Length::Unit::Pixels:
            return std::isfinite(length.value) ? BoundLength(length.value) : NAN;
        case Length::Unit::Percent:
            if (!std::isfinite(length.value) || std::isnan(base)) return NAN;
            return BoundLength(BoundLength(length.value) / 100.0f * base);
    }
    return NAN;
}

}  // namespace

float BoundLength(float value, float fallback) {
    if (std::isnan(value)) return fallback;
    return std::clamp(value, -kLengthLimit, kLengthLimit);
}

float ResolveSize(const Length& length, float base) {
    const float size = Resolve(length, base);
    return std::isnan(size) ? size : std::max(size, 0.0f);
}

float ResolveOffset(const Length& length, float base) { return Resolve(length, base); }

float ResolveMargin(const Length& length, float base) { return BoundLength(Resolve(length, base)); }

float ResolvePadding(const Length& length, float base) { return std::max(ResolveMargin(length, base), 0.0f); }

float BorderWidth(float width) { return std::max(BoundLength(width), 0.0f); }

// Factors are held well below the point where a sum over thousands of items could overflow.
float GrowFactor(const ComputedStyle& style) {
    const float grow = style.flexGrow;
    return std::isfinite(grow) && grow > 0.0f ? std::min(grow, 1.0e6f) : 0.0f;
}

float ShrinkFactor(const ComputedStyle& style) {
    const float shrink = style.flexShrink;
    if (!std::isfinite(shrink) || shrink < 0.0f) return 1.0f;
    return std::min(shrink, 1.0e6f);
}

AxisEdges Borders(const ComputedStyle& style) {
    AxisEdges edges;
    edges.start[0] = BorderWidth(style.borderWidth[static_cast<int>(Side::Left)]);
    edges.end[0] = BorderWidth(style.borderWidth[static_cast<int>(Side::Right)]);
    edges.start[1] = BorderWidth(style.borderWidth[static_cast<int>(Side::Top)]);
    edges.end[1] = BorderWidth(style.borderWidth[static_cast<int>(Side::Bottom)]);
    return edges;
}

AxisEdges PaddingAndBorder(const ComputedStyle& style, float ownerWidth) {
    AxisEdges edges = Borders(style);
    edges.start[0] += ResolvePadding(style.padding[static_cast<int>(Side::Left)], ownerWidth);
    edges.end[0] += ResolvePadding(style.padding[static_cast<int>(Side::Right)], ownerWidth);
    edges.start[1] += ResolvePadding(style.padding[static_cast<int>(Side::Top)], ownerWidth);
    edges.end[1] += ResolvePadding(style.padding[static_cast<int>(Side::Bottom)], ownerWidth);
    return edges;
}

AxisEdges Margins(const ComputedStyle& style, float ownerWidth) {
    AxisEdges edges;
    edges.start[0] = ResolveMargin(style.margin[static_cast<int>(Side::Left)], ownerWidth);
    edges.end[0] = ResolveMargin(style.margin[static_cast<int>(Side::Right)], ownerWidth);
    edges.start[1] = ResolveMargin(style.margin[static_cast<int>(Side::Top)], ownerWidth);
    edges.end[1] = ResolveMargin(style.margin[static_cast<int>(Side::Bottom)], ownerWidth);
    return edges;
}

const Length& SizeOf(const ComputedStyle& style, int axis) { return axis == 0 ? style.width : style.height; }
const Length& MinSizeOf(const ComputedStyle& style, int axis) {
    return axis == 0 ? style.minWidth : style.minHeight;
}
const Length& MaxSizeOf(const ComputedStyle& style, int axis) {
    return axis == 0 ? style.maxWidth : style.maxHeight;
}

bool MarginIsAuto(const ComputedStyle& style, int axis, bool end) {
    static constexpr Side kSides[2][2] = {{Side::Left, Side::Right}, {Side::Top, Side::Bottom}};
    return style.margin[static_cast<int>(kSides[axis][end ? 1 : 0])].IsAuto();
}

float SizeLimits::Clamp(float size) const { return std::max(std::min(size, max), min); }

SizeLimits LimitsOf(const ComputedStyle& style, int axis, float base, float paddingAndBorder) {
    SizeLimits limits;
    const float min = ResolveSize(MinSizeOf(style, axis), base);
    const float max = ResolveSize(MaxSizeOf(style, axis), base);
    limits.min = std::max(std::isnan(min) ? 0.0f : min, paddingAndBorder);
    limits.max = std::isnan(max) ? std::numeric_limits<float>::infinity() : std::max(max, limits.min);
    return limits;
}

}  // namespace Velmo::Engine
