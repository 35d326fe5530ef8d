#pragma once

// The two pages that manage the player's heroes between runs: the roster ("PERSONAGENS"), a list beside a
// large presentation of one hero from which an owned hero is made active, and the summon page ("GACHA DE
// PERSONAGENS"), which spends soul essence to draw one hero not yet owned, weighted by rarity.
//
// Ownership, the active hero and the summon's spend and refund are the player's rules; these pages only
// call them and rebuild. The one thing kept between builds is which hero the presentation shows.

#include <string>
#include <vector>

#include "game/screens/lobby/lobby_page.h"

namespace Velmo::UI {

class HeroPages {
public:
    // Soul essence one summon takes; the player's rule spends the same amount.
    static constexpr int kSummonCost = 100;
    // Container width from which the roster list and the presentation sit side by side.
    static constexpr float kWideFrom = 1050.0f;

    explicit HeroPages(LobbyView& lobby) : lobby_(lobby) {}

    void BuildCharactersPage();
    void BuildGachaPage();

    // The hero the presentation shows: the one picked with "VER", else the active hero, else the first
    // owned hero, else the first of the roster. Remembers its id.
    const CharacterClassData* ResolveCharacterPreviewV28(const std::vector<std::string>& owned);
    void SelectActiveCharacter(const CharacterClassData* hero);
    void OnGachaSummon();

    const std::string& PreviewId() const { return selectedCharacterPreviewIdV28_; }

    // Side by side from kWideFrom on, stacked below it.
    static void ApplyCharactersLayout(Engine::Element& columns, float width);

    // How likely a hero is drawn, relative to the others in the pool; 0 for one the summon never gives.
    static float GetGachaWeight(const CharacterClassData* hero);
    // "98,04%" of weight within sum, "—" for an empty pool.
    static std::string ChanceText(float weight, float sum);

private:
    void AddRosterRow(Engine::Element& list, const CharacterClassData& hero,
                      const std::vector<std::string>& owned, const CharacterClassData* preview);
    void AddPresentation(Engine::Element& card, const CharacterClassData* preview,
                         const std::vector<std::string>& owned);
    bool IsActive(const CharacterClassData& hero) const;

    LobbyView& lobby_;
    std::string selectedCharacterPreviewIdV28_;
};

}  // namespace Velmo::UI
