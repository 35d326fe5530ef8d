#pragma once

// Where the player's data lives: the given folder, else $XDG_DATA_HOME/orvandel, else
// ~/.local/share/orvandel. The folder is created if missing and made readable by its owner alone (0700),
// an existing one included.

#include <filesystem>
#include <optional>

#include "engine/core/result.h"

namespace Velmo::Engine {

Result<std::filesystem::path> DataDirectory(
    const std::optional<std::filesystem::path>& overrideDir = std::nullopt);

}  // namespace Velmo::Engine
