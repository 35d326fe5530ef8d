#pragma once

// What the roster and the summon page both build with; only the two halves of HeroPages include it.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "game/definitions/character_class_data.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI::HeroPagesShared {

inline bool InOwned(const std::vector<std::string>& owned, std::string_view id) {
    return std::any_of(owned.begin(), owned.end(),
                       [id](const std::string& each) { return Engine::EqualsIgnoreCase(each, id); });
}

// The small picture prefers the icon, the large one the portrait; either falls back to the other.
inline const std::string& Picture(const CharacterClassData& hero) {
    return hero.Icon().Empty() ? hero.LobbyPortrait().Text() : hero.Icon().Text();
}

// Styled once, so the pointer's feedback goes back to these colours and not to a compact button's.
inline Engine::Button& AddButton(Engine::Element& parent, std::string text, Engine::Color background,
                                 Engine::Color textColor, int fontSize, float width, float height,
                                 std::function<void()> action) {
    auto& button = parent.Add(LobbyKit::CreateStyledButton(std::move(text), background, textColor, fontSize,
                                                           width, height, std::move(action)));
    button.MarginBottom(6.0f);
    return button;
}

}  // namespace Velmo::UI::HeroPagesShared
