/*
 * Builds the lobby's labels, framed panels, rows, icons and buttons, and works out rarity colours
 * and bulk amounts. The factories build on one another: framed boxes start from CreatePanel, their
 * text comes from CreateLabel, and the button factories go through StyleButton, which passes the
 * resting colours on to ApplyV19ButtonJuice for the pointer handlers. The factories return a
 * unique_ptr, so an element belongs to the caller until it is added to a parent. The only state
 * kept is the set of colours that a button's handlers share.
 */
#include "game/screens/lobby/lobby_kit.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace Velmo::UI::LobbyKit {

using Engine::Align;
using Engine::Button;
using Engine::Element;
using Engine::EventType;
using Engine::Justify;
using Engine::Label;
using Engine::TextAlign;
using Engine::VerticalAlign;
using Engine::WhiteSpace;

namespace {

// What a button goes back to when the pointer leaves it, fixed when the feedback was first given.
struct ButtonFeedback {
    Color background;
    Color text;
    Color hoverBackground;
    Color hoverBorder;
    // Has to match the border StyleButton sets, gold at 0.24 alpha, or the frame would look
    // different after the first hover.
    Color normalBorder;
};

}  // namespace

// The larger count becomes the total, so the left number never exceeds the right: 3 owned of 10
// reads "3 / 10", while 12 owned against a roster of 10 reads "12 / 12".
std::string CollectionCount(std::size_t owned, std::size_t roster) {
    return Num(static_cast<std::int64_t>(owned)) + " / " +
           Num(static_cast<std::int64_t>(std::max(roster, owned)));
}

// Takes the size as designed and must be applied only once: 10 becomes 13, and passing 13 through
// again would give 15. 12 and 13 both come out as 15, and 18 as 20.
float LabelFontSize(int size) {
    if (size < 13) return static_cast<float>(size + 3);
    if (size <= 18) return static_cast<float>(size + 2);
    return static_cast<float>(size);
}

// Callers pass the design size, not the drawn one: 12 is drawn at 15. Text starts left-aligned,
// and callers that want it centred override that afterwards.
std::unique_ptr<Label> CreateLabel(std::string text, int size, Color color, bool bold) {
    auto label = std::make_unique<Label>(std::move(text));
    label->FontSize(LabelFontSize(size))
        .TextColor(color)
        .FontWeight(bold ? 700 : 400)
        .AlignText(TextAlign::Left)
        .AlignTextVertically(VerticalAlign::Middle);
    return label;
}

Engine::Label& Wrapping(Engine::Label& label) {
    label.WhiteSpaceMode(Engine::WhiteSpace::Normal);
    return label;
}

void SetRound(Element& element, float radius) { element.BorderRadius(radius); }

void SetBorder(Element& element, Color color, float width) { element.BorderWidth(width).BorderColor(color); }

// The common frame of insets, info cards, list rows and metric cards, and through the info card of
// the empty state too. A change to its background, radius or border reaches all of them.
std::unique_ptr<Element> CreatePanel() {
    auto panel = std::make_unique<Element>();
    panel->Class("runtime-panel").BackgroundColor(CPanel);
    SetRound(*panel, 16.0f);
    SetBorder(*panel, CGold.WithAlpha(0.2f), 1.0f);
    return panel;
}

std::unique_ptr<Element> CreateInset() {
    auto inset = CreatePanel();
    inset->Padding(12.0f);
    return inset;
}

std::unique_ptr<Element> CreateWideInfoCard() {
    auto card = CreatePanel();
    card->Class("wide-info-card").Padding(14.0f, 16.0f).MarginBottom(12.0f);
    return card;
}

std::unique_ptr<Element> CreateListRow() {
    auto row = CreatePanel();
    row->Class("list-row")
        .MinHeight(76.0f)
        .Row()
        .AlignItems(Align::Center)
        .Padding(10.0f, 14.0f)
        .MarginBottom(9.0f);
    return row;
}

std::unique_ptr<Element> CreateEmptyState(std::string title, std::string description) {
    auto card = CreateWideInfoCard();
    card->MinHeight(150.0f).JustifyContent(Justify::Center).AlignItems(Align::Center);
    // Add hands back the label it was given, so the calls chained after it style the label and not
    // the card.
    card->Add(CreateLabel(std::move(title), 18, CIvory, true)).AlignText(TextAlign::Center);
    card->Add(CreateLabel(std::move(description), 12, CMuted, false))
        .WhiteSpaceMode(WhiteSpace::Normal)
        .AlignText(TextAlign::Center)
        .MaxWidth(650.0f)
        .MarginTop(7.0f);
    return card;
}

