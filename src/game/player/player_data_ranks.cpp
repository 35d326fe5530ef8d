// The player's rank by level, from the designers' ranks when the scene sets them, else the built-in table.

#include "game/player/player_data.h"

namespace Velmo::Player {

RPG::PlayerRankTier PlayerData::GetCurrentPlayerRank() const { return GetPlayerRankForLevel(playerLevel_); }

RPG::PlayerRankTier PlayerData::GetPlayerRankForLevel(std::int32_t level) const {
    return rankDefinition_ != nullptr ? rankDefinition_->GetTierForLevel(level)
                                      : RPG::PlayerRankDefinition::GetFallbackTierForLevel(level);
}

}  // namespace Velmo::Player
