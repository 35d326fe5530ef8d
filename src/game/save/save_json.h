#pragma once

// The save document as JSON text: one object, the keys in declared order, 64-bit counts written exactly.
// The JSON machinery for all 119 fields is compiled here once rather than in every file that reads or
// writes a save.

#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "game/save/player_save_data.h"

namespace Velmo::Save {

// Compact JSON of the document as it is; nothing is stamped or normalised.
std::string WriteSaveJson(const PlayerSaveData& save);

// A document from JSON: absent keys keep the defaults and unknown keys are skipped, so documents of older
// and newer releases read. Fails, naming the place, when the text is no JSON object or a value has the
// wrong type or range. The result is not normalised.
Engine::Result<PlayerSaveData> ReadSaveJson(std::string_view text);

}  // namespace Velmo::Save
