#pragma once

// The lobby's element kit: its palette, the factories every lobby page builds with, the pointer feedback
// of its buttons, the rarity colours and the bulk-amount selectors. Every value a factory sets is set in
// code, so a page looks the same whatever the style sheet says about the classes it adds.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text_element.h"
#include "game/definitions/character_rarity.h"
#include "game/definitions/item_kinds.h"

namespace Velmo::UI::LobbyKit {

using Engine::Color;

inline constexpr Color COverlay{0.018f, 0.025f, 0.055f, 0.54f};
inline constexpr Color CDeep{0.027f, 0.039f, 0.075f, 0.94f};
inline constexpr Color CPanel{0.042f, 0.055f, 0.098f, 0.94f};
inline constexpr Color CPanelSoft{0.06f, 0.075f, 0.125f, 0.88f};
inline constexpr Color CGold{0.91f, 0.70f, 0.30f, 1.0f};
inline constexpr Color CGoldSoft{0.95f, 0.83f, 0.55f, 1.0f};
inline constexpr Color CIvory{0.96f, 0.94f, 0.88f, 1.0f};
inline constexpr Color CText{0.82f, 0.85f, 0.91f, 1.0f};
inline constexpr Color CMuted{0.56f, 0.61f, 0.70f, 1.0f};
inline constexpr Color CBurgundy{0.42f, 0.09f, 0.12f, 0.98f};
inline constexpr Color CBurgundyBright{0.62f, 0.15f, 0.18f, 1.0f};
inline constexpr Color CPurple{0.46f, 0.18f, 0.78f, 1.0f};
inline constexpr Color CPurpleSoft{0.65f, 0.38f, 0.96f, 1.0f};
inline constexpr Color CGreen{0.30f, 0.72f, 0.48f, 1.0f};
inline constexpr Color CRed{0.86f, 0.27f, 0.30f, 1.0f};

// Only the rarity colours use these three.
inline constexpr Color RarityGreen{0.34f, 0.78f, 0.45f, 1.0f};
inline constexpr Color RarityBlue{0.28f, 0.60f, 0.98f, 1.0f};
inline constexpr Color RarityMagenta{0.92f, 0.30f, 0.88f, 1.0f};

// The choices of the bulk-amount selectors, in the order they are offered.
inline constexpr std::array<std::string_view, 5> V22BulkOptions{"x1", "x10", "x100", "x1000", "MAX"};
// What a slot reel shows while it spins.
inline constexpr std::array<std::string_view, 8> SlotVisualSymbols{"✦", "◆", "◈", "✚", "◇", "♜", "★", "✧"};

// The class that marks a button already given its pointer feedback.
inline constexpr std::string_view kJuiceBoundClass = "v19-lobby-button-juice-bound";
// The class of the selected tab of a row of tabs: it cannot be pressed, yet stays lit rather than faded as
// other disabled kit buttons are by the lobby's sheet.
inline constexpr std::string_view kSelectedTabClass = "lobby-tab-selected";

// A whole number as the pages print it.
inline std::string Num(std::int64_t value) { return std::to_string(value); }
// "3 / 10": heroes owned of those the roster shows; heroes the roster lacks still count in the total.
std::string CollectionCount(std::size_t owned, std::size_t roster);

// Small sizes read larger on a phone: below 13 they grow by 3, up to 18 by 2, from 19 on they stay.
float LabelFontSize(int size);

std::unique_ptr<Engine::Label> CreateLabel(std::string text, int size, Color color, bool bold);
// Lets the label break its lines at its box's width; answers the label.
Engine::Label& Wrapping(Engine::Label& label);
void SetRound(Engine::Element& element, float radius);
void SetBorder(Engine::Element& element, Color color, float width);
std::unique_ptr<Engine::Element> CreatePanel();
std::unique_ptr<Engine::Element> CreateInset();
std::unique_ptr<Engine::Element> CreateWideInfoCard();
std::unique_ptr<Engine::Element> CreateListRow();
std::unique_ptr<Engine::Element> CreateEmptyState(std::string title, std::string description);
std::unique_ptr<Engine::Element> CreateStatRow(std::string title, std::string value);
std::unique_ptr<Engine::Element> CreateMetricCard(std::string title, std::string value, Color valueColor);

struct StatLine {
    const char* title;
    std::string value;
};
// A heading in its colour over one stat row a line, added to the card.
void AddStatLines(Engine::Element& card, const char* heading, Color headingColor,
                  std::initializer_list<StatLine> lines);
// An empty sprite path leaves the frame empty.
std::unique_ptr<Engine::Image> CreateItemIcon(std::string sprite, float size);

// The least height a kit button is given, for a finger.
inline constexpr float kMinButtonHeight = 42.0f;

// Width 0 leaves the width to layout; fonts below 13 and heights below kMinButtonHeight are raised to
// those.
void StyleButton(Engine::Button& button, Color background, Color text, int fontSize, float width,
                 float height);
std::unique_ptr<Engine::Button> CreateCompactButton(std::string text, Color background,
                                                    std::function<void()> action);
// Styled once with these colours, which its pointer feedback then returns to; no bottom margin.
std::unique_ptr<Engine::Button> CreateStyledButton(std::string text, Color background, Color textColor,
                                                   int fontSize, float width, float height,
                                                   std::function<void()> action);
std::unique_ptr<Engine::Button> CreateActionButton(const std::string& title, const std::string& subtitle,
                                                   Color background, std::function<void()> action);
// Hover, press and release feedback, given once per button: a later restyle changes the colours shown
// but not the ones the feedback goes back to.
void ApplyV19ButtonJuice(Engine::Button* button, Color background, Color text);

Color GetRarityColor(RPG::CharacterRarity rarity);
Color GetItemRarityColor(RPG::ItemRarity rarity);

// The amount a bulk selector asks for, given the most the player can afford or holds: "MAX" is all of
// it, "x10" ten, and an amount above the maximum is refused (0) rather than lowered.
std::int32_t RequestedBulkV22(std::optional<std::string_view> selection, std::int32_t maximum);

}  // namespace Velmo::UI::LobbyKit
