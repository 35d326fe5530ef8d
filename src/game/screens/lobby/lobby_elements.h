#pragma once

// The lobby layout document's contract: the elements the lobby looks up by name, each of the kind it
// needs. An element of another kind counts as missing; a required one missing leaves the lobby unbound.
// References are weak, so a document that goes away reads as elements gone rather than dangling.

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_element.h"

namespace Velmo::UI {

struct LobbyElements {
    template <typename T>
    using Ref = Engine::Weak<T>;

    Ref<Engine::Element> screen, heroGlow;
    Ref<Engine::Image> heroPortrait;
    Ref<Engine::Label> heroFallback;
    Ref<Engine::Label> playerName, level, xp, battlePoints, battlePass, gold, health, d20, d4;
    Ref<Engine::Label> activeName, activeTitle, activeStats, activeDescription, runSummary, collectionSummary;
    Ref<Engine::Element> modalLayer, modalWindow;
    Ref<Engine::Label> modalTitle, modalSubtitle;
    Ref<Engine::ScrollView> modalScroll;
    Ref<Engine::Button> modalClose;
    Ref<Engine::Element> revealLayer;
    Ref<Engine::Label> revealKicker, revealTitle, revealSubtitle, revealFallback, revealRarity,
        revealDescription;
    Ref<Engine::Image> revealImage;
    Ref<Engine::Button> revealContinue;
    Ref<Engine::Button> characters, inventory, market, battlePassButton, missions, slots, gacha, profile;
    Ref<Engine::Button> startRift, riftSettings;
    Ref<Engine::Label> riftSelectedSummary, riftSelectedOmens;
    Ref<Engine::Button> quickMarket, buyD4, convertD4, sacrificeD20;
    Ref<Engine::Element> feedbackToast;
    Ref<Engine::Label> feedbackLabel;

    // Looks every element up below root; answers the names of the required ones not found.
    std::vector<std::string> Bind(Engine::Element& root);
    void Clear() { *this = LobbyElements{}; }
};

}  // namespace Velmo::UI
