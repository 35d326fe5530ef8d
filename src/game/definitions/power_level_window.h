#pragma once

// The power levels at which an enemy template or a loot entry can turn up: from a first level (read as at
// least 1) to a last one, where a last level of 0 or less means no end.

#include <cstdint>

#include "game/definitions/definition_checks.h"

namespace Velmo::RPG {

bool WithinPowerLevels(std::int32_t powerLevel, std::int32_t minPowerLevel, std::int32_t maxPowerLevel);

// The first level from 1, the last from 0, and a last level no lower than the first, which no power level
// would fit. `what` names the thing that would never appear ("the enemy").
void CheckPowerLevelWindow(std::int32_t minPowerLevel, std::int32_t maxPowerLevel,
                           const DefinitionIssues::Place& where, const char* what, DefinitionIssues& issues);

}  // namespace Velmo::RPG
