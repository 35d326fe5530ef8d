#pragma once

// Shows a save document in test failures as its JSON, rather than as bytes.

#include <ostream>

#include "game/save/player_save_data.h"
#include "game/save/save_json.h"

namespace Velmo::Save {

inline void PrintTo(const PlayerSaveData& save, std::ostream* out) { *out << WriteSaveJson(save); }

}  // namespace Velmo::Save
