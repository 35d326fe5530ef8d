/*
 * Works out the tier rules as stateless arithmetic: player level to tier, tier to power-of-two
 * multipliers, scaled values back to capped integers, and numbers to display text.
 */
#include "game/definitions/rift_torment_config.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"

namespace Velmo::Rifts {

std::int32_t RiftTormentConfig::ClampTier(std::int32_t tier) { return Engine::Clamp(tier, 1, MaxTorment); }

std::int32_t RiftTormentConfig::RequiredPlayerLevel(std::int32_t tier) {
    if (tier < 2) return 1;
    // The tier is capped before multiplying, so a huge one cannot overflow; tier 2 needs level 20
    // and tier 100 level 1000.
    return 10 * std::min(tier, MaxTorment);
}

std::int32_t RiftTormentConfig::MaxUnlockedTier(std::int32_t playerLevel) {
    if (playerLevel < 20) return 1;
    // Integer division drops the remainder: level 39 opens tier 3.
    return std::min(playerLevel / 10, MaxTorment);
}

double RiftTormentConfig::DifficultyMultiplier(std::int32_t tier) {
    if (tier < 2) return 1.0;
    // ldexp builds the power of two directly; tier 5 gives 2^4, or 16.
    return std::ldexp(1.0, std::min(tier, MaxTorment) - 1);
}

double RiftTormentConfig::RewardMultiplier(std::int32_t tier) {
    if (tier < 2) return 1.0;
    return std::ldexp(1.0, std::min(tier, MaxTorment));
}

std::int32_t RiftTormentConfig::ScaleToSafeInt(std::int32_t value, double multiplier, std::int32_t cap) {
    if (value <= 0 || std::isnan(multiplier) || multiplier <= 0.0) return 0;
    const double product = static_cast<double>(value) * multiplier;
    if (std::isnan(product)) return 0;
    // Compared as doubles before any cast, because a product near 2^100 does not fit an int32.
    if (std::isinf(product) || product >= static_cast<double>(cap)) return cap;
    // Unlike the single-precision combat numbers, tier scaling rounds its doubles half away from zero.
    return std::max(1, Engine::SaturatingCast<std::int32_t>(std::round(product)));
}

std::string RiftTormentConfig::Roman(std::int32_t number) {
    static constexpr struct {
        std::int32_t value;
        const char* numeral;
    } kNumerals[] = {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"},
                     {9, "IX"},  {5, "V"},   {4, "IV"}, {1, "I"}};
    std::int32_t rest = ClampTier(number);
    std::string roman;
    // Descending values with the subtractive pairs included make the greedy walk correct: 94 takes
    // XC, then IV.
    for (const auto& pair : kNumerals) {
        for (; rest >= pair.value; rest -= pair.value) roman += pair.numeral;
    }
    return roman;
}

std::string RiftTormentConfig::DisplayPowerOfTwo(std::int32_t exponent,
                                                 const Engine::NumberCulture& culture) {
    if (exponent <= 0) return "x1";
    if (exponent > 30) return "x2^" + std::to_string(exponent);
    // Exponent 30 is the last one written out, as 1,073,741,824 with comma separators.
    return "x" + Engine::FormatNumber(std::int64_t{1} << exponent, "N0", culture);
}

}  // namespace Velmo::Rifts
