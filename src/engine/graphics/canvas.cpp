/*
 * Draws rectangles and textures through an SDL renderer: a window's, a borrowed one, or a software
 * one whose frames land in a target texture. Draws multiply their alpha by the current opacity,
 * and all but rotated textures snap to whole pixels. ApplyClip() copies the top of the clip stack
 * into SDL's own clip rectangle, and Clear() and Screenshot() call it again after lifting the
 * clip. Textures made here carry a token of the canvas's lifetime, which the destructor ends
 * before it destroys the renderer.
 */
#include "engine/graphics/canvas.h"

#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/graphics/renderer_choice.h"
#include "engine/graphics/text_layout_cache.h"

namespace Velmo::Engine {

namespace {

// Room for the masks and gradients of a screenful of boxes, several times over: large boxes keep only
// their corners and square gradients one line, so a busy screen's shapes take a few megabytes, and a
// layer scaled by an animation a few more at each of its steps.
constexpr std::int64_t kShapeBytes = 24LL * 1024 * 1024;
constexpr std::size_t kShapeEntries = 2048;

// Clamping first means a value above 1 gives 255 instead of wrapping round in the byte.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255.0f)); }

SDL_Rect ToSdl(PixelRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

// The canvas takes ownership of the renderer, but the window stays the caller's.
Result<std::unique_ptr<Canvas>> Canvas::ForWindow(SDL_Window* window, RendererPreference preference) {
    Result<SDL_Renderer*> renderer = CreateWindowRenderer(window, preference);
    if (!renderer) return Fail(renderer.Error());
    return std::unique_ptr<Canvas>(new Canvas(*renderer, true, nullptr, nullptr));
}

Result<std::unique_ptr<Canvas>> Canvas::Offscreen(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return Fail("offscreen size out of range");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return Fail(std::string("no memory for an offscreen surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // No canvas exists yet to own these objects, so each failure frees what was made before
        // it.
        SDL_FreeSurface(surface);
        return Fail(std::string("no software renderer: ") + SDL_GetError());
    }
    // Drawing into a target texture rather than the surface itself keeps the path the same as a window's
    // screenshot, and lets a rounded clip swap targets the same way.
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return Fail(std::string("no offscreen target: ") + SDL_GetError());
    }
    // From here the canvas owns the renderer, the surface and the target.
    return std::unique_ptr<Canvas>(new Canvas(renderer, true, surface, target));
}

// A borrowed renderer is left alive by the destructor, and without a target, drawing goes wherever
// that renderer already points.
Canvas::Canvas(SDL_Renderer* borrowed) : Canvas(borrowed, false, nullptr, nullptr) {}

Canvas::Canvas(SDL_Renderer* renderer, bool owned, SDL_Surface* surface, SDL_Texture* target)
    : renderer_(renderer),
      ownsRenderer_(owned),
      surface_(surface),
      target_(target),
      shapes_(kShapeBytes, kShapeEntries) {
    // The target stays bound after construction, so an offscreen canvas draws into it without
    // further setup.
    if (target_) SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() {
    // The order matters. The text cache was built on this canvas, so it goes while the canvas is
    // still whole. Textures go before the renderer, because SDL_DestroyRenderer frees its
    // remaining textures and would leave these pointers dangling. The surface goes last, since the
    // software renderer draws into it.
    noticeText_.reset();
    shapes_.Clear();
    for (const ClipEntry& entry : clips_) {
        if (entry.layer) SDL_DestroyTexture(entry.layer);
    }
    for (SDL_Texture* layer : freeLayers_) SDL_DestroyTexture(layer);
    lifetime_.End();
    if (target_) SDL_DestroyTexture(target_);
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

PixelSize Canvas::OutputSize() const {
    PixelSize size;
    if (target_) {
        SDL_QueryTexture(target_, nullptr, nullptr, &size.width, &size.height);
    } else {
        SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    }
    return size;
}

std::string Canvas::RendererName() const {
    SDL_RendererInfo info{};
    // A failed query or a missing name gives an empty string.
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return {};
    return info.name;
}

void Canvas::Clear(Color color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer_);
    ApplyClip();
}

void Canvas::Present() {
    // An offscreen canvas has nothing to show; its frame stays in the target, ready for
    // Screenshot().
    if (!target_) SDL_RenderPresent(renderer_);
}

void Canvas::FillRect(Rect rect, Color color) {
    const PixelRect pixels = SnapToPixels(rect);
    // A colour alpha of 0.8 under an opacity of 0.5 gives 0.4, which reaches SDL as 102.
    const float alpha = color.a * Opacity();
    if (pixels.Empty() || alpha <= 0.0f) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(alpha));
    const SDL_Rect sdl = ToSdl(pixels);
    SDL_RenderFillRect(renderer_, &sdl);
}

void Canvas::DrawTexture(const Texture& texture, Rect destination, const TextureDraw& how) {
    SDL_Texture* native = texture.Native();
    const float alpha = how.tint.a * Clamp01(how.opacity) * Opacity();
    if (!native || alpha <= 0.0f) return;
    // SDL keeps the colour and alpha factors on the texture itself, so they are set for each draw;
    // otherwise the last tint would carry over.
    SDL_SetTextureColorMod(native, Channel(how.tint.r), Channel(how.tint.g), Channel(how.tint.b));
    SDL_SetTextureAlphaMod(native, Channel(alpha));
    SDL_Rect source{};
    if (how.source) source = ToSdl(*how.source);
    const SDL_Rect* sourcePtr = how.source ? &source : nullptr;
    const auto flip = static_cast<SDL_RendererFlip>((how.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                                    (how.flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
    // The test is for exactly 0, so a rotation of 360 degrees takes the unsnapped path below.
    if (how.rotationDegrees == 0.0f) {
        const PixelRect pixels = SnapToPixels(destination);
        if (pixels.Empty()) return;
        const SDL_Rect sdl = ToSdl(pixels);
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(renderer_, native, sourcePtr, &sdl);
        } else {
            SDL_RenderCopyEx(renderer_, native, sourcePtr, &sdl, 0.0, nullptr, flip);
        }
        return;
    }
    // A turning sprite moves smoothly; snapping it would make it jitter.
    const SDL_FRect sdl{destination.x, destination.y, destination.width, destination.height};
    // A null centre turns the texture about the middle of its destination.
    SDL_RenderCopyExF(renderer_, native, sourcePtr, &sdl, static_cast<double>(how.rotationDegrees), nullptr,
                      flip);
}

// Each entry holds the finished product: pushing 0.5 while Opacity() is 0.5 stores 0.25, so a draw
// needs no walk through the stack.
void Canvas::PushOpacity(float opacity) { opacities_.push_back(Opacity() * Clamp01(opacity)); }

void Canvas::PopOpacity() {
    // A pop without a matching push does nothing.
    if (!opacities_.empty()) opacities_.pop_back();
}

std::optional<PixelRect> Canvas::CurrentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back().rect;
}

void Canvas::ApplyClip() {
    const std::optional<PixelRect> clip = CurrentClip();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL reads an empty clip rectangle as no clip at all, so an empty one clips to a pixel far outside.
    const SDL_Rect sdl = clip->Empty() ? SDL_Rect{-2, -2, 1, 1} : ToSdl(*clip);
    SDL_RenderSetClipRect(renderer_, &sdl);
}

void Canvas::PushClip(Rect rect) {
    PixelRect pixels = SnapToPixels(rect);
    // Stored clips are already cut to the one outside them, so the top entry alone is the whole
    // clip: a span of 50 to 150 inside 0 to 100 is kept as 50 to 100.
    if (const std::optional<PixelRect> outer = CurrentClip()) pixels = Intersect(pixels, *outer);
    clips_.push_back(ClipEntry{pixels});
    ApplyClip();
}

Result<Texture> Canvas::CreateTexture(const RgbaImage& image) {
    if (image.Empty()) return Fail("an image without pixels");
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which matches RgbaImage;
    // rows are packed, width * 4 bytes apart.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (!texture) return Fail(std::string("the renderer refused a texture: ") + SDL_GetError());
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return Texture::Adopt(texture, image.width, image.height, lifetime_.Token());
}

Result<RgbaImage> Canvas::Screenshot() {
    const PixelSize size = OutputSize();
    RgbaImage image = RgbaImage::Blank(size.width, size.height);
    if (image.Empty()) return Fail("nothing to read back");
    // For a window, call this before Present(), since the back buffer's contents are undefined
    // afterwards.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), size.width * 4);
    // Comes before the error check, so a failed read leaves the clip in place too.
    ApplyClip();
    if (read != 0) return Fail(std::string("the renderer could not read its pixels back: ") + SDL_GetError());
    return image;
}

Status Canvas::SavePng(const std::string& path) {
    Result<RgbaImage> image = Screenshot();
    if (!image) return Fail(image.Error());
    // The surface borrows the image's pixels without copying them, so image must outlive it;
    // SDL_FreeSurface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image->pixels.data(), image->width, image->height, 32, image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Fail(std::string("no surface for the screenshot: ") + SDL_GetError());
    const int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) return Fail(std::string("the screenshot could not be written: ") + IMG_GetError());
    return Status::Success();
}

TextLayoutCache& Canvas::NoticeText() {
    // Built on the first call and kept until the destructor, so a canvas that never asks for it
    // pays nothing.
    if (!noticeText_) noticeText_ = std::make_unique<TextLayoutCache>(*this, 4LL * 1024 * 1024, 32);
    return *noticeText_;
}

}  // namespace Velmo::Engine
