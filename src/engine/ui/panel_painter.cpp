/*
 * Turns a panel's laid-out elements into canvas calls in device pixels, and decides whether a
 * frame needs drawing at all. Painting a panel finds or creates its state, brings text scale,
 * picture sizes, layout and caret up to date, then walks the content root and the top layer depth
 * first, carrying the composed transform and a stack of clip rectangles. The output size, caret
 * and blink phase that were drawn are stored per panel, and NeedsPaint compares against them.
 * Picture sizes are cached by resolved path and serve both layout and drawing.
 */
#include "engine/ui/panel_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/memory_image.h"
#include "engine/graphics/svg_size.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/css_error_list.h"
#include "engine/ui/default_theme.h"
#include "engine/ui/image.h"
#include "engine/ui/paint_geometry.h"
#include "engine/ui/text_field.h"

namespace Velmo::Engine {

namespace {

// SVG rasters stop growing at this side; the picture is drawn larger from it.
constexpr std::int32_t kMaxRasterSide = 4096;

// The 0.01 taken off before rounding up absorbs float noise: 100.004 gives 100, while 100.3 gives
// 101. A non-finite size gives 0, which TextureAt takes as nothing to draw.
std::int32_t RasterSide(float pixels) {
    if (!std::isfinite(pixels)) return 0;
    return std::clamp(static_cast<std::int32_t>(std::ceil(pixels - 0.01f)), 0, kMaxRasterSide);
}

// The part of the texture a placement shows, in its pixels; none when all of it does.
std::optional<PixelRect> SourcePixels(const Image::Placement& placement, const Texture& texture) {
    // The source is in fractions of the texture: x 0.25 and width 0.5 on a texture 200 pixels wide
    // become x 50 and width 100.
    if (!(placement.source.width < 1.0f || placement.source.height < 1.0f)) return std::nullopt;
    const auto w = static_cast<float>(texture.Width());
    const auto h = static_cast<float>(texture.Height());
    return SnapToPixels({placement.source.x * w, placement.source.y * h, placement.source.width * w,
                         placement.source.height * h});
}

}  // namespace

PanelPainter::PanelPainter(Canvas& canvas) : canvas_(canvas), text_(canvas), textures_(canvas) {}

PanelPainter::~PanelPainter() {
    // Panels hold a plain pointer to a measurer owned by panels_, so those still alive must let go
    // of it before the members are destroyed.
    for (const auto& state : panels_) {
        if (Panel* panel = state->panel.Get()) panel->SetTextMeasurer(nullptr);
    }
}

void PanelPainter::SetPixelRatio(float ratio) {
    // Zero, negative, infinite and NaN ratios fall back to 1, as every device size is multiplied
    // by this.
    pixelRatio_ = std::isfinite(ratio) && ratio > 0.0f ? ratio : 1.0f;
}

PanelPainter::PanelState& PanelPainter::StateOf(Panel& panel) {
    // States of ended panels are swept on each lookup. Their weak handles no longer yield a panel,
    // so a new panel at a reused address cannot match an old state.
    std::erase_if(panels_, [](const auto& state) { return !state->panel; });
    for (const auto& state : panels_) {
        if (state->panel.Get() == &panel) return *state;
    }
    // The state lives behind a unique_ptr, so the returned reference stays valid when panels_
    // reallocates for further panels.
    auto state = std::make_unique<PanelState>();
    state->panel = MakeWeak(panel);
    state->measurer = std::make_unique<GraphicsTextMeasurer>(text_, panel.Scale() * pixelRatio_);
    panel.SetTextMeasurer(state->measurer.get());
    const std::shared_ptr<const StyleSheet> theme = DefaultTheme();
    for (Element* layer : {&panel.Root(), &panel.TopLayer()}) {
        const auto& sheets = layer->StyleSheets();
        // The sheets are compared by pointer: a layer that already carries this theme object does
        // not get it twice.
        if (std::find(sheets.begin(), sheets.end(), theme) == sheets.end()) layer->AddStyleSheet(theme);
    }
    // The mark makes NeedsPaint answer yes, and makes the first Prepare look up the sizes of the
    // panel's pictures.
    panel.MarkPaintDirty();
    panels_.push_back(std::move(state));
    return *panels_.back();
}

void PanelPainter::Attach(Panel& panel) { StateOf(panel); }

void PanelPainter::Detach(Panel& panel) {
    const auto it = std::find_if(panels_.begin(), panels_.end(),
                                 [&](const auto& state) { return state->panel.Get() == &panel; });
    // A panel that was not attached keeps its measurer and style sheets untouched.
    if (it == panels_.end()) return;
    // The panel has to drop its pointer before the erase below destroys the measurer.
    panel.SetTextMeasurer(nullptr);
    const std::shared_ptr<const StyleSheet> theme = DefaultTheme();
    panel.Root().RemoveStyleSheet(*theme);
    panel.TopLayer().RemoveStyleSheet(*theme);
    panels_.erase(it);
}

// what changed

PanelPainter::CaretState PanelPainter::CaretOf(const Panel& panel) const {
    // No focus, focus on something other than a text field, and a disabled field all give the
    // default state, whose null field means no caret.
    const auto* field = dynamic_cast<const TextFieldBase*>(panel.Focused());
    if (!field || !field->EnabledInHierarchy()) return {};
    // The anchor is the end of the selection away from the caret: for a selection from 2 to 7 it
    // is 7 with the caret at 2, and 2 with the caret at 7. Keeping the text makes an edit that
    // leaves the caret in place, such as deleting forward, count as a change.
    return {field, field->Caret(),
            field->SelectionStart() == field->Caret() ? field->SelectionEnd() : field->SelectionStart(),
            field->Text()};
}

bool PanelPainter::CaretVisible(const Panel& panel, const PanelState& state) const {
    if (!state.caret.field) return false;
    // The caret shows in the first half of each 1.06 second cycle: 0.7 seconds after blinkStart it
    // is hidden, at 1.2 the phase is 0.14 and it shows again. The max keeps the phase from going
    // negative if the clock reads earlier than blinkStart.
    const double phase = std::fmod(std::max(0.0, panel.Time() - state.blinkStart), 2.0 * kCaretBlinkSeconds);
    return phase < kCaretBlinkSeconds;
}

bool PanelPainter::NeedsPaint(Panel& panel) {
    const auto it = std::find_if(panels_.begin(), panels_.end(),
                                 [&](const auto& state) { return state->panel.Get() == &panel; });
    // A panel without a state has nothing recorded to compare with, so this test must come before
    // the iterator is followed.
    if (it == panels_.end() || panel.PaintDirty()) return true;
    const PanelState& state = **it;
    // The caret is read afresh, because the recorded one only moves on in Prepare. This catches a
    // caret move that falls within the same blink phase.
    if (canvas_.OutputSize() != state.output || CaretOf(panel) != state.caret) return true;
    return CaretVisible(panel, state) != state.caretShown;
}

bool PanelPainter::NeedsPaint(const PanelStack& stack) {
    const std::vector<Panel*> panels = stack.InDrawOrder();
    // A panel added, removed or reordered since the last stack paint makes the sequences differ.
    // The saved pointers are only compared, never followed, since some of those panels may have
    // ended.
    if (!std::equal(panels.begin(), panels.end(), lastStack_.begin(), lastStack_.end())) return true;
    return std::any_of(panels.begin(), panels.end(), [&](Panel* panel) { return NeedsPaint(*panel); });
}

// painting

void PanelPainter::Prepare(Panel& panel, PanelState& state) {
    const float scale = panel.Scale() * pixelRatio_;
    // The new scale must be in the measurer before UpdateLayout below, or text would be laid out
    // for one scale and drawn at another.
    if (state.measurer->DeviceScale() != scale) {
        state.measurer->SetDeviceScale(scale);
        panel.SetTextMeasurer(state.measurer.get());
    }
    // Natural sizes are handed to the images ahead of the layout that follows. The walk over both
    // trees is skipped while the panel is clean.
    if (panel.PaintDirty()) {
        ResolveNaturalSizes(panel.Root());
        ResolveNaturalSizes(panel.TopLayer());
    }
    panel.UpdateLayout();
    const CaretState caret = CaretOf(panel);
    if (caret != state.caret) {
        // The caret shows at once after every move or edit, and blinks from there.
        state.caret = caret;
        state.blinkStart = panel.Time();
    }
}

void PanelPainter::ResolveNaturalSizes(Element& root) {
    root.ForEach([&](Element& e) {
        auto* image = dynamic_cast<Image*>(&e);
        if (!image || image->Source().empty()) return;
        const std::optional<Vector2> natural = NaturalSizeOf(image->Source());
        // An unreadable picture leaves whatever natural size the element already had.
        if (!natural) return;
        const std::optional<MeasuredSize> known = image->NaturalSize();
        if (!known || known->width != natural->x || known->height != natural->y)
            image->NaturalSize(natural->x, natural->y);
    });
}

void PanelPainter::Paint(Panel& panel) {
    stats_ = {};
    PanelState& state = StateOf(panel);
    Prepare(panel, state);
    Frame frame{panel, panel.Scale() * pixelRatio_, CaretVisible(panel, state), {}};
    const PixelSize output = canvas_.OutputSize();
    // The whole output is the bottom entry, so clips.back() is valid at any depth; PaintElement
    // pops exactly what it pushes.
    frame.clips.push_back({0, 0, output.width, output.height});
    const Element* holder = panel.Root().Parent();
    // When the content root hangs under a parent element, both layers start from that parent's
    // transform, so the top layer stays aligned with the content.
    const Transform2D base = holder ? holder->WorldTransform() : Transform2D{};
    PaintElement(frame, panel.Root(), base);
    PaintElement(frame, panel.TopLayer(), base);
    // This is the phase that was drawn, not a fresh reading, so NeedsPaint sees the next blink
    // even if it falls due during the drawing.
    state.caretShown = frame.caretVisible;
    state.output = output;
    // Cleared only now, because Prepare still reads the mark, including the one StateOf sets on a
    // new panel.
    panel.ClearPaintDirty();
}

void PanelPainter::Paint(const PanelStack& stack) {
    // Painting a single panel resets stats_, so the sums are gathered aside and stored after the
    // loop.
    PaintStats total;
    lastStack_.clear();
    for (Panel* panel : stack.InDrawOrder()) {
        Paint(*panel);
        total.elements += stats_.elements;
        total.texts += stats_.texts;
        total.missingGlyphs += stats_.missingGlyphs;
        lastStack_.push_back(panel);
    }
    stats_ = total;
}

void PanelPainter::PaintElement(Frame& frame, Element& element, const Transform2D& parent) {
    const ComputedStyle& style = element.Style();
    // Returning here skips the children as well. The negated comparison also rejects a NaN
    // opacity.
    if (style.display == Display::None || style.visibility == Visibility::Hidden || !(style.opacity > 0.0f))
        return;
    const Transform2D world = parent.Then(element.LocalTransform());
    // A scale of zero on an axis leaves no inverse and no visible area, so the subtree is neither
    // drawn nor counted.
    if (!world.Invertible()) return;
    ++stats_.elements;
    const bool fades = style.opacity < 1.0f;
    // The opacity covers background, face and children alike. There must be no return between this
    // push and the pop at the end, or the canvas would stay faded for the following elements.
    if (fades) canvas_.PushOpacity(style.opacity);

    // Background, border and face come before the element's own clip is pushed, so only the
    // children are cut by it.
    PaintBackground(frame, element, world);
    PaintWidgetFace(frame, element, world);

    const bool clips = style.overflow == Overflow::Hidden;
    bool inside = true;
    if (clips) {
        const Rect box = ToDevice(world, PaddingBox(element), frame.scale);
        // Nested clips shrink to their overlap: a box from 80 to 150 inside a clip from 0 to 100
        // leaves 80 to 100. A box starting at 120 leaves nothing, and the children are skipped
        // without touching the canvas.
        const PixelRect clip = Intersect(SnapToPixels(box), frame.clips.back());
        inside = !clip.Empty();
        if (inside) {
            // The clip follows the padding box, which lies inside the border, so its corners are
            // worked out from the outer radii and the border widths.
            const CornerRadii radii =
                InnerRadii(DeviceRadii(style, world, frame.scale), DeviceBorder(style, world, frame.scale));
            // Exact rounded clips read pixels back; only boxes that are both rounded and clipping pay.
            if (radii.IsZero()) {
                canvas_.PushClip(box);
            } else {
                canvas_.PushRoundedClip(box, radii);
            }
            // This entry ignores rounded corners. It serves only to skip subtrees; the exact cut
            // is the canvas clip's work.
            frame.clips.push_back(clip);
        }
    }
    if (inside) {
        for (const auto& child : element.Children()) PaintElement(frame, *child, world);
    }
    // An empty clip pushed nothing, so nothing may be popped for it.
    if (clips && inside) {
        canvas_.PopClip();
        frame.clips.pop_back();
    }
    if (fades) canvas_.PopOpacity();
}

void PanelPainter::PaintBackground(Frame& frame, Element& element, const Transform2D& world) {
    const ComputedStyle& style = element.Style();
    const Rect box = ToDevice(world, BorderBox(element), frame.scale);
    const CornerRadii radii = DeviceRadii(style, world, frame.scale);
    const float rasterFactor = RasterFactor(world);
    if (style.backgroundColor.a > 0.0f) {
        if (radii.IsZero()) {
            canvas_.FillRect(box, style.backgroundColor);
        } else {
            canvas_.FillRoundedRect(box, radii, style.backgroundColor, rasterFactor);
        }
    }
    // The gradient goes over the colour, which shows through where stops are translucent.
    if (!style.backgroundGradient.stops.empty()) {
        canvas_.FillGradient(box, radii, ToGradientPaint(style.backgroundGradient), rasterFactor);
    }
    if (!style.backgroundImage.empty()) {
        // A picture that cannot be read drops only this layer; colour, gradient and border are
        // still drawn.
        if (const std::optional<Vector2> natural = NaturalSizeOf(style.backgroundImage)) {
            const Rect border = BorderBox(element);
            const Image::Placement placement = Image::Place(
                style.backgroundFit, MeasuredSize{natural->x, natural->y}, border.width, border.height);
            const Rect destination = ToDevice(world, placement.destination, frame.scale);
            // The whole picture's size on screen, of which the source part shows.
            const Vector2 full{rasterFactor * destination.width / placement.source.width,
                               rasterFactor * destination.height / placement.source.height};
            const Texture texture = TextureAt(style.backgroundImage, full);
            if (texture.Valid()) {
                TextureDraw how;
                how.tint = style.backgroundTint;
                how.source = SourcePixels(placement, texture);
                const bool rounded = !radii.IsZero();
                // Colour and gradient take the radii as an argument, while DrawTexture gets none,
                // so the picture needs a clip to follow the corners.
                if (rounded) canvas_.PushRoundedClip(box, radii);
                canvas_.DrawTexture(texture, destination, how);
                if (rounded) canvas_.PopClip();
            }
        }
    }
    // The border is drawn last because the layers above fill the whole border box and would cover
    // it. One visible edge is enough for the call.
    const BoxBorder border = DeviceBorder(style, world, frame.scale);
    const auto shows = [](const BorderEdge& edge) { return edge.width > 0.0f && edge.color.a > 0.0f; };
    if (shows(border.top) || shows(border.right) || shows(border.bottom) || shows(border.left)) {
        canvas_.DrawBorder(box, radii, border, rasterFactor);
    }
}

// The cast is unchecked: the caller must already know that the element is an Image.
void PanelPainter::PaintImageElement(Frame& frame, Element& element, const Transform2D& world) {
    auto& image = static_cast<Image&>(element);
    if (image.Source().empty()) return;
    const Rect content = ContentBox(image);
    // Place gets only a size, so its result is relative to the content box and is then shifted by
    // that box's origin: a destination at (0, 20) in a box at (10, 5) lands at (10, 25).
    Image::Placement placement = image.Place(content.width, content.height);
    placement.destination.x += content.x;
    placement.destination.y += content.y;
    const Rect destination = ToDevice(world, placement.destination, frame.scale);
    // The whole picture's size on screen, of which the source part shows; under a scale transform, the
    // size its raster is made at.
    const float rasterFactor = RasterFactor(world);
    // If half of the picture's width shows across 200 device pixels, the whole is 400 wide; asking
    // for 200 would make an SVG raster too coarse for its visible half.
    const Vector2 full{rasterFactor * destination.width / placement.source.width,
                       rasterFactor * destination.height / placement.source.height};
    const Texture texture = TextureAt(image.Source(), full);
    if (!texture.Valid()) return;
    TextureDraw how;
    how.tint = image.Tint();
    how.source = SourcePixels(placement, texture);
    // A rounded picture (an avatar) is cut to its corners.
    const CornerRadii radii = DeviceRadii(image.Style(), world, frame.scale);
    const bool rounded = !radii.IsZero();
    // The corners belong to the border box, so with enough padding the picture does not reach them
    // and is not cut.
    if (rounded) canvas_.PushRoundedClip(ToDevice(world, BorderBox(image), frame.scale), radii);
    canvas_.DrawTexture(texture, destination, how);
    if (rounded) canvas_.PopClip();
}

// pictures

std::string PanelPainter::ResolvePath(const std::string& path) const {
    const std::filesystem::path given(path);
    // Names of memory images are not files and must not be joined to the asset folder.
    if (given.is_absolute() || assetRoot_.empty() || MemoryImage::IsName(path)) return path;
    return (assetRoot_ / given).string();
}

// The key is the resolved path, so a relative path gets a new entry when the asset root changes.
// Failures are stored too, as nullopt, and are not tried again by this painter.
std::optional<Vector2> PanelPainter::NaturalSizeOf(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    if (const auto found = naturalSizes_.find(resolved); found != naturalSizes_.end()) return found->second;
    std::optional<Vector2> size;
    std::string error;
    // For an SVG only the size is read, as the raster's size is not known yet. Other pictures are
    // loaded into the texture cache, where TextureAt asks for them again.
    if (IsSvgPath(resolved)) {
        Result<Vector2> read = ReadSvgFileSize(resolved);
        if (read) {
            size = *read;
        } else {
            error = read.Error();
        }
    } else {
        Result<Texture> texture = textures_.Load(resolved);
        if (texture) {
            size = Vector2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        } else {
            error = texture.Error();
        }
    }
    // Looked for once: a missing picture is reported, then leaves its box empty.
    if (!size) Log::Warning("[UI] image " + QuoteToken(path) + " could not be read: " + error);
    naturalSizes_.emplace(resolved, size);
    return size;
}

Texture PanelPainter::TextureAt(const std::string& path, Vector2 drawn) {
    const std::optional<Vector2> natural = NaturalSizeOf(path);
    if (!natural) return {};
    const std::string resolved = ResolvePath(path);
    // Bitmaps come at their own size, and the requested size plays no part.
    if (!IsSvgPath(resolved)) {
        Result<Texture> texture = textures_.Load(resolved);
        return texture ? *texture : Texture{};
    }
    // An SVG keeps its aspect when rasterised, so a stretched one is made at its own aspect, large enough
    // for the longer stretch, and squeezed along the other axis when drawn: never enlarged.
    if (natural->x <= 0.0f || natural->y <= 0.0f) return {};
    // A 100 by 50 SVG drawn at 200 by 200 needs factors 2 and 4; the larger gives a 400 by 200
    // raster, squeezed across when drawn. The check above keeps a zero size out of the divisions.
    const float factor = std::max(drawn.x / natural->x, drawn.y / natural->y);
    const PixelSize size{RasterSide(natural->x * factor), RasterSide(natural->y * factor)};
    // A picture drawn at no size, or at a non-finite one, ends up with a zero side and gives no
    // texture.
    if (size.width <= 0 || size.height <= 0) return {};
    Result<Texture> texture = textures_.Load(resolved, size);
    return texture ? *texture : Texture{};
}

}  // namespace Velmo::Engine
