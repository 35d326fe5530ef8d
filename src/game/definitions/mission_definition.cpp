/*
 * Gives the normalised reading of a mission's raw fields: ids and names are cleaned on every call
 * and returned as new strings, while the record itself stays untouched. Matching, wording and the
 * add-or-keep-highest choice build on these getters and on the objective type's free functions.
 */
#include "game/definitions/mission_definition.h"

#include "engine/core/text.h"
#include "game/definitions/definition_text.h"

namespace Velmo::RPG {

std::string MissionDefinition::MissionId() const { return NormalizedId(missionId); }

std::string MissionDefinition::DisplayName() const { return TrimmedOr(displayName, "MISSÃO"); }

std::string MissionDefinition::TargetId() const { return targetId.Id(); }

std::vector<std::string> MissionDefinition::Prerequisites() const {
    std::vector<std::string> ids;
    ids.reserve(prerequisites.size());
    for (const std::string& id : prerequisites) {
        if (std::string normalized = NormalizedId(id); !normalized.empty())
            ids.push_back(std::move(normalized));
    }
    return ids;
}

bool MissionDefinition::IsConfigured() const {
    // The display name always reads as something because of its fallback.
    return !Engine::IsBlank(missionId) && objectiveType != MissionObjectiveType::None;
}

// The RPG:: qualifier is needed: the bare name would find this member, which takes no argument.
bool MissionDefinition::UsesHighestValue() const { return RPG::UsesHighestValue(objectiveType); }

bool MissionDefinition::MatchesTarget(std::string_view eventTargetId) const {
    const std::string filter = TargetId();
    if (filter.empty()) return true;
    // An event with a blank target never matches here, because the filter is known to be
    // non-empty.
    return Engine::EqualsIgnoreCase(NormalizedId(eventTargetId), filter);
}

std::string MissionDefinition::GetObjectiveDisplayText() const {
    return ObjectiveDisplayText(objectiveType, RequiredAmount());
}

}  // namespace Velmo::RPG
