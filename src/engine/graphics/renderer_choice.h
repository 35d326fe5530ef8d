#pragma once

// Picks the renderer for a window. On machines whose only OpenGL is a software rasteriser (llvmpipe and
// the like, common under Xvfb and in virtual machines), SDL's own software renderer draws a heavy frame in
// about a third of the time, so an accelerated renderer that turns out to be one of those is swapped for it.

#include <string_view>

#include "engine/core/result.h"
#include "engine/graphics/canvas.h"

namespace Velmo::Engine {

Result<SDL_Renderer*> CreateWindowRenderer(SDL_Window* window, RendererPreference preference);

// True for the GL_RENDERER strings of software rasterisers.
bool IsSoftwareGlRenderer(std::string_view glRenderer);

}  // namespace Velmo::Engine
