#pragma once

// The outcome of one spin: the entry won (a copy, so a result outlives edits of the pool) and whether the
// pity rule forced it.

#include <optional>
#include <string>

#include "game/definitions/slot_reward_entry.h"

namespace Velmo::RPG {

struct SlotSpinResult {
    std::optional<SlotRewardEntry> entry;
    bool guaranteedByPity = false;

    const SlotRewardEntry* Entry() const { return entry ? &*entry : nullptr; }
    bool GuaranteedByPity() const { return guaranteedByPity; }
    // The reward's text with multiplier 1, or "Sem recompensa" without an entry.
    std::string DisplayText() const;
};

}  // namespace Velmo::RPG
