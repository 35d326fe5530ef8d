/*
 * Trims the titles when they are read and leaves the stored fields as written; a tier with both
 * blank shows "SEM PATENTE" twice.
 */
#include "game/definitions/player_rank_tier.h"

#include "engine/core/text.h"
#include "game/definitions/definition_text.h"

namespace Velmo::RPG {

std::string PlayerRankTier::DisplayName() const { return TrimmedOr(displayName, "SEM PATENTE"); }

std::string PlayerRankTier::ShortName() const {
    if (Engine::IsBlank(shortName)) return DisplayName();
    return Engine::Trim(shortName);
}

}  // namespace Velmo::RPG
