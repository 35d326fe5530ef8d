#pragma once

// The working state of one child of a flex container while its lines are built, flexed and aligned, and
// the two axes of the container it is laid out along.

#include <cstddef>
#include <span>

#include "engine/ui/layout_node.h"
#include "engine/ui/layout_values.h"

namespace Velmo::Engine {

// The main and cross axis of a container (0 horizontal, 1 vertical) and which of them run backwards.
struct FlexFlow {
    int main = 1;
    int cross = 0;
    bool mainReverse = false;
    bool crossReverse = false;  // wrap-reverse
    bool multiLine = false;
};

FlexFlow FlowOf(const ComputedStyle& style);

// The alignment of a child on the cross axis, its own or the container's.
Align AlignOf(const ComputedStyle& child, const ComputedStyle& container);

struct FlexItem {
    LayoutNode* node = nullptr;
    AxisEdges margins;
    bool autoMargin[2][2] = {};  // [axis][end]
    AxisEdges paddingAndBorder;
    SizeLimits limits[2];
    float styleSize[2] = {};  // width and height from the style, NaN where auto
    Align align = Align::Stretch;
    bool stretches = false;
    float grow = 0.0f;
    float shrink = 1.0f;

    float base = 0.0f;  // flex base size (border box)
    float hypothetical = 0.0f;
    float target = 0.0f;  // the main size after flexing
    float cross = 0.0f;
    bool frozen = false;
    float violation = 0.0f;  // of the last round of flexing: clamped size minus wanted size
    bool crossDefinite = false;
    float mainPosition = 0.0f;  // of the border box, from the content box's main start
    float crossPosition = 0.0f;

    float OuterHypothetical(int main) const { return hypothetical + margins.Sum(main); }
};

// Grows or shrinks the items of one line into the available main size (their `target`).
void ResolveFlexibleLengths(std::span<FlexItem> line, float available, int main);

}  // namespace Velmo::Engine
