#pragma once

// The driver of a layout pass: answers "how big is this box under this request" from the node's cache or
// by laying it out, and writes the boxes of a full layout into the nodes.
//
// A measurement (perform = false) only sizes a box; a full layout (perform = true) also places every
// node of its subtree. Flex containers, measured leaves and absolutely placed children each have their
// own file; they reach the nodes only through this class.

#include <cstddef>

#include "engine/ui/layout_node.h"
#include "engine/ui/layout_space.h"
#include "engine/ui/layout_values.h"

namespace Velmo::Engine {

class FlexLayoutEngine {
public:
    static void Run(LayoutNode& root, float width, float height);

    // The border box of the node under the request.
    static MeasuredSize Compute(LayoutNode& node, const BoxRequest& request, bool perform);

    // Sets the node's box relative to its parent's border box, flagging a change.
    static void Place(LayoutNode& node, const Rect& box);
    // Gives the subtree zero boxes, for `display: none`.
    static void Hide(LayoutNode& node);

    // Start loading what a layout reads of a node ahead of its use, where the walk of a large tree
    // would wait for it: the node itself, then (once it is there) its style and its list of children.
    static void PrefetchNode(const LayoutNode& node) { PrefetchBytes(&node, sizeof node); }
    static void PrefetchContent(const LayoutNode& node) {
        if (node.style_ != nullptr) PrefetchBytes(node.style_, kStyleBytes);
        if (!node.children_.empty()) PrefetchBytes(node.children_.data(), 1);
    }

private:
    // The part of a style that layout reads: the properties from `display` to the offsets.
    static constexpr std::size_t kStyleBytes = offsetof(ComputedStyle, overflow);

    static void PrefetchBytes(const void* start, std::size_t size) {
        const char* bytes = static_cast<const char*>(start);
        for (std::size_t offset = 0; offset < size; offset += 64) __builtin_prefetch(bytes + offset);
        __builtin_prefetch(bytes + size - 1);
    }
    static MeasuredSize MeasureLeaf(const LayoutNode& node, const BoxRequest& request);
};

// A flex container's border box; with perform, also lays out and places its children.
MeasuredSize LayoutFlexContainer(LayoutNode& node, const BoxRequest& request, bool perform);

// Sizes and places an absolutely positioned child against the padding box of its parent, whose border
// box is parentSize and whose padding and border are parentEdges.
void LayoutAbsoluteChild(LayoutNode& child, const ComputedStyle& parent, const AxisEdges& parentEdges,
                         const float parentSize[2]);

}  // namespace Velmo::Engine
