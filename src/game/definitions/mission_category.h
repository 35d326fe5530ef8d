#pragma once

// The four kinds of mission: the story line, which never renews, and the three pools that renew with the
// UTC calendar. The value names of the rotating ones are part of each period's draw, so they never change.

#include <array>
#include <cstdint>

#include "engine/core/enum_names.h"

namespace Velmo::RPG {

enum class MissionCategory : std::int32_t { Story = 0, Daily = 1, Weekly = 2, MonthlyPass = 3 };

// Every walk over all categories takes them in this order.
inline constexpr std::array<MissionCategory, 4> kMissionCategories = {
    MissionCategory::Story, MissionCategory::Daily, MissionCategory::Weekly, MissionCategory::MonthlyPass};

}  // namespace Velmo::RPG

template <>
struct Velmo::Engine::EnumNames<Velmo::RPG::MissionCategory> {
    static constexpr EnumName<Velmo::RPG::MissionCategory> values[] = {
        {Velmo::RPG::MissionCategory::Story, "Story"},
        {Velmo::RPG::MissionCategory::Daily, "Daily"},
        {Velmo::RPG::MissionCategory::Weekly, "Weekly"},
        {Velmo::RPG::MissionCategory::MonthlyPass, "MonthlyPass"},
    };
};
