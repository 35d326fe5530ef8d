#pragma once

// Torment tiers ("Suplício"): the optional hardship a player picks for a rift, from tier I (none) to C.
// Each tier above the first doubles the enemies' might and more than doubles their rewards, and opens at a
// player level ten times its number. These are fixed rules with no content behind them; the tier-scaled
// numbers work in double precision and are taken back to int32 with a cap, so that tier C cannot overflow.

#include <cstdint>
#include <string>

#include "engine/core/number_format.h"

namespace Velmo::Rifts {

struct RiftTormentConfig {
    static constexpr std::int32_t MaxTorment = 100;
    // Ceiling of a tier-scaled enemy damage value.
    static constexpr std::int32_t MaxEnemyStat = 1000000000;
    // Ceiling of a tier-scaled per-enemy experience or gold reward.
    static constexpr std::int32_t MaxBaseReward = 100000;

    // Held to 1..100.
    static std::int32_t ClampTier(std::int32_t tier);
    // 1 below tier 2, else ten times the tier (tiers above 100 count as 100).
    static std::int32_t RequiredPlayerLevel(std::int32_t tier);
    // The highest tier the level opens: 1 below level 20, else level / 10 up to 100.
    static std::int32_t MaxUnlockedTier(std::int32_t playerLevel);
    // 2^(tier - 1) from tier 2 on, else 1.
    static double DifficultyMultiplier(std::int32_t tier);
    // 2^tier from tier 2 on, else 1: tier II already pays four times as much.
    static double RewardMultiplier(std::int32_t tier);
    // value x multiplier, rounded half away from zero and held to 1..cap; 0 for a value of 0 or less and for
    // a multiplier of 0 or less or NaN.
    static std::int32_t ScaleToSafeInt(std::int32_t value, double multiplier, std::int32_t cap);
    // The Roman numeral of the number held to 1..100.
    static std::string Roman(std::int32_t number);
    // "x1" for an exponent of 0 or less, "x2^31" and so on above 30, else "x" and 2^exponent with the
    // culture's thousands separators ("x1,024", "x1.024").
    static std::string DisplayPowerOfTwo(
        std::int32_t exponent, const Engine::NumberCulture& culture = Engine::NumberCulture::Device());
};

}  // namespace Velmo::Rifts
