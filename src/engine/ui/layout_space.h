#pragma once

// What a parent asks of a child box during layout: for each side the space it may take and how, and the
// sizes the child's percentages resolve against.
//
// Sizes are of the border box. `definite` tells whether an exact height counts for percentages of the
// children: a column item's flexed height inside an auto-height container is exact but not definite, so
// a `height: 50%` inside it acts as auto, as in CSS. Widths are always definite once exact.

#include <cmath>

#include "engine/ui/layout_node.h"

namespace Velmo::Engine {

struct AxisSpace {
    float size = NAN;
    MeasureMode mode = MeasureMode::Undefined;
    bool definite = false;

    static AxisSpace Exactly(float size, bool definite = true) {
        return {size, MeasureMode::Exactly, definite};
    }
    static AxisSpace AtMost(float size) { return {size, MeasureMode::AtMost, false}; }
    static AxisSpace Free() { return {}; }
    // AtMost, or Free when the limit is unknown.
    static AxisSpace Within(float size) { return std::isnan(size) ? Free() : AtMost(size); }

    bool IsExact() const { return mode == MeasureMode::Exactly; }
};

struct BoxRequest {
    AxisSpace space[2];  // indexed by axis: 0 horizontal, 1 vertical
    // The containing block the node's own percentages resolve against; NaN where it is indefinite.
    float ownerWidth = NAN;
    float ownerHeight = NAN;
};

}  // namespace Velmo::Engine
