#pragma once

// The content check behind --check-content: loads everything, prints every problem on standard error and
// a one-line summary on standard output when there is none.

#include <cstdio>
#include <filesystem>

namespace Velmo::App {

// 0 when the content loads clean, 1 otherwise.
int CheckContent(const std::filesystem::path& contentRoot, std::FILE* out = stdout,
                 std::FILE* errors = stderr);

}  // namespace Velmo::App
