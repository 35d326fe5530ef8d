// Alignment in a flex container: where free space goes along the main axis (auto margins, then
// justify-content), between lines (align-content) and within a line (auto margins, then align-self).
// Space that is not there (an overflowing line) is not shared: the space-* values start at the start,
// while center overflows both ways.

#include "engine/ui/flex_item.h"

namespace Velmo::Engine {
namespace {

// Where the free space of a line (or of the lines) goes: before the first box and between boxes.
struct Distribution {
    float lead = 0.0f;
    float between = 0.0f;
};

Distribution Distribute(Justify justify, float free, std::size_t count) {
    const float n = static_cast<float>(count);
    switch (justify) {
        case Justify::FlexStart:
            return {};
        case Justify::FlexEnd:
            return {free, 0.0f};
        case Justify::Center:
            return {free / 2.0f, 0.0f};
        case Justify::SpaceBetween:
            if (free > 0.0f && count > 1) return {0.0f, free / (n - 1.0f)};
            return {};
        // Space that is not there is not shared: overflowing boxes start at the start.
        case Justify::SpaceAround:
            if (free > 0.0f && count > 0) return {free / n / 2.0f, free / n};
            return {};
        case Justify::SpaceEvenly:
            if (free > 0.0f && count > 0) return {free / (n + 1.0f), free / (n + 1.0f)};
            return {};
    }
    return {};
}

Justify AsJustify(Align align) {
    switch (align) {
        case Align::FlexEnd:
            return Justify::FlexEnd;
        case Align::Center:
            return Justify::Center;
        case Align::SpaceBetween:
            return Justify::SpaceBetween;
        case Align::SpaceAround:
            return Justify::SpaceAround;
        default:
            return Justify::FlexStart;
    }
}

}  // namespace

void PlaceOnMainAxis(std::span<FlexItem> line, const FlexContainer& container) {
    const float mainSize = container.inner[container.flow.main];
    const int main = container.flow.main;
    const int startSide = container.flow.mainReverse ? 1 : 0;
    float used = 0.0f;
    int autoMargins = 0;
    for (const FlexItem& item : line) {
        used += item.target + item.margins.Sum(main);
        autoMargins += int{item.autoMargin[main][0]} + int{item.autoMargin[main][1]};
    }
    const float free = mainSize - used;
    // Auto margins take the free space before justify-content sees it.
    const float autoShare = autoMargins > 0 && free > 0.0f ? free / static_cast<float>(autoMargins) : 0.0f;
    const Distribution distribution =
        autoShare > 0.0f ? Distribution{} : Distribute(container.style->justifyContent, free, line.size());
    float position = distribution.lead;
    for (FlexItem& item : line) {
        const float startMargin = startSide ? item.margins.end[main] : item.margins.start[main];
        const float endMargin = startSide ? item.margins.start[main] : item.margins.end[main];
        position += startMargin + (item.autoMargin[main][startSide] ? autoShare : 0.0f);
        item.mainPosition = position;
        position += item.target + endMargin + (item.autoMargin[main][1 - startSide] ? autoShare : 0.0f);
        position += distribution.between;
    }
}

void PlaceOnCrossAxis(FlexItem& item, const FlexLine& line, const FlexContainer& container) {
    const int cross = container.flow.cross;
    const int startSide = container.flow.crossReverse ? 1 : 0;
    const float startMargin = startSide ? item.margins.end[cross] : item.margins.start[cross];
    const float free = line.cross - item.cross - item.margins.Sum(cross);
    const bool autoStart = item.autoMargin[cross][startSide];
    const bool autoEnd = item.autoMargin[cross][1 - startSide];
    float offset = 0.0f;
    if (autoStart || autoEnd) {
        if (free > 0.0f) offset = autoStart && autoEnd ? free / 2.0f : (autoStart ? free : 0.0f);
    } else if (item.align == Align::FlexEnd) {
        offset = free;
    } else if (item.align == Align::Center) {
        offset = free / 2.0f;
    }
    item.crossPosition = line.position + offset + startMargin;
}

void AlignLines(std::span<FlexLine> lines, const FlexContainer& container, float linesCross) {
    const int cross = container.flow.cross;
    if (!container.flow.multiLine) {
        // A single line is as thick as the container.
        for (FlexLine& line : lines) line.cross = container.inner[cross];
        return;
    }
    const float free = container.inner[cross] - linesCross;
    const Align alignContent = container.style->alignContent;
    if ((alignContent == Align::Stretch || alignContent == Align::Auto) && free > 0.0f) {
        for (FlexLine& line : lines) line.cross += free / static_cast<float>(lines.size());
    }
    const Distribution distribution = Distribute(AsJustify(alignContent), free, lines.size());
    float position = distribution.lead;
    for (FlexLine& line : lines) {
        line.position = position;
        position += line.cross + distribution.between;
    }
}

}  // namespace Velmo::Engine
