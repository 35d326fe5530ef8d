#pragma once

// The lobby's fixed screen outside its pages: the player's header, the active hero's panel, the lines
// about the last run and the hero collection, the dice buttons, the start and quick-market buttons and
// the missions dock badge. Every pass rewrites all of it from the player state; nothing is kept.

#include <span>
#include <string>

#include "game/screens/lobby/lobby_elements.h"

namespace Velmo::Player {
class PlayerData;
}
namespace Velmo::Combat {
class RiftCombatManager;
}

namespace Velmo::UI {

class CharacterClassData;

struct LobbyHeaderInput {
    Player::PlayerData* player = nullptr;
    const Combat::RiftCombatManager* combatManager = nullptr;
    bool hasShopCatalog = false;
    const CharacterClassData* activeHero = nullptr;
    std::span<const CharacterClassData* const> roster;
    std::size_t ownedHeroCount = 0;
};

// "Nv. 12  •  III", or "Nv. —" without a player.
std::string LevelHeaderText(const Player::PlayerData* player);
std::string ActiveStatsText(const Player::PlayerData& player);
std::string RunSummaryText(const Player::PlayerData& player);

// One header pass; does nothing without a player.
void RefreshLobbyHeader(const LobbyElements& elements, const LobbyHeaderInput& input);

}  // namespace Velmo::UI
