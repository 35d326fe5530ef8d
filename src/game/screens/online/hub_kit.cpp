/*
 * Builds the hub's styled elements and formats its numbers. HubButton, HubLabel and Row return
 * detached elements that the caller owns until it adds them, while Card and Heading append
 * straight to the body they are given. Both of those write their text through HubLabel, so a
 * change to its wrapping or margin reaches them too.
 */
#include "game/screens/online/hub_kit.h"

#include <cstdlib>
#include <utility>

#include "engine/core/number_format.h"
#include "engine/core/text.h"

namespace Velmo::Cloud::HubKit {

std::unique_ptr<Engine::Button> HubButton(std::string text, float width) {
    auto button = std::make_unique<Engine::Button>(std::move(text));
    button->Width(width)
        .MinHeight(36)
        .MarginRight(7)
        .MarginBottom(6)
        .Padding(4, 8)
        .AlignText(Engine::TextAlign::Center)
        .AlignTextVertically(Engine::VerticalAlign::Middle)
        .BackgroundColor(ButtonBackground)
        .TextColor(Accent)
        .Bold();
    return button;
}

std::unique_ptr<Engine::Label> HubLabel(std::string text, float fontSize, Engine::Color color, bool bold) {
    auto label = std::make_unique<Engine::Label>(std::move(text));
    // The texts line columns up with runs of blanks and break lines with "\n": they wrap but keep both.
    label->FontSize(fontSize).TextColor(color).WhiteSpaceMode(Engine::WhiteSpace::PreWrap).MarginBottom(8);
    if (bold) label->Bold();
    return label;
}

Engine::Element& Card(Engine::Element& body, std::string title, std::string subtitle) {
    // With no flex shrink, a card keeps its size when the body holds more than fits, instead of
    // being squeezed.
    auto& card = body.Emplace<Engine::Element>()
                     .Name("hub-card")
                     .BackgroundColor(Panel)
                     .BorderRadius(11)
                     .Padding(12, 15)
                     .MarginBottom(9)
                     .FlexShrink(0);
    card.Add(HubLabel(std::move(title), 15, White, true));
    if (!Engine::IsBlank(subtitle)) card.Add(HubLabel(std::move(subtitle), 12, Muted));
    return card;
}

void Heading(Engine::Element& body, std::string title, std::string subtitle) {
    body.Add(HubLabel(std::move(title), 19, Accent, true));
    // Tests for empty, not blank as Card does: a subtitle of spaces still adds a label here.
    if (!subtitle.empty()) body.Add(HubLabel(std::move(subtitle), 12, Muted));
}

std::unique_ptr<Engine::Element> Row() {
    auto row = std::make_unique<Engine::Element>();
    row->Row();
    return row;
}

std::string Grouped(std::int64_t value) {
    return Engine::FormatNumber(value, "N0", Engine::NumberCulture::Device());
}

std::string Plain(std::int64_t value) { return std::to_string(value); }

std::string Price(std::int32_t usdCents) {
    // Widened before the absolute value is taken, because the magnitude of the lowest 32-bit
    // number does not fit in 32 bits.
    const std::int64_t cents = usdCents;
    const std::int64_t magnitude = std::llabs(cents);
    const std::int64_t fraction = magnitude % 100;
    // The sign is written apart, since whole dollars alone would lose it: -50 has 0 dollars and
    // reads -0.50. A fraction below ten gets a leading zero, so 1205 reads 12.05.
    return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + (fraction < 10 ? "0" : "") +
           std::to_string(fraction);
}

}  // namespace Velmo::Cloud::HubKit
