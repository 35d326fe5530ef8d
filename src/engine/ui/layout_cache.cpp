#include "engine/ui/layout_cache.h"

#include <cmath>

namespace Velmo::Engine {
namespace {

bool SameNumber(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool SameSpace(const AxisSpace& a, const AxisSpace& b) {
    if (a.mode != b.mode) return false;
    if (a.mode == MeasureMode::Undefined) return true;
    return SameNumber(a.size, b.size) && a.definite == b.definite;
}

}  // namespace

bool SameRequest(const BoxRequest& a, const BoxRequest& b) {
    return SameSpace(a.space[0], b.space[0]) && SameSpace(a.space[1], b.space[1]) &&
           SameNumber(a.ownerWidth, b.ownerWidth) && SameNumber(a.ownerHeight, b.ownerHeight);
}

const MeasuredSize* LayoutNode::Cache::Find(const BoxRequest& request) const {
    if (hasLayout && SameRequest(layout.request, request)) return &layout.size;
    for (std::size_t i = 0; i < measurementCount; ++i) {
        if (SameRequest(measurements[i].request, request)) return &measurements[i].size;
    }
    return nullptr;
}

void LayoutNode::Cache::Remember(const BoxRequest& request, MeasuredSize size) {
    measurements[nextMeasurement] = {request, size};
    nextMeasurement = static_cast<std::uint8_t>((nextMeasurement + 1) % kMeasurements);
    if (measurementCount < kMeasurements) ++measurementCount;
}

void LayoutNode::Cache::Clear() {
    measurementCount = 0;
    nextMeasurement = 0;
    hasLayout = false;
    hidden = false;
}

}  // namespace Velmo::Engine
