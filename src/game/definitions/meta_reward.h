#pragma once

// A typed reward, as the battle pass, missions, the slot machine and the lobby hand them out: gold, an
// item, points, tickets, essences, fragments, experience of three kinds or a hero, with an amount and an
// optional name for the screens.

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/record_fields.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/item_data.h"

namespace Velmo::RPG {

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
    MetaRewardType rewardType = MetaRewardType::Item;
    // Used only by an item reward.
    DefinitionRef<ItemData> item;
    // The hero an hero reward delivers.
    DefinitionRef<UI::CharacterClassData> hero;
    std::int32_t amount = 1;
    // Replaces the default name on the screens when filled.
    std::string displayNameOverride;

    MetaRewardType RewardType() const { return rewardType; }
    // nullptr when none is set or it has been withdrawn.
    const ItemData* Item() const { return item.Get(); }
    const UI::CharacterClassData* Hero() const { return hero.Get(); }
    // At least 1.
    std::int32_t Amount() const;
    const std::string& DisplayNameOverride() const { return displayNameOverride; }
    bool IsSoulEssence() const { return rewardType == MetaRewardType::SoulEssence; }

    // Whether the reward gives something: never for None, for an item or hero reward only with an item or
    // hero of non-blank id at hand.
    bool IsConfigured() const;
    // The override when filled, else the type's own name (the item's or hero's name where there is one).
    std::string GetDisplayName() const;
    // The amount times the multiplier (each at least 1, at most 2147483647) with the name: "30 Ouro",
    // "Poção x2", a hero's name alone.
    std::string GetDisplayText(std::int32_t multiplier = 1) const;

    static constexpr auto Fields() {
        return Engine::RecordFields(
            Engine::Field("rewardType", &MetaReward::rewardType), Engine::Field("item", &MetaReward::item),
            Engine::Field("hero", &MetaReward::hero), Engine::Field("amount", &MetaReward::amount),
            Engine::Field("displayNameOverride", &MetaReward::displayNameOverride));
    }
};

// For the kinds that hold rewards: a positive amount, and an item or hero named by an item or hero reward.
void CheckMetaReward(const MetaReward& reward, DefinitionIssues& issues,
                     const DefinitionIssues::Place& where);

}  // namespace Velmo::RPG

template <>
struct Velmo::Engine::EnumNames<Velmo::RPG::MetaRewardType> {
    using E = Velmo::RPG::MetaRewardType;
    static constexpr EnumName<E> values[] = {
        {E::None, "None"},
        {E::Gold, "Gold"},
        {E::Item, "Item"},
        {E::BattlePoints, "BattlePoints"},
        {E::SlotTicket, "SlotTicket"},
        {E::SoulEssence, "SoulEssence"},
        {E::SkillFragment, "SkillFragment"},
        {E::PlayerExperience, "PlayerExperience"},
        {E::BattlePassExperience, "BattlePassExperience"},
        {E::MissionExperience, "MissionExperience"},
        {E::Hero, "Hero"},
    };
};
