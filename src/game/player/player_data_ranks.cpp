// The player's rank: a title earned by player level, from the designers' ranks or the built-in table.

#include "game/player/player_data.h"

namespace Velmo::Player {

RPG::PlayerRankTier PlayerData::GetCurrentPlayerRank() const { return GetPlayerRankForLevel(PlayerLevel()); }

RPG::PlayerRankTier PlayerData::GetPlayerRankForLevel(std::int32_t level) const {
    return RPG::GetPlayerRankForLevel(RankDefinition(), level);
}

std::int32_t PlayerData::GetNextPlayerRankLevel() const {
    return RPG::GetNextPlayerRankLevel(RankDefinition(), PlayerLevel());
}

}  // namespace Velmo::Player
