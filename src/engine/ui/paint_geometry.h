#pragma once

// The boxes of an element as the painter needs them: its border, padding and content boxes in its own
// coordinates, and their device-pixel form through the element's world transform and the device scale.

#include "engine/graphics/geometry.h"
#include "engine/graphics/paint.h"
#include "engine/ui/element.h"

namespace Velmo::Engine {

// Local boxes, the border box at the origin. Percent paddings count against the parent's width, as CSS's
// do against the containing block's.
Rect BorderBox(const Element& element);
Rect PaddingBox(const Element& element);
Rect ContentBox(const Element& element);

// A local rectangle in device pixels.
Rect ToDevice(const Transform2D& world, Rect local, float deviceScale);

// The larger of the transform's two scales, unsigned: what text and pictures are rasterised at.
float RasterScale(const Transform2D& world);
// The scale a box, text or picture under a scale transform is rasterised at: 1 exactly as it is, any other
// scale the next of a few fixed steps up, the raster drawn a little smaller. An animation that passes
// through every scale so makes a handful of rasters rather than one a frame, and is never enlarged.
float QuantisedRasterScale(float scale);
// How much larger than drawn such an element's rasters are made: its quantised scale over its scale.
float RasterFactor(const Transform2D& world);

CornerRadii DeviceRadii(const ComputedStyle& style, const Transform2D& world, float deviceScale);
// The radii of the padding box: each corner shrunk by the wider of the borders beside it.
CornerRadii InnerRadii(CornerRadii outer, const BoxBorder& border);
BoxBorder DeviceBorder(const ComputedStyle& style, const Transform2D& world, float deviceScale);
GradientPaint ToGradientPaint(const LinearGradient& gradient);

}  // namespace Velmo::Engine
