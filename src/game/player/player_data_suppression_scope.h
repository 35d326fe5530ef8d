#pragma once

// Keeps what a reward pays from counting towards a mission for as long as it lives, so that a grant that
// returns early still lifts the suppression. Private to the player library.

#include "game/player/player_data.h"

namespace Velmo::Player {

class SuppressionScope {
public:
    // An inactive scope suppresses nothing, for callers whose caller decides.
    explicit SuppressionScope(PlayerData& player, bool active = true) : player_(active ? &player : nullptr) {
        if (player_ != nullptr) player_->PushMissionTrackingSuppression();
    }
    ~SuppressionScope() {
        if (player_ != nullptr) player_->PopMissionTrackingSuppression();
    }
    SuppressionScope(const SuppressionScope&) = delete;
    SuppressionScope& operator=(const SuppressionScope&) = delete;

private:
    PlayerData* player_;
};

}  // namespace Velmo::Player
