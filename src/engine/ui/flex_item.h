#pragma once

// The working state of a flex container while its lines are built, flexed and aligned: the container as
// its children see it, each child, and each line.

#include <cstddef>
#include <span>

#include "engine/ui/layout_node.h"
#include "engine/ui/layout_space.h"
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

// The container as its children see it.
struct FlexContainer {
    const ComputedStyle* style = nullptr;
    FlexFlow flow;
    AxisEdges edges;  // padding and border
    SizeLimits limits[2];
    float available[2] = {};  // content box size, or the most it may be (NaN: unbounded)
    bool exact[2] = {};       // the content box size is fixed
    float base[2] = {};       // what the children's percentages resolve against (NaN: indefinite)
    float inner[2] = {};      // the content box size once known

    BoxRequest ChildRequest() const {
        BoxRequest request;
        request.ownerWidth = base[0];
        request.ownerHeight = base[1];
        return request;
    }
};

struct FlexLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float cross = 0.0f;
    float position = 0.0f;  // of the line's cross start, from the content box's cross start
};

// Grows or shrinks the items of one line into the available main size (their `target`).
void ResolveFlexibleLengths(std::span<FlexItem> line, float available, int main);

// Places the lines along the cross axis (align-content), growing them for `stretch`.
void AlignLines(std::span<FlexLine> lines, const FlexContainer& container, float linesCross);
// Positions of the items of a line along the main axis: auto margins, then justify-content.
void PlaceOnMainAxis(std::span<FlexItem> line, const FlexContainer& container);
// Position of an item within its line on the cross axis: auto margins, then its alignment.
void PlaceOnCrossAxis(FlexItem& item, const FlexLine& line, const FlexContainer& container);

}  // namespace Velmo::Engine
