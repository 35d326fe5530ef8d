#pragma once

// A choice among texts. A click opens the list on the panel's top layer, under the dropdown; a click on
// an item picks it, a click outside the list or Escape closes it. Parts: .dropdown__text, .dropdown__arrow;
// the popup: .dropdown__blocker (covers the panel) holding .dropdown__popup with .dropdown__item entries
// (.dropdown__item--selected for the current one).

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/text_element.h"

namespace Velmo::Engine {

class DropDown : public Fluent<DropDown, Element> {
public:
    explicit DropDown(std::vector<std::string> choices = {}, int index = -1);
    ~DropDown() override;

    const std::vector<std::string>& Choices() const { return choices_; }
    DropDown& Choices(std::vector<std::string> choices);
    // -1 for no choice.
    int Index() const { return index_; }
    void SetIndex(int index);
    void SetIndexWithoutNotify(int index);
    DropDown& Index(int index) {
        SetIndexWithoutNotify(index);
        return *this;
    }
    // The chosen text, empty for none.
    std::string Value() const;
    EventHandle OnValueChanged(std::function<void(int index)> handler);

    bool IsOpen() const { return static_cast<bool>(popup_); }
    void Open();
    void Close();
    // The list while open.
    Element* Popup() const;

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<DropDown>(); }
    void CopyFrom(const Element& source) override;
    void HandleEvent(Event& event) override;
    void OnDetachFromPanel() override { Close(); }

private:
    int Clamp(int index) const;

    std::vector<std::string> choices_;
    int index_ = -1;
    Label* text_ = nullptr;
    Weak<Element> popup_;  // the blocker on the top layer
};

}  // namespace Velmo::Engine
