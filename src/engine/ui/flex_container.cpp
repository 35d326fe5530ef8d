// The flex algorithm of CSS for one container: flex base sizes, lines, flexing, cross sizes, then the
// alignment of lines and items. Positions are worked out from the start of each axis and mirrored for
// the reverse directions and wrap-reverse.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/flex_item.h"
#include "engine/ui/layout_engine.h"

namespace Velmo::Engine {
namespace {

struct FlexLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float cross = 0.0f;
    float position = 0.0f;
};

// The container as its children see it.
struct Container {
    const ComputedStyle& style;
    FlexFlow flow;
    AxisEdges edges;  // padding and border
    float inner[2];   // content box size, or the most it may be (NaN: unbounded)
    bool exact[2];    // the content box size is fixed
    float base[2];    // what the children's percentages resolve against (NaN: indefinite)

    BoxRequest ChildRequest() const {
        BoxRequest request;
        request.ownerWidth = base[0];
        request.ownerHeight = base[1];
        return request;
    }
};

FlexItem MakeItem(LayoutNode& child, const Container& container) {
    const ComputedStyle& style = child.Style();
    FlexItem item;
    item.node = &child;
    item.margins = Margins(style, container.base[0]);
    item.paddingAndBorder = PaddingAndBorder(style, container.base[0]);
    for (int axis = 0; axis < 2; ++axis) {
        item.autoMargin[axis][0] = MarginIsAuto(style, axis, false);
        item.autoMargin[axis][1] = MarginIsAuto(style, axis, true);
        item.limits[axis] = LimitsOf(style, axis, container.base[axis], item.paddingAndBorder.Sum(axis));
        item.styleSize[axis] = ResolveSize(SizeOf(style, axis), container.base[axis]);
    }
    const int cross = container.flow.cross;
    item.align = AlignOf(style, container.style);
    item.stretches = item.align == Align::Stretch && std::isnan(item.styleSize[cross]) &&
                     !item.autoMargin[cross][0] && !item.autoMargin[cross][1];
    item.grow = GrowFactor(style);
    item.shrink = ShrinkFactor(style);
    return item;
}

// The cross space an item is measured in before its line is known.
AxisSpace CrossSpace(const FlexItem& item, const Container& container) {
    const int cross = container.flow.cross;
    if (!std::isnan(item.styleSize[cross]))
        return AxisSpace::Exactly(item.limits[cross].Clamp(item.styleSize[cross]));
    const float available = container.inner[cross] - item.margins.Sum(cross);
    // A single line of a container with a fixed cross size is as tall (or wide) as the container.
    if (item.stretches && !container.flow.multiLine && container.exact[cross]) {
        return AxisSpace::Exactly(item.limits[cross].Clamp(available));
    }
    return AxisSpace::Within(std::isnan(available) ? NAN : std::max(available, 0.0f));
}

void ComputeBaseSize(FlexItem& item, const Container& container) {
    const int main = container.flow.main;
    const ComputedStyle& style = item.node->Style();
    float basis = ResolveSize(style.flexBasis, container.base[main]);
    if (std::isnan(basis)) basis = item.styleSize[main];
    if (std::isnan(basis)) {
        // The content's own size along the main axis.
        BoxRequest request = container.ChildRequest();
        request.space[main] = AxisSpace::Free();
        request.space[container.flow.cross] = CrossSpace(item, container);
        const MeasuredSize size = FlexLayoutEngine::Compute(*item.node, request, false);
        basis = main == 0 ? size.width : size.height;
    }
    item.base = std::max(basis, item.paddingAndBorder.Sum(main));
    item.hypothetical = item.limits[main].Clamp(item.base);
}

// The size of the content box along an axis that was not given: the content, within the limits.
float ContentSize(const Container& container, int axis, float content, const SizeLimits& limits) {
    if (!std::isnan(container.inner[axis])) content = std::min(content, container.inner[axis]);
    const float edges = container.edges.Sum(axis);
    return std::max(limits.Clamp(std::max(content, 0.0f) + edges) - edges, 0.0f);
}

std::vector<FlexLine> BreakLines(const std::vector<FlexItem>& items, const Container& container,
                                 float mainSize) {
    std::vector<FlexLine> lines;
    const int main = container.flow.main;
    const float limit = container.flow.multiLine ? mainSize : std::numeric_limits<float>::infinity();
    float used = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float outer = items[i].OuterHypothetical(main);
        // A sliver of rounding error must not push an item that fits exactly onto a line of its own.
        if (lines.empty() || (lines.back().end > lines.back().begin && used + outer > limit + 0.001f)) {
            lines.push_back({i, i, 0.0f, 0.0f});
            used = 0.0f;
        }
        lines.back().end = i + 1;
        used += outer;
    }
    return lines;
}

