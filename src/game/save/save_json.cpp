/*
 * Both directions are thin calls into the engine; a failed read comes back inside the Result.
 */
#include "game/save/save_json.h"

#include "engine/core/json.h"

namespace Velmo::Save {

std::string WriteSaveJson(const PlayerSaveData& save) { return Engine::ToJson(save); }

Engine::Result<PlayerSaveData> ReadSaveJson(std::string_view text) {
    return Engine::FromJson<PlayerSaveData>(text);
}

}  // namespace Velmo::Save
