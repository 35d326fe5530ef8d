#include "engine/graphics/sprite_raster_size.h"

#include <algorithm>
#include <cmath>

namespace Velmo::Engine {

namespace {

// Up to this side every whole pixel is its own step: small rasters are cheap.
constexpr double kFineSide = 32.0;
constexpr double kSideStepsPerOctave = 4.0;
constexpr double kAspectStepsPerOctave = 64.0;

}  // namespace

PixelSize SpriteRasterSize(Vector2 drawnPixels) {
    const double width = drawnPixels.x;
    const double height = drawnPixels.y;
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0.5 || height < 0.5) return {};
    const double longSide = std::max(width, height);
    const double shortSide = std::min(width, height);

    double steppedLong = std::ceil(longSide);
    if (longSide > kFineSide) {
        const double step = std::ceil(std::log2(longSide / kFineSide) * kSideStepsPerOctave - 1e-9);
        steppedLong = std::ceil(kFineSide * std::exp2(step / kSideStepsPerOctave) - 1e-6);
    }
    steppedLong = std::min(steppedLong, static_cast<double>(kMaxSpriteRasterSide));

    // The aspect goes in steps of its own, so only a change of shape (not of scale) moves the short side.
    const double aspectStep = std::round(std::log2(shortSide / longSide) * kAspectStepsPerOctave);
    const double steppedShort =
        std::clamp(std::round(steppedLong * std::exp2(aspectStep / kAspectStepsPerOctave)), 1.0, steppedLong);

    const auto longPixels = static_cast<std::int32_t>(steppedLong);
    const auto shortPixels = static_cast<std::int32_t>(steppedShort);
    return width >= height ? PixelSize{longPixels, shortPixels} : PixelSize{shortPixels, longPixels};
}

}  // namespace Velmo::Engine
