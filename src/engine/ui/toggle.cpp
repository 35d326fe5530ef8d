/*
 * Builds a centred row of a checkmark and a label and flips a boolean when clicked. Both parts
 * ignore picking, so the pointer finds the toggle itself. SetValueWithoutNotify keeps the value
 * and the checked class in step, and SetValue adds the ValueChanged event on top.
 */
#include "engine/ui/toggle.h"

namespace Velmo::Engine {

Toggle::Toggle(std::string label) : Fluent("toggle") {
    Row().AlignItems(Align::Center);
    checkmark_ =
        &AddPart(std::make_unique<Element>()).Class("toggle__checkmark").Picking(PickingMode::Ignore);
    label_ = &AddPart(std::make_unique<Label>(std::move(label)))
                  .Class("toggle__label")
                  .Picking(PickingMode::Ignore);
}

void Toggle::SetValueWithoutNotify(bool value) {
    value_ = value;
    EnableClass("toggle--checked", value);
}

void Toggle::SetValue(bool value) {
    // Setting the current value again raises no event, so a handler may write the same value back
    // without looping.
    if (value == value_) return;
    SetValueWithoutNotify(value);
    Send(EventType::ValueChanged);
}

EventHandle Toggle::OnValueChanged(std::function<void(bool)> handler) {
    return On(EventType::ValueChanged, [this, handler = std::move(handler)](Event&) { handler(value_); });
}

void Toggle::HandleEvent(Event& event) {
    if (event.type == EventType::Click && event.currentTarget == &Self()) SetValue(!value_);
}

void Toggle::CopyFrom(const Element& source) {
    Element::CopyFrom(source);
    if (const auto* toggle = dynamic_cast<const Toggle*>(&source)) value_ = toggle->value_;
}

}  // namespace Velmo::Engine
