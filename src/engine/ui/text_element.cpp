/*
 * Gives text elements their size in layout, and marks layout and painting as outdated when the
 * text changes. Font, text and measurer are looked up on each measurement, so the element can
 * change style or panel in between.
 */
#include "engine/ui/text_element.h"

#include <cmath>
#include <limits>

#include "engine/ui/panel.h"

namespace Velmo::Engine {

TextMeasurer& MeasurerFor(const Element& element) {
    static SimpleTextMeasurer detached;
    const Panel* panel = element.OwnerPanel();
    return panel ? panel->Measurer() : detached;
}

TextElement::TextElement(std::string_view kind, std::string text) : Element(kind), text_(std::move(text)) {
    // The callback captures `this`, so the element must stay at its address for as long as the
    // node may call it.
    Node().SetMeasureFunction([this](float width, MeasureMode widthMode, float, MeasureMode) {
        const FontSpec font = FontOf(Style());
        const float wrap =
            widthMode == MeasureMode::Undefined ? std::numeric_limits<float>::quiet_NaN() : width;
        MeasuredSize size = MeasurerFor(*this).Measure(text_, font, wrap);
        // Text 80 wide offered 120 gives 120 for Exactly but stays 80 for AtMost; a measured 130
        // becomes 120 in both.
        if (widthMode == MeasureMode::Exactly) size.width = width;
        if (widthMode == MeasureMode::AtMost && std::isfinite(width))
            size.width = std::min(size.width, width);
        return size;
    });
}

void TextElement::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Node().MarkDirty();
    MarkPaintDirty();
}

void TextElement::CopyFrom(const Element& source) {
    Element::CopyFrom(source);
    if (const auto* text = dynamic_cast<const TextElement*>(&source)) SetText(text->text_);
}

}  // namespace Velmo::Engine
