#pragma once

// The pixel size an SVG sprite is rasterised at, given the size it is drawn at on screen. Sizes come in
// steps (about a fifth apart beyond 32 pixels, and the aspect in steps of about 1%), so a sprite that pulses
// or grows re-rasterises only when it crosses a step, not every frame. The step is at least the drawn
// size, so the texture is only ever scaled down, which keeps edges sharp.

#include "engine/core/vector.h"
#include "engine/graphics/canvas.h"

namespace Velmo::Engine {

// Rasters stop growing at this side; a sprite drawn larger is scaled up from it.
inline constexpr std::int32_t kMaxSpriteRasterSide = 4096;

// Zero for a size too small or not finite: nothing to draw.
PixelSize SpriteRasterSize(Vector2 drawnPixels);

}  // namespace Velmo::Engine