std::unique_ptr<Element> CreateStatRow(std::string title, std::string value) {
    auto row = std::make_unique<Element>();
    row->Class("stat-row")
        .Height(36.0f)
        .Row()
        .JustifyContent(Justify::SpaceBetween)
        .AlignItems(Align::Center)
        .BorderBottomWidth(1.0f)
        .BorderBottomColor({1.0f, 1.0f, 1.0f, 0.06f});
    row->Add(CreateLabel(std::move(title), 12, CText, false));
    row->Add(CreateLabel(std::move(value), 12, CIvory, true));
    return row;
}

std::unique_ptr<Element> CreateMetricCard(std::string title, std::string value, Color valueColor) {
    auto card = CreatePanel();
    card->Class("metric-card")
        .FlexGrow(1.0f)
        .MinWidth(150.0f)
        .Height(104.0f)
        .MarginRight(10.0f)
        .Padding(13.0f, 14.0f);
    // LabelFontSize draws this 10 at 13 but leaves the value's 26 as it is, so the two sizes are
    // closer on screen than the numbers here suggest.
    card->Add(CreateLabel(std::move(title), 10, CMuted, true));
    card->Add(CreateLabel(std::move(value), 26, valueColor, true)).MarginTop(8.0f);
    return card;
}

void AddStatLines(Element& card, const char* heading, Color headingColor,
                  std::initializer_list<StatLine> lines) {
    card.Add(CreateLabel(heading, 13, headingColor, true)).MarginBottom(4.0f);
    // Entries of an initializer_list are const, so each value is copied into its row rather than
    // moved.
    for (const StatLine& line : lines) card.Add(CreateStatRow(line.title, line.value));
}

std::unique_ptr<Engine::Image> CreateItemIcon(std::string sprite, float size) {
    auto icon = std::make_unique<Engine::Image>(std::move(sprite));
    icon->Fit(Engine::ImageFit::Contain);
    icon->Class("item-icon").Size(size, size).BackgroundColor({0.02f, 0.03f, 0.06f, 0.9f});
    SetRound(*icon, 10.0f);
    SetBorder(*icon, CGold.WithAlpha(0.18f), 1.0f);
    return icon;
}

// Sets the resting look first and binds the feedback last with the same two colours, so that
// leaving the button restores exactly what is set here.
void StyleButton(Button& button, Color background, Color text, int fontSize, float width, float height) {
    button.BackgroundColor(background).TextColor(text);
    // Button text does not pass through LabelFontSize: 16 stays 16 here, while a label asked for
    // 16 is drawn at 18.
    button.FontSize(static_cast<float>(std::max(13, fontSize))).Bold();
    button.Height(std::max(kMinButtonHeight, height));
    if (width > 0.0f) button.Width(width);
    button.BorderWidth(1.0f).BorderColor(CGold.WithAlpha(0.24f));
    SetRound(button, 11.0f);
    ApplyV19ButtonJuice(&button, background, text);
}

std::unique_ptr<Button> CreateCompactButton(std::string text, Color background,
                                            std::function<void()> action) {
    auto button = std::make_unique<Button>(std::move(text));
    // An empty action is not registered, because calling an empty std::function throws. The button
    // then has its look and feedback but no click handler from here.
    if (action) button->Clicked(std::move(action));
    StyleButton(*button, background, CText, 13, 0.0f, 46.0f);
    button->MarginBottom(6.0f);
    return button;
}

std::unique_ptr<Button> CreateStyledButton(std::string text, Color background, Color textColor, int fontSize,
                                           float width, float height, std::function<void()> action) {
    auto button = std::make_unique<Button>(std::move(text));
    if (action) button->Clicked(std::move(action));
    StyleButton(*button, background, textColor, fontSize, width, height);
    return button;
}

std::unique_ptr<Button> CreateActionButton(const std::string& title, const std::string& subtitle,
                                           Color background, std::function<void()> action) {
    auto button = std::make_unique<Button>(title + "\n" + subtitle);
    if (action) button->Clicked(std::move(action));
    // Title and subtitle are a single text joined by a newline, and PreWrap is what keeps that
    // break while still letting long lines wrap.
    button->WhiteSpaceMode(WhiteSpace::PreWrap);
    StyleButton(*button, background, CIvory, 16, 0.0f, 84.0f);
    button->AlignText(TextAlign::Center).AlignTextVertically(VerticalAlign::Middle);
    return button;
}

