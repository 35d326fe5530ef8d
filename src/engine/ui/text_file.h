#pragma once

// Reads the toolkit's content files (sheets, documents) whole.

#include <filesystem>
#include <string>

#include "engine/core/result.h"

namespace Velmo::Engine {

Result<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace Velmo::Engine