// Where the free space of a line (or of the lines) goes: before the first box and between boxes.
struct Distribution {
    float lead = 0.0f;
    float between = 0.0f;
};

Distribution Distribute(Justify justify, float free, std::size_t count) {
    const float n = static_cast<float>(count);
    switch (justify) {
        case Justify::FlexStart:
            return {};
        case Justify::FlexEnd:
            return {free, 0.0f};
        case Justify::Center:
            return {free / 2.0f, 0.0f};
        case Justify::SpaceBetween:
            if (free > 0.0f && count > 1) return {0.0f, free / (n - 1.0f)};
            return {};
        // Space that is not there is not shared: overflowing boxes start at the start.
        case Justify::SpaceAround:
            if (free > 0.0f && count > 0) return {free / n / 2.0f, free / n};
            return {};
        case Justify::SpaceEvenly:
            if (free > 0.0f && count > 0) return {free / (n + 1.0f), free / (n + 1.0f)};
            return {};
    }
    return {};
}

Justify AsJustify(Align align) {
    switch (align) {
        case Align::FlexEnd:
            return Justify::FlexEnd;
        case Align::Center:
            return Justify::Center;
        case Align::SpaceBetween:
            return Justify::SpaceBetween;
        case Align::SpaceAround:
            return Justify::SpaceAround;
        default:
            return Justify::FlexStart;
    }
}

void PlaceOnMainAxis(std::span<FlexItem> line, const Container& container, float mainSize) {
    const int main = container.flow.main;
    const int startSide = container.flow.mainReverse ? 1 : 0;
    float used = 0.0f;
    int autoMargins = 0;
    for (const FlexItem& item : line) {
        used += item.target + item.margins.Sum(main);
        autoMargins += int{item.autoMargin[main][0]} + int{item.autoMargin[main][1]};
    }
    const float free = mainSize - used;
    // Auto margins take the free space before justify-content sees it.
    const float autoShare = autoMargins > 0 && free > 0.0f ? free / static_cast<float>(autoMargins) : 0.0f;
    const Distribution distribution =
        autoShare > 0.0f ? Distribution{} : Distribute(container.style.justifyContent, free, line.size());
    float position = distribution.lead;
    for (FlexItem& item : line) {
        const float startMargin = startSide ? item.margins.end[main] : item.margins.start[main];
        const float endMargin = startSide ? item.margins.start[main] : item.margins.end[main];
        position += startMargin + (item.autoMargin[main][startSide] ? autoShare : 0.0f);
        item.mainPosition = position;
        position += item.target + endMargin + (item.autoMargin[main][1 - startSide] ? autoShare : 0.0f);
        position += distribution.between;
    }
}

void PlaceOnCrossAxis(FlexItem& item, const FlexLine& line, const Container& container) {
    const int cross = container.flow.cross;
    const int startSide = container.flow.crossReverse ? 1 : 0;
    const float startMargin = startSide ? item.margins.end[cross] : item.margins.start[cross];
    const float free = line.cross - item.cross - item.margins.Sum(cross);
    const bool autoStart = item.autoMargin[cross][startSide];
    const bool autoEnd = item.autoMargin[cross][1 - startSide];
    float offset = 0.0f;
    if (autoStart || autoEnd) {
        if (free > 0.0f) offset = autoStart && autoEnd ? free / 2.0f : (autoStart ? free : 0.0f);
    } else if (item.align == Align::FlexEnd) {
        offset = free;
    } else if (item.align == Align::Center) {
        offset = free / 2.0f;
    }
    item.crossPosition = line.position + offset + startMargin;
}

