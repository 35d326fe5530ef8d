// The flex algorithm of CSS for one container: flex base sizes, lines, flexing and cross sizes, then
// (for a full layout) alignment and the children's own layouts. Positions are worked out from the start
// of each axis and mirrored for the reverse directions and wrap-reverse.
//
// Layouts nest as deep as the tree, so a container's working state is kept off the stack: each nesting
// depth reuses one state object, which also keeps its vectors' memory from one layout to the next.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/ui/flex_item.h"
#include "engine/ui/layout_engine.h"

namespace Velmo::Engine {
namespace {

struct ContainerState {
    FlexContainer container;
    std::vector<FlexItem> items;
    std::vector<FlexLine> lines;
    std::vector<LayoutNode*> absolutes;
};

// One state per depth of nested container layouts on this thread.
class StatePool {
public:
    [[gnu::noinline]] ContainerState& Enter() {
        if (depth_ == states_.size()) states_.push_back(std::make_unique<ContainerState>());
        ContainerState& state = *states_[depth_++];
        state.items.clear();
        state.lines.clear();
        state.absolutes.clear();
        return state;
    }
    void Leave() { --depth_; }

private:
    std::vector<std::unique_ptr<ContainerState>> states_;
    std::size_t depth_ = 0;
};

thread_local StatePool pool;

struct PoolEntry {
    ContainerState& state = pool.Enter();
    ~PoolEntry() { pool.Leave(); }
};

[[gnu::noinline]] void Prepare(FlexContainer& container, const ComputedStyle& style,
                               const BoxRequest& request) {
    container.style = &style;
    container.flow = FlowOf(style);
    container.edges = PaddingAndBorder(style, request.ownerWidth);
    const float owners[2] = {request.ownerWidth, request.ownerHeight};
    for (int axis = 0; axis < 2; ++axis) {
        const AxisSpace& space = request.space[axis];
        const float edges = container.edges.Sum(axis);
        container.limits[axis] = LimitsOf(style, axis, owners[axis], edges);
        container.exact[axis] = space.IsExact();
        float bound = space.IsExact() ? space.size : container.limits[axis].max;
        if (space.mode == MeasureMode::AtMost) bound = std::min(bound, space.size);
        container.available[axis] = std::isfinite(bound) ? std::max(bound - edges, 0.0f) : NAN;
    }
    container.base[0] = container.exact[0] ? container.available[0] : NAN;
    container.base[1] = container.exact[1] && request.space[1].definite ? container.available[1] : NAN;
}

[[gnu::noinline]] void InitItem(FlexItem& item, LayoutNode& child, const FlexContainer& container) {
    const ComputedStyle& style = child.Style();
    item = FlexItem{};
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
    item.align = AlignOf(style, *container.style);
    item.stretches = item.align == Align::Stretch && std::isnan(item.styleSize[cross]) &&
                     !item.autoMargin[cross][0] && !item.autoMargin[cross][1];
    item.grow = GrowFactor(style);
    item.shrink = ShrinkFactor(style);
}

// The cross space an item is measured in before its line is known.
AxisSpace CrossSpace(const FlexItem& item, const FlexContainer& container) {
    const int cross = container.flow.cross;
    if (!std::isnan(item.styleSize[cross]))
        return AxisSpace::Exactly(item.limits[cross].Clamp(item.styleSize[cross]));
    const float available = container.available[cross] - item.margins.Sum(cross);
    // A single line of a container with a fixed cross size is as thick as the container.
    if (item.stretches && !container.flow.multiLine && container.exact[cross]) {
        return AxisSpace::Exactly(item.limits[cross].Clamp(available));
    }
    return AxisSpace::Within(std::isnan(available) ? NAN : std::max(available, 0.0f));
}

// A flexed size counts for percentages when the container's own main size does, or the item's style
// fixes it anyway.
bool MainSizeIsDefinite(const FlexItem& item, const FlexContainer& container) {
    const int main = container.flow.main;
    return !std::isnan(container.base[main]) || !std::isnan(item.styleSize[main]);
}

float Along(const MeasuredSize& size, int axis) { return axis == 0 ? size.width : size.height; }

// The functions on the way from a container to its children's layouts are kept out of line from the rest,
// so that each level of a deep tree costs the stack only their small frames.
[[gnu::noinline]] void ComputeBaseSize(FlexItem& item, const FlexContainer& container) {
    const int main = container.flow.main;
    float basis = ResolveSize(item.node->Style().flexBasis, container.base[main]);
    if (std::isnan(basis)) basis = item.styleSize[main];
    if (std::isnan(basis)) {
        // The content's own size along the main axis.
        BoxRequest request = container.ChildRequest();
        request.space[main] = AxisSpace::Free();
        request.space[container.flow.cross] = CrossSpace(item, container);
        basis = Along(FlexLayoutEngine::Compute(*item.node, request, false), main);
    }
    item.base = std::max(basis, item.paddingAndBorder.Sum(main));
    item.hypothetical = item.limits[main].Clamp(item.base);
}

[[gnu::noinline]] void ComputeCrossSize(FlexItem& item, const FlexContainer& container) {
    const int main = container.flow.main;
    const int cross = container.flow.cross;
    BoxRequest request = container.ChildRequest();
    request.space[main] = AxisSpace::Exactly(item.target, MainSizeIsDefinite(item, container));
    request.space[cross] = CrossSpace(item, container);
    item.crossDefinite = request.space[cross].IsExact();
    if (item.crossDefinite) {
        item.cross = request.space[cross].size;
    } else {
        item.cross =
            item.limits[cross].Clamp(Along(FlexLayoutEngine::Compute(*item.node, request, false), cross));
    }
}

// The size of the content box along an axis that was not given: the content, within the limits.
float ContentSize(const FlexContainer& container, int axis, float content) {
    if (!std::isnan(container.available[axis])) content = std::min(content, container.available[axis]);
    const float edges = container.edges.Sum(axis);
    return std::max(container.limits[axis].Clamp(std::max(content, 0.0f) + edges) - edges, 0.0f);
}

[[gnu::noinline]] void BreakLines(ContainerState& state) {
    const int main = state.container.flow.main;
    const float limit =
        state.container.flow.multiLine ? state.container.inner[main] : std::numeric_limits<float>::infinity();
    float used = 0.0f;
    for (std::size_t i = 0; i < state.items.size(); ++i) {
        const float outer = state.items[i].OuterHypothetical(main);
        // A sliver of rounding error must not push an item that fits exactly onto a line of its own.
        if (state.lines.empty() || used + outer > limit + 0.001f) {
            state.lines.push_back({i, i, 0.0f, 0.0f});
            used = 0.0f;
        }
        state.lines.back().end = i + 1;
        used += outer;
    }
}

float RelativeShift(const ComputedStyle& style, Side start, Side end, float base) {
    const float from = ResolveOffset(style.offset[static_cast<int>(start)], base);
    if (!std::isnan(from)) return from;
    const float to = ResolveOffset(style.offset[static_cast<int>(end)], base);
    return std::isnan(to) ? 0.0f : -to;
}

[[gnu::noinline]] void LayoutAndPlace(FlexItem& item, const FlexContainer& container) {
    const int main = container.flow.main;
    const int cross = container.flow.cross;
    BoxRequest request = container.ChildRequest();
    request.space[main] = AxisSpace::Exactly(item.target, MainSizeIsDefinite(item, container));
    request.space[cross] = AxisSpace::Exactly(item.cross, item.crossDefinite);
    FlexLayoutEngine::Compute(*item.node, request, true);

    float size[2];
    size[main] = item.target;
    size[cross] = item.cross;
    float position[2];
    position[main] = container.flow.mainReverse ? container.inner[main] - item.mainPosition - item.target
                                                : item.mainPosition;
    position[cross] = container.flow.crossReverse ? container.inner[cross] - item.crossPosition - item.cross
                                                  : item.crossPosition;
    const ComputedStyle& style = item.node->Style();
    const float x = container.edges.start[0] + position[0] +
                    RelativeShift(style, Side::Left, Side::Right, container.base[0]);
    const float y = container.edges.start[1] + position[1] +
                    RelativeShift(style, Side::Top, Side::Bottom, container.base[1]);
    FlexLayoutEngine::Place(*item.node, {x, y, size[0], size[1]});
}

// An item that neither grows nor shrinks, and whose cross size is fixed already, has the size it will be
// laid out at as soon as its base size is known. Laying it out then, while its subtree is fresh from
// being measured, spares a large tree a second trip through memory; Arrange asks the same and finds it
// in the cache.
[[gnu::noinline]] void LayoutAhead(const FlexItem& item, const FlexContainer& container) {
    if (item.grow != 0.0f || item.shrink != 0.0f) return;
    const int main = container.flow.main;
    const int cross = container.flow.cross;
    BoxRequest request = container.ChildRequest();
    request.space[cross] = CrossSpace(item, container);
    if (!request.space[cross].IsExact()) return;
    request.space[main] = AxisSpace::Exactly(item.hypothetical, MainSizeIsDefinite(item, container));
    FlexLayoutEngine::Compute(*item.node, request, true);
}

[[gnu::noinline]] FlexItem& AddItem(ContainerState& state) { return state.items.emplace_back(); }

// In a large tree the next boxes to visit lie far away in memory: they load while the current one is
// laid out. nodeAt(i) is the i-th of count nodes in the order of the visit.
constexpr std::size_t kPrefetchAhead = 4;

template <typename NodeAt>
void PrefetchFirst(std::size_t count, NodeAt nodeAt) {
    for (std::size_t i = 0; i < std::min(count, kPrefetchAhead); ++i)
        FlexLayoutEngine::PrefetchNode(*nodeAt(i));
    if (count > 0) FlexLayoutEngine::PrefetchContent(*nodeAt(0));
}

// Nodes a few places ahead, and the style and children of the next one, whose node is there by now.
template <typename NodeAt>
void PrefetchAfter(std::size_t i, std::size_t count, NodeAt nodeAt) {
    if (i + kPrefetchAhead < count) FlexLayoutEngine::PrefetchNode(*nodeAt(i + kPrefetchAhead));
    if (i + 1 < count) FlexLayoutEngine::PrefetchContent(*nodeAt(i + 1));
}

[[gnu::noinline]] void CollectItems(ContainerState& state, LayoutNode& node, bool perform) {
    const std::vector<LayoutNode*>& children = node.Children();
    const std::size_t count = children.size();
    const auto childAt = [&](std::size_t i) { return children[i]; };
    PrefetchFirst(count, childAt);
    for (std::size_t i = 0; i < count; ++i) {
        LayoutNode* child = children[i];
        PrefetchAfter(i, count, childAt);
        const ComputedStyle& style = child->Style();
        if (style.display == Display::None) {
            if (perform) FlexLayoutEngine::Hide(*child);
        } else if (style.position == Position::Absolute) {
            if (perform) state.absolutes.push_back(child);
        } else {
            InitItem(AddItem(state), *child, state.container);
            ComputeBaseSize(state.items.back(), state.container);
            if (perform) LayoutAhead(state.items.back(), state.container);
        }
    }
}

[[gnu::noinline]] void SizeMainAxis(ContainerState& state) {
    FlexContainer& container = state.container;
    const int main = container.flow.main;
    if (container.exact[main]) {
        container.inner[main] = container.available[main];
        return;
    }
    float sum = 0.0f;
    for (const FlexItem& item : state.items) sum += item.OuterHypothetical(main);
    container.inner[main] = ContentSize(container, main, sum);
}

// Flexes each line, then sizes the items, the lines and the container along the cross axis.
[[gnu::noinline]] float SizeLines(ContainerState& state) {
    FlexContainer& container = state.container;
    const int main = container.flow.main;
    const int cross = container.flow.cross;
    float linesCross = 0.0f;
    for (FlexLine& line : state.lines) {
        const std::span<FlexItem> items(state.items.data() + line.begin, line.end - line.begin);
        ResolveFlexibleLengths(items, container.inner[main], main);
        for (FlexItem& item : items) {
            ComputeCrossSize(item, container);
            line.cross = std::max(line.cross, item.cross + item.margins.Sum(cross));
        }
        linesCross += line.cross;
    }
    container.inner[cross] =
        container.exact[cross] ? container.available[cross] : ContentSize(container, cross, linesCross);
    return linesCross;
}

[[gnu::noinline]] void Arrange(ContainerState& state) {
    const FlexContainer& container = state.container;
    const int cross = container.flow.cross;
    for (const FlexLine& line : state.lines) {
        const std::span<FlexItem> items(state.items.data() + line.begin, line.end - line.begin);
        PlaceOnMainAxis(items, container);
        for (FlexItem& item : items) {
            if (item.stretches) {
                item.cross = item.limits[cross].Clamp(line.cross - item.margins.Sum(cross));
                item.crossDefinite = true;
            }
            PlaceOnCrossAxis(item, line, container);
            LayoutAndPlace(item, container);
        }
    }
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

[[gnu::noinline]] static void PlaceAbsolutes(const ContainerState& state) {
    const FlexContainer& container = state.container;
    const float size[2] = {container.inner[0] + container.edges.Sum(0),
                           container.inner[1] + container.edges.Sum(1)};
    for (LayoutNode* child : state.absolutes)
        LayoutAbsoluteChild(*child, *container.style, container.edges, size);
}

MeasuredSize LayoutFlexContainer(LayoutNode& node, const BoxRequest& request, bool perform) {
    PoolEntry entry;
    ContainerState& state = entry.state;
    Prepare(state.container, node.Style(), request);
    CollectItems(state, node, perform);
    SizeMainAxis(state);
    BreakLines(state);
    const float linesCross = SizeLines(state);
    if (perform) {
        AlignLines(state.lines, state.container, linesCross);
        Arrange(state);
        PlaceAbsolutes(state);
    }
    return {state.container.inner[0] + state.container.edges.Sum(0),
            state.container.inner[1] + state.container.edges.Sum(1)};
}

}  // namespace Velmo::Engine
