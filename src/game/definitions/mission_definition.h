#pragma once

// One mission as a designer writes it: what it counts (objective, amount and an optional target such as a
// hero id), which list it belongs to, how it sorts, and what it pays. Story missions may wait for others,
// named by id, and stay hidden until then. The player's progress lives in the player state; this record
// is shared and read-only, and its getters give the reading every rule uses.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"
#include "game/definitions/mission_category.h"
#include "game/definitions/mission_objective_type.h"
#include "game/definitions/reward_bundle.h"

namespace Velmo::RPG {

struct MissionDefinition {
    std::string missionId = "mission_new";
    std::string displayName = "Nova Missão";
    std::string description = "Descrição da missão.";
    Engine::AssetPath icon;
    MissionCategory category = MissionCategory::Daily;
    std::int32_t sortOrder = 0;
    MissionObjectiveType objectiveType = MissionObjectiveType::DefeatEnemies;
    std::int32_t requiredAmount = 1;
    // Optional filter: the hero whose actions count (every event that carries a target names the active
    // hero); empty accepts any target.
    DefinitionRef<UI::CharacterClassData> targetId;
    // Ids of the story missions that must be completed first.
    std::vector<std::string> prerequisites;
    bool hiddenUntilUnlocked = true;
    RewardBundle rewards;

    static constexpr auto Fields() {
        using M = MissionDefinition;
        return Engine::RecordFields(
            Engine::Field("missionId", &M::missionId), Engine::Field("displayName", &M::displayName),
            Engine::Field("description", &M::description), Engine::Field("icon", &M::icon),
            Engine::Field("category", &M::category), Engine::Field("sortOrder", &M::sortOrder),
            Engine::Field("objectiveType", &M::objectiveType),
            Engine::Field("requiredAmount", &M::requiredAmount), Engine::Field("targetId", &M::targetId),
            Engine::Field("prerequisites", &M::prerequisites),
            Engine::Field("hiddenUntilUnlocked", &M::hiddenUntilUnlocked),
            Engine::Field("rewards", &M::rewards));
    }

    // Trimmed and lower-cased; empty when blank.
    std::string MissionId() const;
    // Trimmed; "MISSÃO" when blank.
    std::string DisplayName() const;
    const std::string& Description() const { return description; }
    const Engine::AssetPath& Icon() const { return icon; }
    MissionCategory Category() const { return category; }
    std::int32_t SortOrder() const { return sortOrder < 0 ? 0 : sortOrder; }
    MissionObjectiveType ObjectiveType() const { return objectiveType; }
    std::int32_t RequiredAmount() const { return requiredAmount < 1 ? 1 : requiredAmount; }
    // Trimmed and lower-cased; empty when blank.
    std::string TargetId() const;
    // The prerequisite ids as normalised ids, blank ones left out.
    std::vector<std::string> Prerequisites() const;
    bool HiddenUntilUnlocked() const { return hiddenUntilUnlocked; }
    const RewardBundle& Rewards() const { return rewards; }

    // Has an id and an objective. Missions that are not configured are never offered, advanced or claimed.
    bool IsConfigured() const;
    // Progress keeps the highest value reported instead of adding up.
    bool UsesHighestValue() const;
    // True without a target filter; otherwise the event's target must equal it, ignoring case and blanks.
    bool MatchesTarget(std::string_view eventTargetId) const;
    // The card's sentence, such as "Derrote 10 inimigos".
    std::string GetObjectiveDisplayText() const;
};

}  // namespace Velmo::RPG