float RelativeShift(const ComputedStyle& style, Side start, Side end, float base) {
    const float from = ResolveOffset(style.offset[static_cast<int>(start)], base);
    if (!std::isnan(from)) return from;
    const float to = ResolveOffset(style.offset[static_cast<int>(end)], base);
    return std::isnan(to) ? 0.0f : -to;
}

// A flexed size counts for percentages when the container's own main size does, or the item's style
// fixes it anyway.
bool MainSizeIsDefinite(const FlexItem& item, const Container& container) {
    const int main = container.flow.main;
    return !std::isnan(container.base[main]) || !std::isnan(item.styleSize[main]);
}

void LayoutAndPlace(FlexItem& item, const Container& container, const float innerSize[2]) {
    const int main = container.flow.main;
    const int cross = container.flow.cross;
    BoxRequest request = container.ChildRequest();
    request.space[main] = AxisSpace::Exactly(item.target, MainSizeIsDefinite(item, container));
    request.space[cross] =
        AxisSpace::Exactly(item.cross, item.crossDefinite || !std::isnan(item.styleSize[cross]));
    FlexLayoutEngine::Compute(*item.node, request, true);

    float size[2];
    size[main] = item.target;
    size[cross] = item.cross;
    float position[2];
    position[main] =
        container.flow.mainReverse ? innerSize[main] - item.mainPosition - item.target : item.mainPosition;
    position[cross] =
        container.flow.crossReverse ? innerSize[cross] - item.crossPosition - item.cross : item.crossPosition;
    const ComputedStyle& style = item.node->Style();
    const float x = container.edges.start[0] + position[0] +
                    RelativeShift(style, Side::Left, Side::Right, container.base[0]);
    const float y = container.edges.start[1] + position[1] +
                    RelativeShift(style, Side::Top, Side::Bottom, container.base[1]);
    FlexLayoutEngine::Place(*item.node, {x, y, size[0], size[1]});
}

}  // namespace

FlexFlow FlowOf(const ComputedStyle& style) {
    FlexFlow flow;
    const bool row =
        style.flexDirection == FlexDirection::Row || style.flexDirection == FlexDirection::RowReverse;
    flow.main = row ? 0 : 1;
    flow.cross = row ? 1 : 0;
    flow.mainReverse = style.flexDirection == FlexDirection::RowReverse ||
                       style.flexDirection == FlexDirection::ColumnReverse;
    flow.crossReverse = style.flexWrap == FlexWrap::WrapReverse;
    flow.multiLine = style.flexWrap != FlexWrap::NoWrap;
    return flow;
}

Align AlignOf(const ComputedStyle& child, const ComputedStyle& container) {
    const Align align = child.alignSelf == Align::Auto ? container.alignItems : child.alignSelf;
    return align == Align::Auto ? Align::Stretch : align;
}

