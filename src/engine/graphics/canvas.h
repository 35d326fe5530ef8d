#pragma once

// The drawing surface everything on screen goes through: boxes, borders, gradients, textures and text
// textures, with a stack of clips and a stack of opacities that follow the tree being drawn.
//
// Coordinates are device pixels, and every box is snapped to whole pixels before it is drawn, so edges
// stay crisp at any scale. Shapes the renderer cannot draw smoothly (rounded corners, rings, gradients)
// are rasterised once per size by Cairo and kept as textures; drawing them again is a tinted copy.
// Blending is straight alpha throughout, the only kind SDL's software renderer takes.
//
// A rounded clip draws what it encloses into a layer texture, and when popped multiplies that layer by
// the rounded mask (on the CPU, after reading the layer back) before compositing it. That is exact but
// not cheap: keep it for the few boxes that need it (avatars, rounded scroll views).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/core/result.h"
#include "engine/graphics/bounded_cache.h"
#include "engine/graphics/geometry.h"
#include "engine/graphics/paint.h"
#include "engine/graphics/rgba_image.h"
#include "engine/graphics/texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Velmo::Engine {

class TextLayoutCache;

struct PixelSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// How a texture is copied: a part of it (or all), multiplied by a tint and an opacity, mirrored, and turned
// about the destination's centre (degrees, clockwise), as sprites are.
struct TextureDraw {
    std::optional<PixelRect> source;
    Color tint = Color::White();
    float opacity = 1.0f;
    float rotationDegrees = 0.0f;
    bool flipX = false;  // left and right swapped
    bool flipY = false;  // top and bottom swapped
};

enum class RendererPreference : std::uint8_t {
    // An accelerated renderer unless the only OpenGL there is rasterises in software.
    Automatic,
    Software,
};

class Canvas {
public:
    // Makes a renderer for the window and owns it.
    static Result<std::unique_ptr<Canvas>> ForWindow(
        SDL_Window* window, RendererPreference preference = RendererPreference::Automatic);
    // Draws into pixels in memory through the software renderer; needs no video driver at all.
    static Result<std::unique_ptr<Canvas>> Offscreen(std::int32_t width, std::int32_t height);
    // Draws with a renderer someone else owns; it must outlive this canvas and the textures it made.
    explicit Canvas(SDL_Renderer* borrowed);

    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    PixelSize OutputSize() const;
    // "software", "opengl", ...: the renderer SDL took.
    std::string RendererName() const;

    // Frames.
    void Clear(Color color);
    void Present();

    // Boxes. Empty rectangles and fully transparent colours draw nothing. A rounded shape is rasterised
    // rasterFactor times the size it is drawn at (1: pixel for pixel), so a box being scaled by an
    // animation can reuse the raster of a nearby size, drawn smaller, in place of a new one every frame.
    void FillRect(Rect rect, Color color);
    void FillRoundedRect(Rect rect, CornerRadii radii, Color color, float rasterFactor = 1.0f);
    void DrawBorder(Rect rect, CornerRadii radii, const BoxBorder& border, float rasterFactor = 1.0f);
    void FillGradient(Rect rect, CornerRadii radii, const GradientPaint& paint, float rasterFactor = 1.0f);
    void DrawTexture(const Texture& texture, Rect destination, const TextureDraw& how = {});

    // Clips nest: each one is intersected with the one around it. Pop matches either kind of push.
    void PushClip(Rect rect);
    void PushRoundedClip(Rect rect, CornerRadii radii);
    void PopClip();
    std::size_t ClipDepth() const { return clips_.size(); }

    // Opacities multiply down the stack; every draw is multiplied by their product.
    void PushOpacity(float opacity);
    void PopOpacity();
    float Opacity() const { return opacities_.empty() ? 1.0f : opacities_.back(); }

    // A panel over everything else, with a title and one paragraph, for notices that must show even
    // when nothing else can (maintenance, a failed start).
    void DrawNoticeBox(Rect rect, std::string_view title, std::string_view body);

    // Uploads pixels. Fails only when the renderer refuses the texture (too large, out of memory).
    Result<Texture> CreateTexture(const RgbaImage& image);

    // What has been drawn since the last Clear, as straight RGBA.
    Result<RgbaImage> Screenshot();
    Status SavePng(const std::string& path);

    // Cached masks and gradients, for tests and diagnostics.
    std::size_t CachedShapeCount() const { return shapes_.Size(); }
    std::int64_t CachedShapeBytes() const { return shapes_.TotalCost(); }

private:
    struct ClipEntry {
        PixelRect rect;
        // Set for a rounded clip: the layer being drawn into, and the target it replaced.
        SDL_Texture* layer = nullptr;
        SDL_Texture* previousTarget = nullptr;
        PixelRect bounds;
        CornerRadii radii;
    };

    Canvas(SDL_Renderer* renderer, bool owned, SDL_Surface* surface, SDL_Texture* target);

    std::optional<PixelRect> CurrentClip() const;
    void ApplyClip();
    // The shape texture for the key, rasterised by `make` the first time.
    template <typename Make>
    Texture Shape(const std::string& key, Make&& make);
    void DrawMask(const Texture& mask, PixelRect where, Color color);
    void CompositeLayer(const ClipEntry& entry);
    SDL_Texture* TakeLayer();
    TextLayoutCache& NoticeText();

    SDL_Renderer* renderer_ = nullptr;
    bool ownsRenderer_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::vector<ClipEntry> clips_;
    std::vector<float> opacities_;
    std::vector<SDL_Texture*> freeLayers_;
    BoundedCache<std::string, Texture> shapes_;
    std::unique_ptr<TextLayoutCache> noticeText_;
    // Declared last so it ends first: textures check it before freeing.
    Lifetime lifetime_;
};

}  // namespace Velmo::Engine
