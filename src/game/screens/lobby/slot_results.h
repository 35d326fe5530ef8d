#pragma once

// How the slot page reads a batch of spins: the symbol a reward shows on the reels, which spin of the
// batch the reels stop on (a jackpot above a forced soul essence above any other, the earliest of equals),
// and the one line that sums the batch up.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/definitions/meta_reward.h"
#include "game/definitions/slot_spin_result.h"

namespace Velmo::UI {

// The reel symbol of a reward; "✦" for no reward at all.
std::string_view GetSlotSymbolV17(const RPG::MetaReward* reward);
// 0 without an entry; else 1, plus 20 when forced by pity, 30 for soul essence and 100 for a jackpot.
std::int32_t GetSlotResultPriorityV17(const RPG::SlotSpinResult* result);
// The index of the featured spin, none for an empty batch.
std::optional<std::size_t> SelectFeaturedSlotResultV17(std::span<const RPG::SlotSpinResult> results);
// The batch in one line; `fallback` (or "Giro concluído." when it is none) for an empty batch.
std::string BuildSlotResultSummaryV17(std::span<const RPG::SlotSpinResult> results,
                                      std::optional<std::string_view> fallback);

}  // namespace Velmo::UI
