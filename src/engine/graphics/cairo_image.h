#pragma once

// Moving pixels between Cairo's image surfaces (premultiplied, native-endian ARGB words) and RgbaImage
// (straight RGBA bytes). The software renderer has no premultiplied blending, so everything Cairo draws is
// turned back into straight alpha before it becomes a texture.

#include <cairo.h>

#include "engine/graphics/rgba_image.h"

namespace Velmo::Engine {

// The surface is flushed first; it must be CAIRO_FORMAT_ARGB32.
RgbaImage ImageFromCairo(cairo_surface_t* surface);

// A new ARGB32 surface of the given size, cleared to transparent. Owned by the caller.
cairo_surface_t* NewCairoSurface(std::int32_t width, std::int32_t height);

// Frees the surface at the end of a scope.
class CairoSurfaceOwner {
public:
    explicit CairoSurfaceOwner(cairo_surface_t* surface) : surface_(surface) {}
    ~CairoSurfaceOwner() { cairo_surface_destroy(surface_); }
    CairoSurfaceOwner(const CairoSurfaceOwner&) = delete;
    CairoSurfaceOwner& operator=(const CairoSurfaceOwner&) = delete;
    cairo_surface_t* Get() const { return surface_; }

private:
    cairo_surface_t* surface_;
};

class CairoContextOwner {
public:
    explicit CairoContextOwner(cairo_surface_t* surface) : context_(cairo_create(surface)) {}
    ~CairoContextOwner() { cairo_destroy(context_); }
    CairoContextOwner(const CairoContextOwner&) = delete;
    CairoContextOwner& operator=(const CairoContextOwner&) = delete;
    cairo_t* Get() const { return context_; }

private:
    cairo_t* context_;
};

}  // namespace Velmo::Engine