// Moves the button between three looks: rest at scale 1, hover at 1.025 and pressed at 0.965. The
// handlers hold the raw button pointer, which works because they are registered on that same
// button.
void ApplyV19ButtonJuice(Button* button, Color background, Color text) {
    if (button == nullptr || button->HasClass(kJuiceBoundClass)) return;
    // Marked before binding, so a second call returns early. Without the mark another four
    // handlers would be added, and both sets would write their own colours on the same events.
    button->AddClass(kJuiceBoundClass);
    // The four handlers share one set of colours, which is freed with the last of them. The hover
    // background lies a tenth of the way from the resting one to gold.
    auto feedback = std::make_shared<ButtonFeedback>(
        ButtonFeedback{background, text, Color::Lerp(background, CGold, 0.1f), CGold.WithAlpha(0.62f),
                       CGold.WithAlpha(0.24f)});
    // Only the button's own events: a bubbling one from inside it is not the pointer entering it. A button
    // that cannot be pressed does not light up, but it always goes back to rest when the pointer leaves.
    auto own = [button](const Engine::Event& event) {
        return event.target == button && button->EnabledInHierarchy();
    };
    auto ownAny = [button](const Engine::Event& event) { return event.target == button; };
    button->On(EventType::PointerEnter, [button, feedback, own](Engine::Event& event) {
        if (!own(event)) return;
        button->Scale(1.025f)
            .BackgroundColor(feedback->hoverBackground)
            .TextColor(Color::Lerp(feedback->text, Color::White(), 0.15f))
            .BorderColor(feedback->hoverBorder);
    });
    // Leaving also undoes a press that was dragged off the button: scale and background return to
    // rest even if the release happens elsewhere.
    button->On(EventType::PointerLeave, [button, feedback, ownAny](Engine::Event& event) {
        if (!ownAny(event)) return;
        button->Scale(1.0f)
            .BackgroundColor(feedback->background)
            .TextColor(feedback->text)
            .BorderColor(feedback->normalBorder);
    });
    // A press changes only scale and background; the text and border colours set by the hover stay
    // until the pointer leaves.
    button->On(EventType::PointerDown, [button, feedback, own](Engine::Event& event) {
        if (!own(event)) return;
        button->Scale(0.965f).BackgroundColor(Color::Lerp(feedback->background, CBurgundyBright, 0.18f));
    });
    // Release goes back to the hover look, not to rest, since the pointer is still over the
    // button.
    button->On(EventType::PointerUp, [button, feedback, own](Engine::Event& event) {
        if (!own(event)) return;
        button->Scale(1.025f).BackgroundColor(feedback->hoverBackground);
    });
}

// A rarity without a case of its own gets the plain text colour, so a newly added one shows up
// neutral until it is listed here.
Color GetRarityColor(RPG::CharacterRarity rarity) {
    switch (rarity) {
        case RPG::CharacterRarity::Uncommon:
            return RarityGreen;
        case RPG::CharacterRarity::Rare:
            return RarityBlue;
        case RPG::CharacterRarity::Epic:
            return CPurpleSoft;
        case RPG::CharacterRarity::Legendary:
            return CGold;
        case RPG::CharacterRarity::Rift:
            return RarityMagenta;
        default:
            return CText;
    }
}

// Chooses by fragments of the enumerator's name, so renaming an enumerator can change its colour
// without a compile error. The first match wins, which matters for a name holding two fragments;
// "uncommon" does not contain "rare" and so reaches its own test. Values without a name get the
// plain text colour.
Color GetItemRarityColor(RPG::ItemRarity rarity) {
    const std::optional<std::string_view> name = Engine::NameOf(rarity);
    if (!name) return CText;
    const std::string lower = Engine::ToLowerInvariant(*name);
    if (lower.find("legend") != std::string::npos) return CGold;
    if (lower.find("epic") != std::string::npos) return CPurpleSoft;
    if (lower.find("rare") != std::string::npos) return RarityBlue;
    if (lower.find("uncommon") != std::string::npos) return RarityGreen;
    if (lower.find("rift") != std::string::npos) return RarityMagenta;
    return CText;
}

std::int32_t RequestedBulkV22(std::optional<std::string_view> selection, std::int32_t maximum) {
    // Comes before the "MAX" test, so that nothing affordable or held gives 0 for every choice.
    if (maximum < 1) return 0;
    // No selection counts as "x1".
    const std::string_view chosen = selection.value_or("x1");
    if (chosen == "MAX") return maximum;
    std::size_t start = 0;
    while (start < chosen.size() && (chosen[start] == 'x' || chosen[start] == 'X')) ++start;
    std::string_view rest = chosen.substr(start);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    std::int32_t amount = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), amount);
    // The whole rest has to be a number: "x10a" stops before its end, a value too large for 32
    // bits sets the error, and zero or a negative amount is below 1. Each of them gives 0.
    if (rest.empty() || error != std::errc{} || end != rest.data() + rest.size() || amount < 1) return 0;
    // With a maximum of 50, "x10" gives 10 and "x100" gives 0.
    return amount > maximum ? 0 : amount;
}

}  // namespace Velmo::UI::LobbyKit
