#pragma once

// The content a monkey's run plays: a copy of the game's, whose session settings take the shortest
// time-out they allow, since a delayed reply is waited for in real time.

#include <filesystem>

#include "engine/core/result.h"

namespace Velmo::Monkey {

Engine::Status CopyContentForMonkey(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace Velmo::Monkey
