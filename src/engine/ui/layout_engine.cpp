#include "engine/ui/layout_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/ui/layout_values.h"

namespace Velmo::Engine {
namespace {

// An available size from outside: NaN and infinities mean unbounded, negatives mean none.
float OuterSpace(float size) {
    if (!std::isfinite(size)) return NAN;
    return std::clamp(size, 0.0f, kLengthLimit);
}

float SafeSize(float size) { return std::isfinite(size) ? std::clamp(size, 0.0f, kLengthLimit) : 0.0f; }

float SafePosition(float position) { return std::isfinite(position) ? BoundLength(position) : 0.0f; }

bool IsPercent(const Length& length) { return length.unit == Length::Unit::Percent; }

// A node reads its containing block only for its own percentage padding and size limits (its children
// resolve against the node itself). Forgetting the containing block where nothing reads it lets a box
// whose parent merely changed size answer from its cache.
// Nor does a measured leaf care whether its exact sizes count for percentages: it has no children.
BoxRequest Normalized(const BoxRequest& request, const LayoutNode& node) {
    const ComputedStyle& style = node.Style();
    BoxRequest normalized = request;
    if (node.HasMeasureFunction()) normalized.space[0].definite = normalized.space[1].definite = false;
    const bool readsWidth = IsPercent(style.minWidth) || IsPercent(style.maxWidth) ||
                            std::any_of(style.padding.begin(), style.padding.end(), IsPercent);
    if (!readsWidth) normalized.ownerWidth = NAN;
    if (!IsPercent(style.minHeight) && !IsPercent(style.maxHeight)) normalized.ownerHeight = NAN;
    return normalized;
}

}  // namespace

void FlexLayoutEngine::Run(LayoutNode& root, float width, float height) {
    const ComputedStyle& style = root.Style();
    if (style.display == Display::None) {
        Hide(root);
        return;
    }
    BoxRequest request;
    request.ownerWidth = OuterSpace(width);
    request.ownerHeight = OuterSpace(height);
    const AxisEdges edges = PaddingAndBorder(style, request.ownerWidth);
    const float given[2] = {request.ownerWidth, request.ownerHeight};
    for (int axis = 0; axis < 2; ++axis) {
        // The root fills the space it is given; on an unbounded side its own size, or its content, counts.
        float size = given[axis];
        if (std::isnan(size)) {
            const float own = ResolveSize(SizeOf(style, axis), NAN);
            if (!std::isnan(own)) size = LimitsOf(style, axis, NAN, edges.Sum(axis)).Clamp(own);
        }
        request.space[axis] = std::isnan(size) ? AxisSpace::Free() : AxisSpace::Exactly(size);
    }
    const MeasuredSize size = Compute(root, request, true);
    Place(root, {0.0f, 0.0f, size.width, size.height});
}

MeasuredSize FlexLayoutEngine::Compute(LayoutNode& node, const BoxRequest& asked, bool perform) {
    const BoxRequest request = Normalized(asked, node);
    LayoutNode::Cache& cache = node.cache_;
    cache.flags &= static_cast<std::uint8_t>(~LayoutNode::Cache::kHidden);
    // An exact measurement answers itself.
    if (!perform && request.space[0].IsExact() && request.space[1].IsExact()) {
        return {request.space[0].size, request.space[1].size};
    }
    const LayoutNode::Cache::Key key = LayoutNode::Cache::KeyOf(request);
    if (const MeasuredSize* known = perform ? cache.FindLayout(key) : cache.Find(key)) return *known;

    MeasuredSize size =
        node.HasMeasureFunction() ? MeasureLeaf(node, request) : LayoutFlexContainer(node, request, perform);
    size.width = SafeSize(size.width);
    size.height = SafeSize(size.height);
    if (perform) {
        cache.RememberLayout(key, size);
        node.dirty_ = false;
    } else {
        cache.Remember(key, size);
    }
    return size;
}

MeasuredSize FlexLayoutEngine::MeasureLeaf(const LayoutNode& node, const BoxRequest& request) {
    const ComputedStyle& style = node.Style();
    const AxisEdges edges = PaddingAndBorder(style, request.ownerWidth);
    const float owners[2] = {request.ownerWidth, request.ownerHeight};
    SizeLimits limits[2];
    float available[2];
    MeasureMode modes[2];
    for (int axis = 0; axis < 2; ++axis) {
        const AxisSpace& space = request.space[axis];
        limits[axis] = LimitsOf(style, axis, owners[axis], edges.Sum(axis));
        // A maximum size bounds the content, so text wraps within it.
        float bound =
            space.mode == MeasureMode::Undefined ? limits[axis].max : std::min(space.size, limits[axis].max);
        modes[axis] = space.IsExact() ? MeasureMode::Exactly
                                      : (std::isfinite(bound) ? MeasureMode::AtMost : MeasureMode::Undefined);
        if (space.IsExact()) bound = space.size;
        available[axis] =
            modes[axis] == MeasureMode::Undefined ? NAN : std::max(bound - edges.Sum(axis), 0.0f);
    }
    if (modes[0] == MeasureMode::Exactly && modes[1] == MeasureMode::Exactly) {
        return {request.space[0].size, request.space[1].size};
    }
    const MeasuredSize content = node.measure_(available[0], modes[0], available[1], modes[1]);
    const float measured[2] = {SafeSize(content.width), SafeSize(content.height)};
    float size[2];
    for (int axis = 0; axis < 2; ++axis) {
        size[axis] = request.space[axis].IsExact() ? request.space[axis].size
                                                   : limits[axis].Clamp(measured[axis] + edges.Sum(axis));
    }
    return {size[0], size[1]};
}

void FlexLayoutEngine::Place(LayoutNode& node, const Rect& box) {
    const Rect safe{SafePosition(box.x), SafePosition(box.y), SafeSize(box.width), SafeSize(box.height)};
    if (node.layout_ == safe) return;
    node.layout_ = safe;
    node.hasNewLayout_ = true;
}

// Iterative, as a hidden subtree may be as deep as any other.
void FlexLayoutEngine::Hide(LayoutNode& node) {
    if ((node.cache_.flags & LayoutNode::Cache::kHidden) != 0 && !node.dirty_) return;
    std::vector<LayoutNode*> pending{&node};
    while (!pending.empty()) {
        LayoutNode* current = pending.back();
        pending.pop_back();
        Place(*current, {});
        current->cache_.Clear();
        current->cache_.flags = LayoutNode::Cache::kHidden;
        current->dirty_ = false;
        pending.insert(pending.end(), current->children_.begin(), current->children_.end());
    }
}

}  // namespace Velmo::Engine
