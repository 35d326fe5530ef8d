#pragma once

// What the portal's choice and its selection page both reckon with; only the two halves of RiftPortal
// include it.

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/definitions/rift_torment_config.h"
#include "game/player/player_data.h"

namespace Velmo::UI::RiftPortalShared {

inline std::string Roman(std::int32_t tier) { return Rifts::RiftTormentConfig::Roman(tier); }

inline std::int32_t MaxTier(const Player::PlayerData& player) {
    return std::max(1, Rifts::RiftTormentConfig::MaxUnlockedTier(player.PlayerLevel()));
}

}  // namespace Velmo::UI::RiftPortalShared
