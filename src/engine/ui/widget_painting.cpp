// The faces of elements beyond their boxes: texts, text fields with caret and selection, a toggle's check,
// a slider's filled track, a dropdown's arrow.

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/paint_geometry.h"
#include "engine/ui/panel_painter.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_element.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace Velmo::Engine {

namespace {

// The selection under a field's text: the theme's violet, see-through so the text stays readable.
constexpr Color kSelection{0.482f, 0.361f, 0.839f, 0.55f};
constexpr std::string_view kCheckGlyph = "\xE2\x9C\x93";  // ✓
constexpr std::string_view kArrowGlyph = "\xE2\x96\xBE";  // ▾
// DejaVu holds every symbol the game shows, drawn the same whatever the element's font.
constexpr std::string_view kSymbolFamily = "DejaVu Sans";

float AlignFactor(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return 0.5f;
        case TextAlign::Right:
            return 1.0f;
        case TextAlign::Left:
            break;
    }
    return 0.0f;
}

float AlignFactor(VerticalAlign align) {
    switch (align) {
        case VerticalAlign::Middle:
            return 0.5f;
        case VerticalAlign::Bottom:
            return 1.0f;
        case VerticalAlign::Top:
            break;
    }
    return 0.0f;
}

TextStyle::Align ToTextStyle(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return TextStyle::Align::Center;
        case TextAlign::Right:
            return TextStyle::Align::Right;
        case TextAlign::Left:
            break;
    }
    return TextStyle::Align::Left;
}

void AddShadow(TextStyle& text, const TextShadow& shadow, float scale) {
    if (shadow.color.a <= 0.0f) return;
    text.shadowOffsetXPx = shadow.offsetX * scale;
    text.shadowOffsetYPx = shadow.offsetY * scale;
    text.shadowBlurPx = shadow.blurRadius * scale;
    text.shadowColor = shadow.color;
}

// Draws a raster with its layout's top-left at (x, y), snapped, shrunk by (fx, fy) on a squashed axis.
void DrawRaster(Canvas& canvas, const TextTexture& raster, float x, float y, float fx, float fy) {
    canvas.DrawTexture(
        raster.texture,
        {static_cast<float>(RoundToInt(x)) + static_cast<float>(raster.offsetX) * fx,
         static_cast<float>(RoundToInt(y)) + static_cast<float>(raster.offsetY) * fy,
         static_cast<float>(raster.texture.Width()) * fx, static_cast<float>(raster.texture.Height()) * fy});
}

}  // namespace

TextTexture PanelPainter::RasteriseText(std::string_view text, const TextStyle& look) {
    TextTexture raster = text_.Rasterise(text, look);
    ++stats_.texts;
    stats_.missingGlyphs += static_cast<std::size_t>(std::max(0, raster.metrics.missingGlyphs));
    return raster;
}

void PanelPainter::PaintWidgetFace(Frame& frame, Element& element, const Transform2D& world) {
    if (auto* field = dynamic_cast<TextFieldBase*>(&element)) {
        PaintTextField(frame, *field, world);
        return;
    }
    if (const auto* text = dynamic_cast<const TextElement*>(&element)) {
        if (!text->Text().empty()) PaintText(frame, element, world, text->Text());
        return;
    }
    if (dynamic_cast<const Image*>(&element)) {
        PaintImageElement(frame, element, world);
        return;
    }
    Element* parent = element.Parent();
    if (auto* toggle = dynamic_cast<Toggle*>(parent); toggle && &toggle->Checkmark() == &element) {
        if (toggle->Value()) PaintGlyph(frame, element, world, kCheckGlyph, 0.85f);
    } else if (auto* slider = dynamic_cast<SliderBase*>(parent); slider && &slider->Tracker() == &element) {
        PaintSliderFill(frame, element, world);
    } else if (dynamic_cast<DropDown*>(parent) && element.HasClass("dropdown__arrow")) {
        PaintGlyph(frame, element, world, kArrowGlyph, 1.3f);
    }
}

void PanelPainter::PaintText(Frame& frame, Element& element, const Transform2D& world,
                             std::string_view text) {
    const ComputedStyle& style = element.Style();
    const Rect content = ContentBox(element);
    // Rasterised at the size it lands on screen (under a scale transform, at the next quantised scale
    // up); a squashed axis is drawn smaller, never larger.
    const float raster = QuantisedRasterScale(RasterScale(world));
    const float scale = frame.scale * raster;
    TextStyle look = DeviceTextStyle(FontOf(style), scale);
    look.color = style.color;
    look.alignment = ToTextStyle(style.textAlign);
    const bool wraps = WrapsLines(style.whiteSpace);
    // Half a pixel of slack: layout measured these very lines, and float noise must not break one more.
    if (wraps) look.wrapWidthPx = std::max(1.0f, content.width * scale + 0.5f);
    AddShadow(look, style.textShadow, scale);

    const TextTexture drawn = RasteriseText(text, look);
    if (!drawn.texture.Valid()) return;

    const float fx = std::abs(world.scale.x) / raster;
    const float fy = std::abs(world.scale.y) / raster;
    const Rect box = ToDevice(world, content, frame.scale);
    float x = box.x;
    // A wrapped paragraph is aligned by Pango inside the wrap width, which is the box's.
    if (!wraps) x += (box.width - drawn.metrics.width * fx) * AlignFactor(style.textAlign);
    const float y = box.y + (box.height - drawn.metrics.height * fy) * AlignFactor(style.verticalAlign);
    DrawRaster(canvas_, drawn, x, y, fx, fy);
}

