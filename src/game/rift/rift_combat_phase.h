#pragma once

// Where a rift run stands: waiting for a run, the player's turn, the player's attack being resolved, the
// enemy's turn, a floor just cleared, or a run that ended and is about to hand the screen back.

#include <cstdint>

namespace Velmo::Combat {

enum class RiftCombatPhase : std::int32_t {
    Inactive = 0,
    PlayerTurn = 1,
    ResolvingPlayerTurn = 2,
    EnemyTurn = 3,
    FloorCleared = 4,
    RunEnded = 5,
};

}  // namespace Velmo::Combat
