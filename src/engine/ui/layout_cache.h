#pragma once

// What a node remembers of its earlier layouts, so that a clean subtree asked the same question again
// answers at once.
//
// Measurements (sizes asked for while a parent works out its lines) keep a few answers each; the layout
// entry is the request of the last full layout, whose boxes are still in place in the subtree. Marking a
// node dirty empties its cache and those of its ancestors.

#include <array>
#include <cstdint>

#include "engine/ui/layout_node.h"
#include "engine/ui/layout_space.h"

namespace Velmo::Engine {

struct LayoutNode::Cache {
    struct Entry {
        BoxRequest request;
        MeasuredSize size;
    };
    static constexpr std::size_t kMeasurements = 4;

    std::array<Entry, kMeasurements> measurements{};
    std::uint8_t measurementCount = 0;
    std::uint8_t nextMeasurement = 0;
    bool hasLayout = false;
    // The subtree was last given zero boxes for `display: none`.
    bool hidden = false;
    Entry layout{};

    const MeasuredSize* Find(const BoxRequest& request) const;
    void Remember(const BoxRequest& request, MeasuredSize size);
    void Clear();
};

}  // namespace Velmo::Engine
