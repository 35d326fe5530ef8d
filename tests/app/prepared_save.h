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

}  // namespace Velmo::App
