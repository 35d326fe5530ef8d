#pragma once

// One skill of the transcendence catalogue, bought level by level with transcendence points. The values are
// fixed when the skill is made. What a level does in play is computed by the player state from the level;
// BonusPerLevel and Unit only word it for the lobby ("level x bonus unit").

#include <cstdint>
#include <string>

namespace Velmo::RPG {

class TranscendenceSkill {
public:
    TranscendenceSkill(std::string id, std::string category, std::string name, std::string description,
                       std::int32_t bonusPerLevel, std::string unit, std::int32_t maxLevel,
                       std::int32_t baseCost, bool progressiveCost);

    // The lower-case key under which levels are saved and looked up.
    const std::string& Id() const { return id_; }
    // The group heading in the lobby.
    const std::string& Category() const { return category_; }
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    std::int32_t BonusPerLevel() const { return bonusPerLevel_; }
    const std::string& Unit() const { return unit_; }
    std::int32_t MaxLevel() const { return maxLevel_; }
    std::int32_t BaseCost() const { return baseCost_; }
    bool ProgressiveCost() const { return progressiveCost_; }

    // Points for the level after currentLevel: 0 below level 0 and at the maximum; BaseCost x (2 x level + 1)
    // when progressive (so level L costs L squared in all with a base of 1), held at 2147483647; else
    // BaseCost.
    std::int32_t GetNextCost(std::int32_t currentLevel) const;

private:
    std::string id_;
    std::string category_;
    std::string name_;
    std::string description_;
    std::int32_t bonusPerLevel_;
    std::string unit_;
    std::int32_t maxLevel_;
    std::int32_t baseCost_;
    bool progressiveCost_;
};

}  // namespace Velmo::RPG
