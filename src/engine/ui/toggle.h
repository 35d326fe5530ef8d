#pragma once

// An on/off switch with a label; a click flips it. Sheets style the checked state through the
// .toggle--checked class and the parts .toggle__checkmark and .toggle__label.

#include <functional>
#include <string>

#include "engine/ui/text_element.h"

namespace Velmo::Engine {

class Toggle : public Fluent<Toggle, Element> {
public:
    explicit Toggle(std::string label = {});

    bool Value() const { return value_; }
    void SetValue(bool value);
    void SetValueWithoutNotify(bool value);
    Toggle& Value(bool value) {
        SetValueWithoutNotify(value);
        return *this;
    }
    Toggle& Text(std::string label) {
        label_->SetText(std::move(label));
        return *this;
    }
    const std::string& Text() const { return label_->Text(); }
    Element& Checkmark() { return *checkmark_; }
    EventHandle OnValueChanged(std::function<void(bool)> handler);

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<Toggle>(); }
    void CopyFrom(const Element& source) override;
    void HandleEvent(Event& event) override;

private:
    Element* checkmark_ = nullptr;
    Label* label_ = nullptr;
    bool value_ = false;
};

}  // namespace Velmo::Engine
