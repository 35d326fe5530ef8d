/*
 * The text is the only store of the value, parsed afresh on each read; lastNotified_ just
 * remembers which value listeners last heard of.
 */
#include "engine/ui/integer_field.h"

#include <string>

#include "engine/core/numbers.h"

namespace Velmo::Engine {

std::int32_t IntegerField::Parse(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    std::int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const std::int32_t digit = text[i] - '0';
        // Negative numbers are built downwards, so "-2147483648" is reached exactly; negating at
        // the end would saturate at 2147483647 first.
        value = SaturatingAdd(SaturatingMultiply(value, std::int32_t{10}), negative ? -digit : digit);
    }
    return value;
}

std::int32_t IntegerField::Value() const { return Parse(Text()); }

void IntegerField::SetValue(std::int32_t value) {
    SetTextWithoutNotify(std::to_string(value));
    NotifyChanged();
}

void IntegerField::SetValueWithoutNotify(std::int32_t value) {
    SetTextWithoutNotify(std::to_string(value));
    // Recorded as already announced, so a later edit back to this value sends no event.
    lastNotified_ = value;
}

EventHandle IntegerField::OnValueChanged(std::function<void(std::int32_t)> handler) {
    return On(EventType::ValueChanged, [this, handler = std::move(handler)](Event&) { handler(Value()); });
}

std::string IntegerField::Filter(std::string_view inserted, std::size_t at) const {
    // A minus only at the very start, and only one.
    const bool minusAllowed = at == 0 && (Text().empty() || Text()[0] != '-' || SelectionEnd() > 0);
    std::string out;
    for (std::size_t k = 0; k < inserted.size(); ++k) {
        const char c = inserted[k];
        // Other characters are dropped, not refused as a whole: "-1a2" put into an empty field
        // goes in as "-12".
        if ((c >= '0' && c <= '9') || (c == '-' && k == 0 && minusAllowed)) out += c;
    }
    return out;
}

void IntegerField::Commit() {
    // An empty field stays empty although its value is 0; "007" becomes "7" and a lone "-" becomes
    // "0".
    if (Text().empty()) return;
    std::string tidy = std::to_string(Value());
    if (tidy != Text()) SetTextWithoutNotify(std::move(tidy));
}

void IntegerField::NotifyChanged() {
    const std::int32_t value = Value();
    if (value == lastNotified_) return;
    // Updated before sending, so a handler that sets the same value again does not trigger another
    // event.
    lastNotified_ = value;
    Send(EventType::ValueChanged);
}

}  // namespace Velmo::Engine
