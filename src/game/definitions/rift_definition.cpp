/*
 * Reads a rift's fields with their fallbacks and limits, while the check looks at the values as
 * written, so it reports what the getters would quietly replace.
 */
#include "game/definitions/rift_definition.h"

#include <algorithm>
#include <limits>

#include "engine/core/numbers.h"
#include "engine/core/text.h"

namespace Velmo::Rifts {

std::string RiftDefinition::RiftId() const {
    if (Engine::IsBlank(riftId)) return Engine::ToLowerInvariant(assetName_);
    return RPG::NormalizeId(riftId);
}

// Returns a reference into the rift, so it must not outlive it; the title is not trimmed.
const std::string& RiftDefinition::DisplayName() const {
    return Engine::IsBlank(displayName) ? assetName_ : displayName;
}

std::int32_t RiftDefinition::RequiredPlayerLevel() const { return std::max(1, requiredPlayerLevel); }

float RiftDefinition::MusicVolume() const { return Engine::Clamp01(musicVolume); }

// Unlike RiftId(), this gives the id or asset name as written: a blank id on asset "Rift_A" gives
// "Rift_A" here and "rift_a" there.
const std::string& DefinitionIdOf(const RiftDefinition& rift) {
    return Engine::IsBlank(rift.riftId) ? rift.AssetName() : rift.riftId;
}

void CheckRiftDefinition(const RiftDefinition& rift, RPG::DefinitionIssues& issues) {
    const auto root = RPG::DefinitionIssues::Root();
    issues.NotBlank(root.At("displayName"), rift.displayName);
    issues.InRange(root.At("requiredPlayerLevel"), rift.requiredPlayerLevel, 1,
                   std::numeric_limits<std::int32_t>::max());
    issues.InRange(root.At("musicVolume"), rift.musicVolume, 0.0f, 1.0f);
    for (std::size_t i = 0; i < rift.enemies.size(); ++i) {
        // Tests only that an id is given, not that it leads to an enemy.
        if (rift.enemies[i].Id().empty()) issues.Add(root.At("enemies").Index(i), "an entry needs an enemy");
    }
}

}  // namespace Velmo::Rifts
