/*
 * Implements a horizontal slider whose value, bounds and dragger position stay in step. Changes
 * from code, the pointer or a copy all pass through SetRawValue, which limits the value, moves the
 * dragger and may send ValueChanged. The bounds must be set before the value, because the value is
 * limited against whatever bounds are current.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/ui/panel.h"

namespace Velmo::Engine {

SliderBase::SliderBase(std::string_view kind, bool wholeNumbers) : Element(kind), whole_(wholeNumbers) {
    tracker_ = &AddPart(std::make_unique<Element>()).Class("slider__tracker").Picking(PickingMode::Ignore);
    dragger_ = &AddPart(std::make_unique<Element>())
                    .Class("slider__dragger")
                    .Absolute()
                    .Picking(PickingMode::Ignore);
    // Needs dragger_ to exist already, since setting the value writes the dragger's left offset.
    SetRawValue(0.0f, false);
}

// Reversed bounds work because std::clamp gets them in ascending order. Rounding comes last and
// cannot leave the range, as a whole-number slider's bounds are rounded too.
float SliderBase::Clamped(float value) const {
    if (!std::isfinite(value)) value = low_;
    value = std::clamp(value, std::min(low_, high_), std::max(low_, high_));
    return whole_ ? RoundHalfEven(value) : value;
}

void SliderBase::SetRange(float low, float high) {
    if (!std::isfinite(low) || !std::isfinite(high)) return;
    low_ = whole_ ? RoundHalfEven(low) : low;
    high_ = whole_ ? RoundHalfEven(high) : high;
    // Limits the old value to the new bounds without an event: 8 becomes 5 when the range turns
    // into 0 to 5. The dragger moves even if the value survives.
    SetRawValue(value_, false);
}

float SliderBase::Fraction() const { return high_ == low_ ? 0.0f : (value_ - low_) / (high_ - low_); }

void SliderBase::SetRawValue(float value, bool notify) {
    const float next = Clamped(value);
    const bool changed = next != value_;
    value_ = next;
    dragger_->Left(Length::Percent(Fraction() * 100.0f));
    // Sent last, so handlers read the new value.
    if (changed && notify) Send(EventType::ValueChanged);
}

void SliderBase::SetFromPointer(Vector2 position) {
    const Rect box = LayoutBox();
    // A box without width, such as before layout, would make the division below meaningless.
    if (box.width <= 0.0f) return;
    const float t = std::clamp(WorldToLocal(position).x / box.width, 0.0f, 1.0f);
    // With bounds 10 and 20, a press at x 50 in a box 200 wide gives t 0.25 and the value 12.5.
    SetRawValue(low_ + (high_ - low_) * t, true);
}

void SliderBase::HandleEvent(Event& event) {
    if (event.currentTarget != &Self()) return;
    switch (event.type) {
        case EventType::PointerDown:
            if (event.button != kPrimaryButton) break;
            dragging_ = true;
            if (Panel* panel = OwnerPanel()) panel->CapturePointer(Self());
            SetFromPointer(event.position);
            event.StopPropagation();
            break;
        case EventType::PointerMove:
            if (!dragging_) break;
            SetFromPointer(event.position);
            event.StopPropagation();
            break;
        case EventType::PointerUp:
            if (event.button == kPrimaryButton) dragging_ = false;
            break;
        default:
            break;
    }
}

void SliderBase::CopyFrom(const Element& source) {
    Element::CopyFrom(source);
    if (const auto* slider = dynamic_cast<const SliderBase*>(&source)) {
        low_ = slider->low_;
        high_ = slider->high_;
        // Follows the bounds, or the copied value would be limited to the old ones.
        SetRawValue(slider->value_, false);
    }
}

Slider::Slider(float low, float high, float value) : Fluent("slider", false) {
    SetRange(low, high);
    SetRawValue(value, false);
}

EventHandle Slider::OnValueChanged(std::function<void(float)> handler) {
    // The handler gets the value read at the moment of the call, through the captured slider.
    return On(EventType::ValueChanged, [this, handler = std::move(handler)](Event&) { handler(Value()); });
}

SliderInt::SliderInt(std::int32_t low, std::int32_t high, std::int32_t value) : Fluent("slider", true) {
    SetRange(static_cast<float>(low), static_cast<float>(high));
    SetRawValue(static_cast<float>(value), false);
}

std::int32_t SliderInt::Value() const { return RoundToInt(RawValue()); }

EventHandle SliderInt::OnValueChanged(std::function<void(std::int32_t)> handler) {
    return On(EventType::ValueChanged, [this, handler = std::move(handler)](Event&) { handler(Value()); });
}

}  // namespace Velmo::Engine
