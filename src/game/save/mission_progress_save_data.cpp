#include "game/save/mission_progress_save_data.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Velmo::Save {

void MissionProgressSaveData::EnsureDefaults() {
    missionId = Engine::ToLowerInvariant(Engine::Trim(missionId));
    progress = std::max(progress, 0);
    if (claimed) completed = true;
}

MissionProgressSaveData MissionProgressSaveData::Clone() {
    EnsureDefaults();
    return *this;
}

}  // namespace Velmo::Save