MeasuredSize LayoutFlexContainer(LayoutNode& node, const BoxRequest& request, bool perform) {
    const ComputedStyle& style = node.Style();
    Container container{style, FlowOf(style), PaddingAndBorder(style, request.ownerWidth), {}, {}, {}};
    const float owners[2] = {request.ownerWidth, request.ownerHeight};
    SizeLimits limits[2];
    for (int axis = 0; axis < 2; ++axis) {
        const AxisSpace& space = request.space[axis];
        const float edges = container.edges.Sum(axis);
        limits[axis] = LimitsOf(style, axis, owners[axis], edges);
        container.exact[axis] = space.IsExact();
        float bound = space.IsExact() ? space.size : limits[axis].max;
        if (space.mode == MeasureMode::AtMost) bound = std::min(bound, space.size);
        container.inner[axis] = std::isfinite(bound) ? std::max(bound - edges, 0.0f) : NAN;
    }
    container.base[0] = container.exact[0] ? container.inner[0] : NAN;
    container.base[1] = container.exact[1] && request.space[1].definite ? container.inner[1] : NAN;
    const int main = container.flow.main;
    const int cross = container.flow.cross;

    std::vector<FlexItem> items;
    std::vector<LayoutNode*> absolutes;
    items.reserve(node.Children().size());
    for (LayoutNode* child : node.Children()) {
        const ComputedStyle& childStyle = child->Style();
        if (childStyle.display == Display::None) {
            if (perform) FlexLayoutEngine::Hide(*child);
        } else if (childStyle.position == Position::Absolute) {
            if (perform) absolutes.push_back(child);
        } else {
            items.push_back(MakeItem(*child, container));
            ComputeBaseSize(items.back(), container);
        }
    }

    float inner[2];
    if (container.exact[main]) {
        inner[main] = container.inner[main];
    } else {
        float sum = 0.0f;
        for (const FlexItem& item : items) sum += item.OuterHypothetical(main);
        inner[main] = ContentSize(container, main, sum, limits[main]);
    }

    std::vector<FlexLine> lines = BreakLines(items, container, inner[main]);
    float linesCross = 0.0f;
    for (FlexLine& line : lines) {
        std::span<FlexItem> lineItems(items.data() + line.begin, line.end - line.begin);
        ResolveFlexibleLengths(lineItems, inner[main], main);
        for (FlexItem& item : lineItems) {
            BoxRequest measure = container.ChildRequest();
            measure.space[main] = AxisSpace::Exactly(item.target, MainSizeIsDefinite(item, container));
            measure.space[cross] = CrossSpace(item, container);
            item.crossDefinite = measure.space[cross].IsExact();
            if (measure.space[cross].IsExact()) {
                item.cross = measure.space[cross].size;
            } else {
                const MeasuredSize size = FlexLayoutEngine::Compute(*item.node, measure, false);
                item.cross = item.limits[cross].Clamp(cross == 0 ? size.width : size.height);
            }
            line.cross = std::max(line.cross, item.cross + item.margins.Sum(cross));
        }
        linesCross += line.cross;
    }
    inner[cross] = container.exact[cross] ? container.inner[cross]
                                          : ContentSize(container, cross, linesCross, limits[cross]);
    MeasuredSize result;
    result.width = inner[0] + container.edges.Sum(0);
    result.height = inner[1] + container.edges.Sum(1);
    if (!perform) return result;

    // Lines along the cross axis.
    if (!container.flow.multiLine && !lines.empty()) {
        lines.front().cross = inner[cross];
    } else {
        const float free = inner[cross] - linesCross;
        const Align alignContent = style.alignContent;
        if ((alignContent == Align::Stretch || alignContent == Align::Auto) && free > 0.0f) {
            for (FlexLine& line : lines) line.cross += free / static_cast<float>(lines.size());
        }
        const Distribution distribution = Distribute(AsJustify(alignContent), free, lines.size());
        float position = distribution.lead;
        for (FlexLine& line : lines) {
            line.position = position;
            position += line.cross + distribution.between;
        }
    }

    for (const FlexLine& line : lines) {
        std::span<FlexItem> lineItems(items.data() + line.begin, line.end - line.begin);
        PlaceOnMainAxis(lineItems, container, inner[main]);
        for (FlexItem& item : lineItems) {
            if (item.stretches) {
                item.cross = item.limits[cross].Clamp(line.cross - item.margins.Sum(cross));
                item.crossDefinite = true;
            }
            PlaceOnCrossAxis(item, line, container);
            LayoutAndPlace(item, container, inner);
        }
    }

    const float size[2] = {result.width, result.height};
    for (LayoutNode* child : absolutes) LayoutAbsoluteChild(*child, style, container.edges, size);
    return result;
}

}  // namespace Velmo::Engine
