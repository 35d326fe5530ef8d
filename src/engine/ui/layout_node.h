#pragma once

// One box of the flex layout. Every element owns a LayoutNode; the tree of nodes mirrors the element tree
// (elements with `display: none` stay in it and take no space). CalculateLayout places every node, and
// afterwards each node's Layout() is its border box relative to its parent's border box.
//
// Only what changed is laid out again: a node is marked dirty when its style, its children or its
// measured content change, the mark climbs to the root, and a clean subtree whose available space is the
// same as last time keeps its boxes.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/style.h"

namespace Velmo::Engine {

struct BoxRequest;

// How a measure function must treat an available size: Undefined (measure freely; the size is NaN),
// Exactly (the answer is that size) or AtMost (no larger than it).
enum class MeasureMode : std::uint8_t { Undefined, Exactly, AtMost };

struct MeasuredSize {
    float width = 0.0f;
    float height = 0.0f;
};

class LayoutNode {
public:
    // Measures content that is not made of child nodes (a label's text, an image's natural size).
    // Sizes are of the content box.
    using MeasureFunction =
        std::function<MeasuredSize(float width, MeasureMode widthMode, float height, MeasureMode heightMode)>;

    LayoutNode();
    ~LayoutNode();
    LayoutNode(const LayoutNode&) = delete;
    LayoutNode& operator=(const LayoutNode&) = delete;

    // The style is owned by the caller and must outlive the node's next layout; call MarkDirty after
    // changing it.
    void SetStyle(const ComputedStyle* style);
    const ComputedStyle& Style() const;

    // A node with a measure function has no child nodes.
    void SetMeasureFunction(MeasureFunction measure);
    bool HasMeasureFunction() const { return static_cast<bool>(measure_); }

    void InsertChild(LayoutNode* child, std::size_t index);
    void RemoveChild(LayoutNode* child);
    void RemoveAllChildren();
    LayoutNode* Parent() const { return parent_; }
    const std::vector<LayoutNode*>& Children() const { return children_; }

    // Style, children or measured content changed; the mark climbs to the root.
    void MarkDirty();
    bool IsDirty() const { return dirty_; }

    // The border box after the last layout, relative to the parent's border box (before any scale).
    const Rect& Layout() const { return layout_; }
    // Set when a layout moved or resized the node; the caller clears it after handling the change.
    bool HasNewLayout() const { return hasNewLayout_; }
    void ClearNewLayout() { hasNewLayout_ = false; }

private:
    friend class FlexLayoutEngine;

    // What the node remembers of its earlier layouts, so that a clean subtree asked the same question
    // again answers at once: the request of the last full layout, whose boxes are still in place in the
    // subtree, and the last few measurements (sizes asked for while a parent works out its lines). It
    // lives in the node, so a pass over a large tree touches one small block of memory per node.
    struct Cache {
        // A request as the cache keys it, with the numbers made canonical so that equal requests are
        // equal bit for bit.
        struct Key {
            float numbers[4] = {};   // per axis the space (NaN where free), then the owner's sizes
            std::uint8_t modes = 0;  // per axis the measure mode and whether an exact size is definite
        };
        struct Entry {
            float numbers[4] = {};
            MeasuredSize size;
        };
        // Two measurements cover a parent's two questions of a child (its content size, then its size
        // across once flexed); a clean subtree asked both again answers at once.
        static constexpr std::size_t kMeasurements = 2;

        static Key KeyOf(const BoxRequest& request);
        const MeasuredSize* FindLayout(const Key& key) const;
        const MeasuredSize* Find(const Key& key) const;
        void RememberLayout(const Key& key, MeasuredSize size);
        void Remember(const Key& key, MeasuredSize size);
        void Clear() { flags = measurementCount = nextMeasurement = 0; }

        static constexpr std::uint8_t kHasLayout = 1;
        static constexpr std::uint8_t kHidden = 2;  // last given zero boxes for `display: none`

        Entry layout;
        Entry measurements[kMeasurements];
        std::uint8_t layoutModes = 0;
        std::uint8_t measurementModes[kMeasurements] = {};
        std::uint8_t measurementCount = 0;
        std::uint8_t nextMeasurement = 0;
        std::uint8_t flags = 0;
    };

    // What a layout pass reads of every node comes first.
    const ComputedStyle* style_ = nullptr;
    std::vector<LayoutNode*> children_;
    bool dirty_ = true;
    bool hasNewLayout_ = true;
    Cache cache_;
    Rect layout_;
    LayoutNode* parent_ = nullptr;
    MeasureFunction measure_;
};

// Lays out the tree under root in a space of width × height (NaN for an unbounded side).
void CalculateLayout(LayoutNode& root, float width, float height);

}  // namespace Velmo::Engine
