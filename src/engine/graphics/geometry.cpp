/*
 * Clamps the radii, takes the smallest length-to-sum ratio over the four sides, then scales once.
 */
#include "engine/graphics/geometry.h"

namespace Velmo::Engine {

CornerRadii FitRadii(CornerRadii radii, float width, float height) {
    // Clamped before summing, or a negative radius would hide its neighbour's overflow.
    radii.topLeft = std::max(0.0f, radii.topLeft);
    radii.topRight = std::max(0.0f, radii.topRight);
    radii.bottomRight = std::max(0.0f, radii.bottomRight);
    radii.bottomLeft = std::max(0.0f, radii.bottomLeft);
    float factor = 1.0f;
    const auto fit = [&factor](float sum, float length) {
        // All radii 30 in a 100 by 40 box: 60 exceeds 40, so the factor is 2/3 and each becomes
        // 20. A zero sum never divides.
        if (sum > length && sum > 0.0f) factor = std::min(factor, std::max(0.0f, length) / sum);
    };
    fit(radii.topLeft + radii.topRight, width);
    fit(radii.bottomLeft + radii.bottomRight, width);
    fit(radii.topLeft + radii.bottomLeft, height);
    fit(radii.topRight + radii.bottomRight, height);
    if (factor < 1.0f) {
        radii.topLeft *= factor;
        radii.topRight *= factor;
        radii.bottomRight *= factor;
        radii.bottomLeft *= factor;
    }
    return radii;
}

}  // namespace Velmo::Engine
