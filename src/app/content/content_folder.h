#pragma once

// Finds the game's content folder: the one given, or the first content/ holding definitions/ found by
// walking up from each starting point in turn (the executable's folder, then the working directory).

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/result.h"

namespace Velmo::App {

Engine::Result<std::filesystem::path> FindContentFolder(
    const std::optional<std::filesystem::path>& given,
    const std::vector<std::filesystem::path>& startingPoints);

// The running program's own file, or empty when the system does not say.
std::filesystem::path ExecutablePath();

}  // namespace Velmo::App
