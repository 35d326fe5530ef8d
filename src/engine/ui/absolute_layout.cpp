// Absolutely positioned children: out of the flow, placed against the parent's padding box by their
// offsets. A side with neither offset set keeps the place the child would have as the container's only
// item (justify-content on the main axis, align-self on the cross axis). Auto margins read as 0.

#include <algorithm>
#include <cmath>

#include "engine/ui/flex_item.h"
#include "engine/ui/layout_engine.h"

namespace Velmo::Engine {
namespace {

// Offset of the child within the free room on one axis. free is negative when the child is too
// large: centred with -20, it starts at -10 and overhangs both ends equally.
float StaticOffset(const ComputedStyle& child, const ComputedStyle& parent, int axis, float free) {
    const FlexFlow flow = FlowOf(parent);
    float offset = 0.0f;
    if (axis == flow.main) {
        switch (parent.justifyContent) {
            case Justify::FlexEnd:
                offset = free;
                break;
            // With a single item, equal space around it is the same as centring. Values not listed
            // here leave the item at the start.
            case Justify::Center:
            case Justify::SpaceAround:
            case Justify::SpaceEvenly:
                offset = free / 2.0f;
                break;
            default:
                break;
        }
        // A reversed flow counts from the far end: with 100 free, FlexEnd gives 100 - 100 = 0.
        return flow.mainReverse ? free - offset : offset;
    }
    const Align align = AlignOf(child, parent);
    if (align == Align::FlexEnd) offset = free;
    if (align == Align::Center) offset = free / 2.0f;
    return flow.crossReverse ? free - offset : offset;
}

}  // namespace

[[gnu::noinline]] void LayoutAbsoluteChild(LayoutNode& child, const ComputedStyle& parent,
                                           const AxisEdges& parentEdges, const float parentSize[2]) {
    const ComputedStyle& style = child.Style();
    const AxisEdges borders = Borders(parent);
    float block[2];
    // The padding box, which offsets and percentages refer to; borders wider than the parent leave
    // it at 0.
    for (int axis = 0; axis < 2; ++axis) block[axis] = std::max(parentSize[axis] - borders.Sum(axis), 0.0f);

    // Margins and padding take the block's width as their base on both axes, as CSS has it for
    // percentages.
    const AxisEdges margins = Margins(style, block[0]);
    const AxisEdges edges = PaddingAndBorder(style, block[0]);
    const Side startSides[2] = {Side::Left, Side::Top};
    const Side endSides[2] = {Side::Right, Side::Bottom};
    float start[2];
    float end[2];
    float size[2];
    SizeLimits limits[2];
    BoxRequest request;
    request.ownerWidth = block[0];
    request.ownerHeight = block[1];
    bool measured = true;
    for (int axis = 0; axis < 2; ++axis) {
        // An offset that is not set reads as NaN, and the checks below rely on that.
        start[axis] = ResolveOffset(style.offset[static_cast<int>(startSides[axis])], block[axis]);
        end[axis] = ResolveOffset(style.offset[static_cast<int>(endSides[axis])], block[axis]);
        limits[axis] = LimitsOf(style, axis, block[axis], edges.Sum(axis));
        float own = ResolveSize(SizeOf(style, axis), block[axis]);
        // Opposite offsets stretch the box between them.
        if (std::isnan(own) && !std::isnan(start[axis]) && !std::isnan(end[axis])) {
            // For a block of 300 with offsets 10 and 20 and margins of 5 on each side, this gives
            // 260. A size set in the style comes first.
            own = block[axis] - start[axis] - end[axis] - margins.Sum(axis);
        }
        // NaN stays as the mark of a size still unknown, which the content has to settle.
        size[axis] = std::isnan(own) ? NAN : limits[axis].Clamp(own);
        if (!std::isnan(size[axis])) {
            request.space[axis] = AxisSpace::Exactly(size[axis]);
        } else if (axis == 0) {
            // Shrink to fit the room the offsets leave.
            const float room = block[0] - (std::isnan(start[0]) ? 0.0f : start[0]) -
                               (std::isnan(end[0]) ? 0.0f : end[0]) - margins.Sum(0);
            request.space[0] = AxisSpace::AtMost(std::max(room, 0.0f));
            measured = false;
        } else {
            request.space[1] = AxisSpace::Free();
            measured = false;
        }
    }
    // Measures the content only when an axis is open. An axis already known is passed as exact, so
    // a height is measured for the right width.
    if (!measured) {
        const MeasuredSize content = FlexLayoutEngine::Compute(child, request, false);
        if (std::isnan(size[0])) size[0] = limits[0].Clamp(content.width);
        if (std::isnan(size[1])) size[1] = limits[1].Clamp(content.height);
    }
    // Laid out with the final sizes, since clamping may have moved them away from what was
    // measured.
    request.space[0] = AxisSpace::Exactly(size[0]);
    request.space[1] = AxisSpace::Exactly(size[1]);
    FlexLayoutEngine::Compute(child, request, true);

    float position[2];
    for (int axis = 0; axis < 2; ++axis) {
        // Positions count from the parent's outer corner, hence the border. When both offsets are
        // set, the start one decides: border 2, offset 10 and margin 5 give 17.
        if (!std::isnan(start[axis])) {
            position[axis] = borders.start[axis] + start[axis] + margins.start[axis];
        } else if (!std::isnan(end[axis])) {
            // Measured back from the far edge: parent 300, border 2, offset 10, margin 5 and size
            // 100 give 183.
            position[axis] =
                parentSize[axis] - borders.end[axis] - end[axis] - margins.end[axis] - size[axis];
        } else {
            // Here the room is what remains inside parentEdges: parent 300, edges of 12 on each
            // side and size 100 leave 176, so a centred child without margins starts at 12 + 88 =
            // 100.
            const float free = parentSize[axis] - parentEdges.Sum(axis) - size[axis] - margins.Sum(axis);
            position[axis] =
                parentEdges.start[axis] + StaticOffset(style, parent, axis, free) + margins.start[axis];
        }
    }
    FlexLayoutEngine::Place(child, {position[0], position[1], size[0], size[1]});
}

}  // namespace Velmo::Engine
