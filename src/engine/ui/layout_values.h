#pragma once

// Reads the lengths of a ComputedStyle as pixels for layout, so that nothing a style holds (NaN,
// infinities, negative sizes, absurd magnitudes) can reach a box.
//
// Sizes that are auto, or a percentage of an indefinite base, come back as NaN. Lengths are held within
// ±kLengthLimit, so sums over huge trees stay finite.

#include "engine/ui/style.h"

namespace Velmo::Engine {

inline constexpr float kLengthLimit = 1.0e9f;

// A finite number held within ±kLengthLimit; NaN gives `fallback`.
float BoundLength(float value, float fallback = 0.0f);

// width, height, flex-basis and the min and max sizes: never negative; NaN for auto or unresolvable.
float ResolveSize(const Length& length, float base);
// Offsets (top, right...): may be negative; NaN for auto or unresolvable.
float ResolveOffset(const Length& length, float base);
// Margins: may be negative; auto and unresolvable read as 0 (auto margins are handled by the caller).
float ResolveMargin(const Length& length, float base);
// Padding: never negative; unresolvable reads as 0.
float ResolvePadding(const Length& length, float base);
float BorderWidth(float width);

float GrowFactor(const ComputedStyle& style);
float ShrinkFactor(const ComputedStyle& style);

// A box's edges per axis (0 horizontal, 1 vertical): start is left or top, end is right or bottom.
struct AxisEdges {
    float start[2] = {0.0f, 0.0f};
    float end[2] = {0.0f, 0.0f};
    float Sum(int axis) const { return start[axis] + end[axis]; }
};

// Padding plus border. Percentages of padding resolve against the containing block's width, as in CSS.
AxisEdges PaddingAndBorder(const ComputedStyle& style, float ownerWidth);
AxisEdges Borders(const ComputedStyle& style);
AxisEdges Margins(const ComputedStyle& style, float ownerWidth);

const Length& SizeOf(const ComputedStyle& style, int axis);
const Length& MinSizeOf(const ComputedStyle& style, int axis);
const Length& MaxSizeOf(const ComputedStyle& style, int axis);
bool MarginIsAuto(const ComputedStyle& style, int axis, bool end);

// The size limits of a box on one axis: min defaults to 0, a missing max is +infinity. The minimum wins
// over the maximum, and no border box is smaller than its padding and border.
struct SizeLimits {
    float min = 0.0f;
    float max = 0.0f;
    float Clamp(float size) const;
};
SizeLimits LimitsOf(const ComputedStyle& style, int axis, float base, float paddingAndBorder);

}  // namespace Velmo::Engine
