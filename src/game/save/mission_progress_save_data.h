#pragma once

// Progress of one mission towards its target, and the rotation period it belongs to (empty for story
// missions).

#include <cstdint>
#include <string>

#include "engine/core/record_fields.h"

namespace Velmo::Save {

struct MissionProgressSaveData {
    std::string missionId;
    std::int32_t progress = 0;
    bool completed = false;
    bool claimed = false;
    std::string periodKey;

    // The id is trimmed and lower-cased, progress raised to at least 0, and a claimed mission is also
    // completed.
    void EnsureDefaults();
    // Normalises this entry first, then returns a copy of it.
    MissionProgressSaveData Clone();

    bool operator==(const MissionProgressSaveData&) const = default;

    static constexpr auto Fields() {
        using Engine::Field;
        using Self = MissionProgressSaveData;
        return Engine::RecordFields(Field("missionId", &Self::missionId), Field("progress", &Self::progress),
                                    Field("completed", &Self::completed), Field("claimed", &Self::claimed),
                                    Field("periodKey", &Self::periodKey));
    }
};

}  // namespace Velmo::Save
