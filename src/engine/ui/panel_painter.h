#pragma once

// Draws panels: every element of a panel's tree, then its top layer, onto a canvas, in device pixels.
//
// A panel lays out in reference units; the painter multiplies them by the panel's scale and the window's
// pixel ratio (2 on a HiDPI screen whose window reports logical pixels), and the canvas snaps every box to
// whole device pixels. Text is rasterised at the size it lands on screen, so it is sharp at every scale;
// a raster is never drawn larger than it was made. Under a scale transform (an animation, mostly) texts,
// rounded boxes and pictures are rasterised at the next of a few fixed scales up and drawn a little
// smaller, so that growing through every size on the way does not make a raster of each.
//
// Attaching a panel installs a text measurer over the same fonts the painter draws with, and the built-in
// theme (see default_theme.h). A frame in which nothing changed needs no drawing: NeedsPaint answers from
// the panel's paint-dirty flag and the caret's blink.
//
// What each element shows, in order: background colour, gradient and image (fit, tint), borders by side
// with per-corner radii, its text or widget face, then its children, clipped when `overflow: hidden` (a
// rounded clip only where radii and clipping meet; it reads pixels back). Opacity multiplies down the
// tree; `visibility: hidden` and `display: none` hide the element and everything inside it.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/graphics/text_layout_cache.h"
#include "engine/graphics/texture_cache.h"
#include "engine/ui/graphics_text_measurer.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_stack.h"

namespace Velmo::Engine {

class TextFieldBase;

// What the last Paint drew, for tests and diagnostics.
struct PaintStats {
    std::size_t elements = 0;
    std::size_t texts = 0;
    // Characters no font had a glyph for; zero for every text the game shows.
    std::size_t missingGlyphs = 0;
};

class PanelPainter {
public:
    // How long a caret shows and hides, in seconds of panel time.
    static constexpr double kCaretBlinkSeconds = 0.53;

    explicit PanelPainter(Canvas& canvas);
    ~PanelPainter();
    PanelPainter(const PanelPainter&) = delete;
    PanelPainter& operator=(const PanelPainter&) = delete;

    // Device pixels per window pixel.
    void SetPixelRatio(float ratio);
    float PixelRatio() const { return pixelRatio_; }
    // Where relative image paths start: the content folder. Absolute paths are taken as they are.
    void SetAssetRoot(std::filesystem::path root) { assetRoot_ = std::move(root); }

    // Installs the measurer and the theme; Paint attaches a panel it has not seen. Detach gives the panel
    // back its built-in measurer (also done for every attached panel when the painter ends).
    void Attach(Panel& panel);
    void Detach(Panel& panel);

    // Whether drawing now would show anything different from the last Paint of the panel (or stack).
    bool NeedsPaint(Panel& panel);
    bool NeedsPaint(const PanelStack& stack);

    // Brings styles and layout up to date, then draws. Nothing is cleared first: the caller draws the
    // world underneath, or clears.
    void Paint(Panel& panel);
    // Every panel in sorting order, lowest first.
    void Paint(const PanelStack& stack);

    const PaintStats& LastStats() const { return stats_; }
    TextLayoutCache& TextCache() { return text_; }
    TextureCache& Textures() { return textures_; }

private:
    struct CaretState {
        const Element* field = nullptr;
        std::size_t caret = 0;
        std::size_t anchor = 0;
        std::string text;
        bool operator==(const CaretState&) const = default;
    };
    struct PanelState {
        Weak<Panel> panel;
        std::unique_ptr<GraphicsTextMeasurer> measurer;
        CaretState caret;
        double blinkStart = 0.0;
        bool caretShown = false;
        PixelSize output;
    };
    // One panel's drawing in progress.
    struct Frame {
        Panel& panel;
        float scale;  // device pixels per reference unit
        bool caretVisible;
        // The clip in force, in device pixels, for skipping clipped subtrees that fall outside it.
        std::vector<PixelRect> clips;
    };

    PanelState& StateOf(Panel& panel);
    void Prepare(Panel& panel, PanelState& state);
    void ResolveNaturalSizes(Element& root);
    bool CaretVisible(const Panel& panel, const PanelState& state) const;
    CaretState CaretOf(const Panel& panel) const;

    void PaintElement(Frame& frame, Element& element, const Transform2D& parent);
    void PaintBackground(Frame& frame, Element& element, const Transform2D& world);
    void PaintImageElement(Frame& frame, Element& element, const Transform2D& world);
    void PaintWidgetFace(Frame& frame, Element& element, const Transform2D& world);
    void PaintText(Frame& frame, Element& element, const Transform2D& world, std::string_view text);
    void PaintTextField(Frame& frame, TextFieldBase& field, const Transform2D& world);
    void PaintGlyph(Frame& frame, Element& element, const Transform2D& world, std::string_view glyph,
                    float sizeFactor);
    TextTexture RasteriseText(std::string_view text, const TextStyle& look);
    void PaintSliderFill(Frame& frame, Element& tracker, const Transform2D& world);

    std::string ResolvePath(const std::string& path) const;
    // A picture's own size in CSS pixels; nullopt (reported once) when it cannot be read.
    std::optional<Vector2> NaturalSizeOf(const std::string& path);
    // The picture's texture for drawing the whole of it at that device size.
    Texture TextureAt(const std::string& path, Vector2 drawn);

    Canvas& canvas_;
    TextLayoutCache text_;
    TextureCache textures_;
    float pixelRatio_ = 1.0f;
    std::filesystem::path assetRoot_;
    std::vector<std::unique_ptr<PanelState>> panels_;
    std::vector<const Panel*> lastStack_;
    std::unordered_map<std::string, std::optional<Vector2>> naturalSizes_;
    PaintStats stats_;
};

}  // namespace Velmo::Engine
