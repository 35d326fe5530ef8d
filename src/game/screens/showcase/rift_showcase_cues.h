#pragma once

// Which cue the showcase raises for what changed in the run between two observations. One cue at most: the
// first rule that applies wins and the others' changes are spent with it, since the snapshot is taken again
// after every observation.

#include <cstdint>
#include <optional>
#include <string>

#include "game/definitions/rift_showcase_definition.h"

namespace Velmo::RiftAAA {

// The run's counters as one observation saw them.
struct ShowcaseRunSnapshot {
    std::int32_t kills = 0;
    std::int32_t crits = 0;
    std::int64_t damageDealt = 0;
    std::int32_t dodges = 0;
    std::int32_t counters = 0;
    std::int32_t barriers = 0;
    std::int32_t power = 0;
    bool boss = false;
    bool overdrive = false;
    std::string enemyName;
};

enum class ShowcaseStinger : std::uint8_t { None, Finish, Critical };

struct ShowcaseCueRequest {
    RiftCue cue = RiftCue::Entrance;
    float length = 0.0f;
    bool important = false;
    // Only common cues roll for a voice; important ones always speak when they have a voice.
    float voiceChance = 0.0f;
    ShowcaseStinger stinger = ShowcaseStinger::None;
};

// Cue lengths are multiples of the definition's cut duration. `jumpActive`: the run is fast-forwarding.
std::optional<ShowcaseCueRequest> ObserveCue(const RiftShowcaseDefinition& definition,
                                             const ShowcaseRunSnapshot& before,
                                             const ShowcaseRunSnapshot& now, bool jumpActive);

}  // namespace Velmo::RiftAAA
