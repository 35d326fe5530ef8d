#include <cmath>

#include "engine/ui/flex_item.h"

namespace Velmo::Engine {

// Free space goes out in proportion to the grow factors, or is taken back in proportion to the shrink
// factors times the content sizes, so a small item shrinks less than a big one. An item that hits its
// minimum or maximum is frozen there and the rest share out again.
void ResolveFlexibleLengths(std::span<FlexItem> line, float available, int main) {
    float hypotheticalSum = 0.0f;
    for (const FlexItem& item : line) hypotheticalSum += item.OuterHypothetical(main);
    const bool growing = hypotheticalSum < available;

    for (FlexItem& item : line) {
        item.target = item.hypothetical;
        const float factor = growing ? item.grow : item.shrink;
        item.frozen = factor == 0.0f || (growing && item.base > item.hypothetical) ||
                      (!growing && item.base < item.hypothetical);
    }
    auto freeSpace = [&] {
        float used = 0.0f;
        for (const FlexItem& item : line)
            used += (item.frozen ? item.target : item.base) + item.margins.Sum(main);
        return available - used;
    };
    const float initialFree = freeSpace();

    // Each round freezes at least one item, so this ends.
    for (std::size_t round = 0; round <= line.size(); ++round) {
        float factorSum = 0.0f;
        float scaledShrinkSum = 0.0f;
        bool anyUnfrozen = false;
        for (const FlexItem& item : line) {
            if (item.frozen) continue;
            anyUnfrozen = true;
            factorSum += growing ? item.grow : item.shrink;
            scaledShrinkSum += item.shrink * (item.base - item.paddingAndBorder.Sum(main));
        }
        if (!anyUnfrozen) break;
        float remaining = freeSpace();
        // Factors that add up to less than one take only that share of the free space.
        if (factorSum < 1.0f) {
            const float share = initialFree * factorSum;
            if (std::fabs(share) < std::fabs(remaining)) remaining = share;
        }

        float totalViolation = 0.0f;
        for (FlexItem& item : line) {
            if (item.frozen) continue;
            float size = item.base;
            if (remaining != 0.0f) {
                if (growing) {
                    if (factorSum > 0.0f) size += remaining * (item.grow / factorSum);
                } else if (scaledShrinkSum > 0.0f) {
                    size += remaining *
                            (item.shrink * (item.base - item.paddingAndBorder.Sum(main)) / scaledShrinkSum);
                }
            }
            if (!std::isfinite(size)) size = item.base;
            const float clamped = item.limits[main].Clamp(size);
            totalViolation += clamped - size;
            item.target = clamped;
            item.violation = clamped - size;
        }
        for (FlexItem& item : line) {
            if (item.frozen) continue;
            const float violation = item.violation;
            if (totalViolation == 0.0f || (totalViolation > 0.0f && violation > 0.0f) ||
                (totalViolation < 0.0f && violation < 0.0f)) {
                item.frozen = true;
            }
        }
    }
}

}  // namespace Velmo::Engine