void PanelPainter::PaintTextField(Frame& frame, TextFieldBase& field, const Transform2D& world) {
    const ComputedStyle& style = field.Style();
    const Rect content = ContentBox(field);
    const float raster = QuantisedRasterScale(RasterScale(world));
    const float scale = frame.scale * raster;
    FontSpec font = FontOf(style);
    font.whiteSpace = WhiteSpace::Pre;  // one line, blanks as typed
    TextStyle look = DeviceTextStyle(font, scale);
    look.color = style.color;
    AddShadow(look, style.textShadow, scale);

    const float lineHeight = text_.Measure("", look).height / scale;
    const float lineTop = content.y + (content.height - lineHeight) * 0.5f;
    const bool focused = frame.panel.Focused() == &field && field.EnabledInHierarchy();
    // The caret's width in reference units: about two, and never under one device pixel.
    const float caretWidth = std::max(1.0f, static_cast<float>(RoundToInt(1.5f * frame.scale))) / frame.scale;
    // A text longer than the box slides left so the caret stays in sight.
    const float caretX = focused ? field.CaretX(field.Caret()) : 0.0f;
    const float shift = std::max(0.0f, caretX + caretWidth - content.width);

    const Rect clip = ToDevice(world, PaddingBox(field), frame.scale);
    canvas_.PushClip(clip);
    if (focused && field.HasSelection()) {
        const float from = field.CaretX(field.SelectionStart()) - shift;
        const float to = field.CaretX(field.SelectionEnd()) - shift;
        canvas_.FillRect(ToDevice(world, {content.x + from, lineTop, to - from, lineHeight}, frame.scale),
                         kSelection);
    }
    const std::string shown = field.DisplayText();
    if (!shown.empty()) {
        const TextTexture drawn = RasteriseText(shown, look);
        if (drawn.texture.Valid()) {
            const float fx = std::abs(world.scale.x) / raster;
            const float fy = std::abs(world.scale.y) / raster;
            const Rect origin = ToDevice(world, {content.x - shift, lineTop, 0.0f, 0.0f}, frame.scale);
            DrawRaster(canvas_, drawn, origin.x, origin.y, fx, fy);
        }
    }
    if (focused && frame.caretVisible && !field.HasSelection()) {
        canvas_.FillRect(
            ToDevice(world, {content.x + caretX - shift, lineTop, caretWidth, lineHeight}, frame.scale),
            style.color);
    }
    canvas_.PopClip();
}

void PanelPainter::PaintGlyph(Frame& frame, Element& element, const Transform2D& world,
                              std::string_view glyph, float sizeFactor) {
    const ComputedStyle& style = element.Style();
    const Rect content = ContentBox(element);
    const float size = std::min(content.width, content.height) * sizeFactor;
    if (!(size > 0.0f)) return;
    const float raster = QuantisedRasterScale(RasterScale(world));
    const float scale = frame.scale * raster;
    FontSpec font;
    font.family = kSymbolFamily;
    font.size = size;
    font.weight = 700;
    TextStyle look = DeviceTextStyle(font, scale);
    look.color = style.color;
    const TextTexture drawn = RasteriseText(glyph, look);
    if (!drawn.texture.Valid()) return;
    const float fx = std::abs(world.scale.x) / raster;
    const float fy = std::abs(world.scale.y) / raster;
    const Rect box = ToDevice(world, content, frame.scale);
    const float x = box.x + (box.width - drawn.metrics.width * fx) * 0.5f;
    const float y = box.y + (box.height - drawn.metrics.height * fy) * 0.5f;
    DrawRaster(canvas_, drawn, x, y, fx, fy);
}

void PanelPainter::PaintSliderFill(Frame& frame, Element& tracker, const Transform2D& world) {
    auto& slider = static_cast<SliderBase&>(*tracker.Parent());
    const Rect track = tracker.LayoutBox();
    const Rect thumb = slider.Dragger().LayoutBox();
    // The track fills up to the thumb's centre, in the thumb's colour.
    const float filled = std::clamp(thumb.x + thumb.width * 0.5f - track.x, 0.0f, track.width);
    const Color color = slider.Dragger().Style().backgroundColor;
    if (filled <= 0.0f || color.a <= 0.0f) return;
    const Rect box = ToDevice(world, {0.0f, 0.0f, filled, track.height}, frame.scale);
    const CornerRadii radii = DeviceRadii(tracker.Style(), world, frame.scale);
    if (radii.IsZero()) {
        canvas_.FillRect(box, color);
    } else {
        canvas_.FillRoundedRect(box, radii, color, RasterFactor(world));
    }
}

}  // namespace Velmo::Engine
