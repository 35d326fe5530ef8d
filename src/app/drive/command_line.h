#pragma once

// Splits one line of a driver script into words, quoted as a shell quotes them: blanks separate words;
// 'single quotes' keep everything up to the next one; "double quotes" keep everything but let a
// backslash escape ", \, $ and `; a backslash outside quotes keeps the next character as it is; a # at
// the start of a word starts a comment that runs to the end of the line. A quoted empty word ('' or "")
// is a word.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace Velmo::App {

// No words for a blank or comment line. Fails on an unclosed quote or a backslash ending the line.
Engine::Result<std::vector<std::string>> SplitCommandLine(std::string_view line);

}  // namespace Velmo::App
