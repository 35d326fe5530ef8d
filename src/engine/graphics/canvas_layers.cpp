// Rounded clips: what they enclose is drawn into a layer as big as the output, then read back, cut by the
// rounded mask and composited onto the target underneath.
//
// Straight-alpha blending onto a transparent layer leaves it holding premultiplied colour, exactly
// (C = Cs·As + Cd·(1−As), A = As + Ad·(1−As)); so the layer is unpremultiplied once before it is cut and
// composited with ordinary blending, and what shows is what would have been drawn without the layer.

#include <SDL.h>

#include "engine/graphics/box_masks.h"
#include "engine/graphics/canvas.h"

namespace Velmo::Engine {

SDL_Texture* Canvas::TakeLayer() {
    const PixelSize size = OutputSize();
    while (!freeLayers_.empty()) {
        SDL_Texture* layer = freeLayers_.back();
        freeLayers_.pop_back();
        int width = 0;
        int height = 0;
        SDL_QueryTexture(layer, nullptr, nullptr, &width, &height);
        if (width == size.width && height == size.height) return layer;
        SDL_DestroyTexture(layer);
    }
    return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width,
                             size.height);
}

void Canvas::PushRoundedClip(Rect rect, CornerRadii radii) {
    const PixelRect bounds = SnapToPixels(rect);
    radii = FitRadii(radii, static_cast<float>(bounds.width), static_cast<float>(bounds.height));
    if (radii.IsZero()) {
        PushClip(rect);
        return;
    }
    ClipEntry entry;
    entry.rect = bounds;
    if (const std::optional<PixelRect> outer = CurrentClip()) entry.rect = Intersect(bounds, *outer);
    entry.bounds = bounds;
    entry.radii = radii;
    entry.previousTarget = SDL_GetRenderTarget(renderer_);
    entry.layer = entry.rect.Empty() ? nullptr : TakeLayer();
    if (entry.layer) {
        SDL_SetTextureBlendMode(entry.layer, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, entry.layer);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
    }
    clips_.push_back(entry);
    ApplyClip();
}

void Canvas::PopClip() {
    if (clips_.empty()) return;
    const ClipEntry entry = clips_.back();
    clips_.pop_back();
    if (entry.layer) {
        CompositeLayer(entry);
        freeLayers_.push_back(entry.layer);
    }
    ApplyClip();
}

void Canvas::CompositeLayer(const ClipEntry& entry) {
    RgbaImage pixels = RgbaImage::Blank(entry.rect.width, entry.rect.height);
    const SDL_Rect area{entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height};
    SDL_RenderSetClipRect(renderer_, nullptr);
    const int read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(),
                                          entry.rect.width * 4);
    SDL_SetRenderTarget(renderer_, entry.previousTarget);
    ApplyClip();
    if (read != 0) return;

    const RgbaImage mask = RasteriseRoundedBox(entry.bounds.width, entry.bounds.height, entry.radii);
    const std::int32_t offsetX = entry.rect.x - entry.bounds.x;
    const std::int32_t offsetY = entry.rect.y - entry.bounds.y;
    std::uint8_t* p = pixels.pixels.data();
    for (std::int32_t y = 0; y < pixels.height; ++y) {
        for (std::int32_t x = 0; x < pixels.width; ++x, p += 4) {
            const std::uint32_t a = p[3];
            if (a == 0) continue;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (p[c] * 255u + a / 2) / a));
            const std::uint32_t coverage = mask.At(x + offsetX, y + offsetY).a;
            p[3] = static_cast<std::uint8_t>((a * coverage + 127) / 255);
        }
    }
    Result<Texture> layer = CreateTexture(pixels);
    if (!layer) return;
    const SDL_Rect destination = area;
    SDL_SetTextureAlphaMod(layer->Native(), 255);
    SDL_RenderCopy(renderer_, layer->Native(), nullptr, &destination);
}

}  // namespace Velmo::Engine
