#pragma once

// The lobby's pages and the narrow view of the lobby a page unit is given: the player, the run, the
// heroes, the page host and the toast. A page is built from scratch each time it opens and keeps no
// element between builds; its actions reopen it through the view.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Velmo::Engine {
class Component;
class Element;
}  // namespace Velmo::Engine
namespace Velmo::Player {
class PlayerData;
}
namespace Velmo::Combat {
class RiftCombatManager;
}
namespace Velmo::Rifts {
struct RiftCatalog;
}
namespace Velmo::RPG {
struct SlotMachineDefinition;
}

namespace Velmo::UI {

class CharacterClassData;

enum class LobbyPage : std::int32_t {
    None = 0,
    Characters = 1,
    Inventory = 2,
    Market = 3,
    BattlePass = 4,
    Missions = 5,
    StoryMissions = 6,
    MissionBoard = 7,
    Slots = 8,
    Gacha = 9,
    Profile = 10,
    RiftResult = 11,
    Transcendence = 12,
    RiftSelection = 13,
};

class LobbyView {
public:
    virtual ~LobbyView() = default;

    // Each may be none.
    virtual Player::PlayerData* Player() const = 0;
    virtual Combat::RiftCombatManager* CombatManager() const = 0;
    virtual const Rifts::RiftCatalog* RiftCatalog() const = 0;
    // Every hero the lobby knows, in display order; entries may be null.
    virtual std::span<const CharacterClassData* const> Roster() const = 0;
    // The slot machine the lobby was given; may be none.
    virtual const RPG::SlotMachineDefinition* SlotMachine() const = 0;
    // The lobby component: a page's timed sequences run on it and its sounds come from its object.
    virtual Engine::Component& Host() = 0;
    virtual LobbyPage CurrentPage() const = 0;

    virtual void ResolveReferences() = 0;
    virtual void SyncActiveCharacterDefinition() = 0;
    virtual const CharacterClassData* ResolveActiveCharacter() = 0;
    // Ids compared ignoring case: the player's heroes, or the signed-in save's without a player state.
    virtual std::vector<std::string> GetOwnedCharacterIds() const = 0;

    virtual void OpenPage(LobbyPage page) = 0;
    virtual void ClosePage() = 0;
    virtual void ShowFeedback(std::string_view message, bool success) = 0;
    virtual void RefreshEverything() = 0;
    // Covers the page with a reward; its continue button opens the return page again.
    virtual void ShowSimpleRewardRevealV28(std::string_view title, std::string_view subtitle,
                                           std::string_view description, LobbyPage returnPage,
                                           Engine::Color accent) = 0;
    // Covers the page with a hero just won; closing it reopens returnPage.
    virtual void ShowCharacterRewardRevealV28(const CharacterClassData* character, std::string_view kicker,
                                              std::string_view subtitle, LobbyPage returnPage) = 0;

    // While a page is being built: its heading and the host its content goes into.
    virtual void SetPageHeading(std::string_view title, std::string_view subtitle) = 0;
    virtual Engine::Element& PageContent() = 0;
};

}  // namespace Velmo::UI
