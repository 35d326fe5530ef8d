/*
 * Keeps a skill's fixed values and prices the next level from the level passed in; the bought
 * level itself is not stored here.
 */
#include "game/definitions/transcendence_skill.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Velmo::RPG {

TranscendenceSkill::TranscendenceSkill(std::string id, std::string category, std::string name,
                                       std::string description, std::int32_t bonusPerLevel, std::string unit,
                                       std::int32_t maxLevel, std::int32_t baseCost, bool progressiveCost)
    : id_(std::move(id)),
      category_(std::move(category)),
      name_(std::move(name)),
      description_(std::move(description)),
      bonusPerLevel_(bonusPerLevel),
      unit_(std::move(unit)),
      maxLevel_(maxLevel),
      baseCost_(baseCost),
      progressiveCost_(progressiveCost) {}

std::int32_t TranscendenceSkill::GetNextCost(std::int32_t currentLevel) const {
    if (currentLevel < 0 || currentLevel >= maxLevel_) return 0;
    if (!progressiveCost_) return baseCost_;
    // Widened to 64 bits before multiplying, so a large product can be capped below instead of
    // overflowing. With a base of 10, level 2 pays 10 x 5 = 50 for level 3.
    const std::int64_t cost = std::int64_t{baseCost_} * (2 * std::int64_t{currentLevel} + 1);
    return static_cast<std::int32_t>(std::min<std::int64_t>(cost, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Velmo::RPG
