/*
 * Defines a reward as a kind, an amount and an optional display name, with the field list and the
 * enum names that tie the record to its written form. Readers should go through Amount() rather
 * than the raw field, since only the accessor guarantees a positive number.
 */
#pragma once

// Stand-in for the typed reward record, with only what the mission, pass and slot definitions use. The
// reward records proper replace this file.

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/record_fields.h"

namespace Velmo::RPG {

// The numbers are explicit, so reordering the lines changes no value; a new kind also needs a row
// in the name table below and, for its own wording, a case in GetDisplayText.
enum class MetaRewardType : std::int32_t {
    None = 0,
    Gold = 1,
    Item = 2,
    BattlePoints = 3,
    SlotTicket = 4,
    SoulEssence = 5,
    SkillFragment = 6,
    PlayerExperience = 7,
    BattlePassExperience = 8,
    MissionExperience = 9,
    Hero = 10,
};

struct MetaReward {
    // A reward left at its defaults is an Item, for which IsConfigured() is false.
    MetaRewardType rewardType = MetaRewardType::Item;
    std::int32_t amount = 1;
    std::string displayNameOverride;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("rewardType", &MetaReward::rewardType),
                                    Engine::Field("amount", &MetaReward::amount),
                                    Engine::Field("displayNameOverride", &MetaReward::displayNameOverride));
    }

    MetaRewardType RewardType() const { return rewardType; }
    // Zero and negative amounts read as 1, while the field keeps what was written.
    std::int32_t Amount() const { return amount < 1 ? 1 : amount; }
    bool IsConfigured() const;
    std::string GetDisplayText(std::int32_t multiplier) const;
};

}  // namespace Velmo::RPG

template <>
struct Velmo::Engine::EnumNames<Velmo::RPG::MetaRewardType> {
    using T = Velmo::RPG::MetaRewardType;
    static constexpr EnumName<T> values[] = {
        {T::None, "None"},
        {T::Gold, "Gold"},
        {T::Item, "Item"},
        {T::BattlePoints, "BattlePoints"},
        {T::SlotTicket, "SlotTicket"},
        {T::SoulEssence, "SoulEssence"},
        {T::SkillFragment, "SkillFragment"},
        {T::PlayerExperience, "PlayerExperience"},
        {T::BattlePassExperience, "BattlePassExperience"},
        {T::MissionExperience, "MissionExperience"},
        {T::Hero, "Hero"},
    };
};
