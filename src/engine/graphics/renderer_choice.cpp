/*
 * Creates the SDL renderer for a window, trying an accelerated one first when the preference is
 * Automatic. That one is kept unless its OpenGL driver string names a software rasteriser; in the
 * other cases control falls through to SDL's software renderer. The caller receives a raw pointer
 * and has to destroy it.
 */
#include "engine/graphics/renderer_choice.h"

#include <cstring>
#include <string>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Velmo::Engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;

// The GL_RENDERER string of the renderer's context, empty when it is not an OpenGL one.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    // A prefix match, so that both "opengl" and "opengles2" count.
    if (std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    // The function is looked up at run time through SDL, and it answers for the current context,
    // so this must run while the new renderer's context is current.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    const unsigned char* name = getString(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : std::string{};
}

SDL_Renderer* Software(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

// Matches any marker as a substring regardless of case. An empty string matches none, so a
// renderer without an OpenGL name, such as a Direct3D one, is kept.
bool IsSoftwareGlRenderer(std::string_view glRenderer) {
    const std::string lower = ToLowerInvariant(glRenderer);
    for (const char* marker : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"}) {
        if (lower.find(marker) != std::string::npos) return true;
    }
    return false;
}

Result<SDL_Renderer*> CreateWindowRenderer(SDL_Window* window, RendererPreference preference) {
    if (!window) return Fail("no window to draw in");
    if (preference == RendererPreference::Automatic) {
        if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            const std::string glName = GlRendererName(accelerated);
            if (!IsSoftwareGlRenderer(glName)) return accelerated;
            Log::Info("[Graphics] OpenGL rasterises in software here; drawing with the software renderer");
            // SDL allows one renderer per window, so this one must go before the software one is
            // created.
            SDL_DestroyRenderer(accelerated);
        }
    }
    if (SDL_Renderer* software = Software(window)) return software;
    return Fail(std::string("the window has no renderer: ") + SDL_GetError());
}

}  // namespace Velmo::Engine
