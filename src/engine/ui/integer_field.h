#pragma once

// A text field for whole numbers: only digits and a leading minus go in, and whatever the text, its value
// is an int32, held at the bounds rather than overflowing ("99999999999" reads as 2147483647). When
// editing ends the text is rewritten as the value.

#include <cstdint>

#include "engine/ui/text_field.h"

namespace Velmo::Engine {

class IntegerField : public Fluent<IntegerField, TextFieldBase> {
public:
    IntegerField() : Fluent("integer-field") {}
    explicit IntegerField(std::int32_t value) : IntegerField() { SetValueWithoutNotify(value); }

    std::int32_t Value() const;
    void SetValue(std::int32_t value);
    void SetValueWithoutNotify(std::int32_t value);
    IntegerField& Value(std::int32_t value) {
        SetValueWithoutNotify(value);
        return *this;
    }
    EventHandle OnValueChanged(std::function<void(std::int32_t)> handler);

    // The value a text stands for: an optional minus and the digits up to the first other character,
    // saturated to int32; 0 when there are none.
    static std::int32_t Parse(std::string_view text);

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<IntegerField>(); }
    std::string Filter(std::string_view inserted, std::size_t at) const override;
    void Commit() override;
    void NotifyChanged() override;

private:
    std::int32_t lastNotified_ = 0;
};

}  // namespace Velmo::Engine
