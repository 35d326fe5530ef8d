#pragma once

// The pictures of the live catalogue, served from one folder. A request's path is decoded once by the HTTP
// server; what remains must be plain relative segments of letters, digits, ".", "_" and "-" ("heroes/x.png"),
// must lead to a regular file that is still inside the folder once symbolic links are followed, and must be
// a PNG or JPEG of at most 2 MiB. Anything else is not found.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Velmo::Server {

inline constexpr std::string_view kMediaPrefix = "/live-media/";
inline constexpr std::size_t kMaxMediaBytes = std::size_t{2} * 1024 * 1024;

// Whether a path below the media folder is written as the rules allow, before any file is looked at.
bool IsPlainMediaPath(std::string_view relative);
// The file the relative path names, or nothing when it breaks a rule or does not exist.
std::optional<std::filesystem::path> ResolveMediaFile(const std::filesystem::path& folder,
                                                      std::string_view relative);
// "image/png" or "image/jpeg" when the bytes begin as such a file does; empty otherwise.
std::string_view ImageContentType(std::string_view bytes);

}  // namespace Velmo::Server
