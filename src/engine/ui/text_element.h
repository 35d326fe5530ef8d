#pragma once

// An element that shows a text: the base of labels and buttons. Its size is measured through the panel's
// TextMeasurer with the computed font, wrapping at the available width when its white-space allows.

#include <string>

#include "engine/ui/element.h"
#include "engine/ui/text_measurer.h"

namespace Velmo::Engine {

class TextElement : public Element {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);

protected:
    explicit TextElement(std::string_view kind, std::string text = {});
    void CopyFrom(const Element& source) override;

private:
    std::string text_;
};

// The chained setters of a text element, Text included, returning Self.
template <typename Self>
class FluentText : public Fluent<Self, TextElement> {
public:
    using Fluent<Self, TextElement>::Fluent;
    using TextElement::Text;
    Self& Text(std::string text) {
        this->SetText(std::move(text));
        return static_cast<Self&>(*this);
    }
};

// The measurer an element's text goes through: its panel's, or the simple one while detached.
TextMeasurer& MeasurerFor(const Element& element);

class Label : public FluentText<Label> {
public:
    Label() : Label(std::string()) {}
    explicit Label(std::string text) : FluentText("label", std::move(text)) {}

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<Label>(); }
};

// A text that clicks. Pressed state shows as `:active`, a disabled one as `:disabled` and never clicks.
class Button : public FluentText<Button> {
public:
    Button() : Button(std::string()) {}
    explicit Button(std::string text) : FluentText("button", std::move(text)) {}

    // Chains like the setters: `row.Add(std::make_unique<Button>("Sair")).Clicked([&] { Leave(); })`.
    Button& Clicked(std::function<void()> handler) {
        OnClick(std::move(handler));
        return *this;
    }

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<Button>(); }
};

}  // namespace Velmo::Engine
