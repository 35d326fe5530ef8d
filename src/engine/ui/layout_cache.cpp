// The node's cache of earlier answers (see LayoutNode::Cache). Requests are compared as the cache keys
// them: NaN equals NaN, and a free side's size and definiteness do not count.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/ui/layout_node.h"
#include "engine/ui/layout_space.h"

namespace Velmo::Engine {
namespace {

// One bit pattern for every NaN and for both zeros, so that comparing bits compares numbers.
float Canonical(float value) {
    if (std::isnan(value)) return NAN;
    return value == 0.0f ? 0.0f : value;
}

// Keys hold canonical numbers only, so equal bits are equal numbers.
bool SameNumbers(const float (&a)[4], const float (&b)[4]) {
    return std::memcmp(a, b, sizeof a) == 0;  // NOLINT(bugprone-suspicious-memory-comparison): canonical keys
}

}  // namespace

LayoutNode::Cache::Key LayoutNode::Cache::KeyOf(const BoxRequest& request) {
    Key key;
    for (int axis = 0; axis < 2; ++axis) {
        const AxisSpace& space = request.space[axis];
        const bool free = space.mode == MeasureMode::Undefined;
        key.numbers[axis] = free ? NAN : Canonical(space.size);
        const int bits = static_cast<int>(space.mode) | (!free && space.definite ? 4 : 0);
        key.modes = static_cast<std::uint8_t>(key.modes | (bits << (3 * axis)));
    }
    key.numbers[2] = Canonical(request.ownerWidth);
    key.numbers[3] = Canonical(request.ownerHeight);
    return key;
}

const MeasuredSize* LayoutNode::Cache::FindLayout(const Key& key) const {
    if ((flags & kHasLayout) == 0 || layoutModes != key.modes) return nullptr;
    return SameNumbers(layout.numbers, key.numbers) ? &layout.size : nullptr;
}

const MeasuredSize* LayoutNode::Cache::Find(const Key& key) const {
    if (const MeasuredSize* known = FindLayout(key)) return known;
    for (std::size_t i = 0; i < measurementCount; ++i) {
        if (measurementModes[i] == key.modes && SameNumbers(measurements[i].numbers, key.numbers)) {
            return &measurements[i].size;
        }
    }
    return nullptr;
}

void LayoutNode::Cache::RememberLayout(const Key& key, MeasuredSize size) {
    std::memcpy(layout.numbers, key.numbers, sizeof key.numbers);
    layout.size = size;
    layoutModes = key.modes;
    flags |= kHasLayout;
}

void LayoutNode::Cache::Remember(const Key& key, MeasuredSize size) {
    Entry& entry = measurements[nextMeasurement];
    std::memcpy(entry.numbers, key.numbers, sizeof key.numbers);
    entry.size = size;
    measurementModes[nextMeasurement] = key.modes;
    nextMeasurement = static_cast<std::uint8_t>((nextMeasurement + 1) % kMeasurements);
    if (measurementCount < kMeasurements) ++measurementCount;
}

}  // namespace Velmo::Engine
