/*
 * Tests a power level against a window that includes both ends, and reports windows that are out
 * of range or can hold no level.
 */
#include "game/definitions/power_level_window.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Velmo::RPG {

bool WithinPowerLevels(std::int32_t powerLevel, std::int32_t minPowerLevel, std::int32_t maxPowerLevel) {
    if (powerLevel < std::max(1, minPowerLevel)) return false;
    return maxPowerLevel <= 0 || maxPowerLevel >= powerLevel;
}

void CheckPowerLevelWindow(std::int32_t minPowerLevel, std::int32_t maxPowerLevel,
                           const DefinitionIssues::Place& where, const char* what, DefinitionIssues& issues) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    const bool minInRange = issues.InRange(where.At("minPowerLevel"), minPowerLevel, 1, kMax);
    // The minimum was checked beforehand so that short-circuiting cannot drop its message. A
    // maximum of 0 has no end and is exempt from the comparison.
    if (issues.InRange(where.At("maxPowerLevel"), maxPowerLevel, 0, kMax) && minInRange &&
        maxPowerLevel > 0 && maxPowerLevel < minPowerLevel) {
        issues.Add(where.At("maxPowerLevel"),
                   "below the minimum power level, so " + std::string(what) + " never appears");
    }
}

}  // namespace Velmo::RPG
