#pragma once

// The elements of the hero-selection document the screen fills, looked up once at binding.

#include "engine/ui/element.h"
#include "engine/ui/text_element.h"
#include "game/screens/hero_select/character_select_screen.h"

namespace Velmo::UI {

struct CharacterSelectScreen::View {
    Engine::Element* infoPanel = nullptr;
    Engine::Element* emptyState = nullptr;
    Engine::Element* infoContent = nullptr;
    Engine::Element* dodgeFill = nullptr;
    Engine::Element* counterFill = nullptr;
    Engine::Label* className = nullptr;
    Engine::Label* rarity = nullptr;      // optional
    Engine::Label* shortTitle = nullptr;  // optional
    Engine::Label* description = nullptr;
    Engine::Label* dodgeValue = nullptr;
    Engine::Label* counterValue = nullptr;
    Engine::Label* selectionState = nullptr;  // optional
    Engine::Button* confirm = nullptr;

    // Null when a required element is missing.
    static std::unique_ptr<View> Find(Engine::Element& root);
};

}  // namespace Velmo::UI
