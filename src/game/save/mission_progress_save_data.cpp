/*
 * Repairs a mission entry in one direction only: a claimed mission becomes completed, but a
 * completed one is not marked claimed.
 */
#include "game/save/mission_progress_save_data.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/save/normalise_steps.h"

namespace Velmo::Save {

void MissionProgressSaveData::EnsureDefaults() {
    Normalise::NormalizeIdInPlace(missionId);
    progress = std::max(progress, 0);
    if (claimed) completed = true;
}

MissionProgressSaveData MissionProgressSaveData::Clone() {
    EnsureDefaults();
    return *this;
}

}  // namespace Velmo::Save
