#pragma once

// Prepared saves for the driver's scripts: an account made by playing (signed up and its first hero
// picked), then its stored save on the local server changed by an overlay, a JSON object whose keys
// replace the save's (objects are merged key by key, anything else replaced whole). The overlaid save
// is stored as the next version, as another device's upload would be, so the account's next sign-in takes
// it from the server.

#include <filesystem>
#include <string_view>

#include "engine/core/result.h"

namespace Velmo::App {

// `dataDirectory` is the game's data folder, whose embedded server keeps its database in "server".
Engine::Status OverlayStoredSave(const std::filesystem::path& dataDirectory, std::string_view username,
                                 std::string_view overlayJson);

// Other travellers on the same server, for the rankings: `count` accounts named "viajante_01" onwards,
// the first at `firstLevel` and each next one level lower, each with a stored save that holds its level.
// Nobody can sign in as them.
Engine::Status AddRankedTravellers(const std::filesystem::path& dataDirectory, int count, int firstLevel);

}  // namespace Velmo::App
