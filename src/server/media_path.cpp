/*
 * Decides which picture a request path may name and what type its bytes have. ResolveMediaFile
 * first checks the text of the path without touching the disk, then follows links and checks where
 * the result lies, its kind and its size. ImageContentType works apart from that, on bytes already
 * read.
 */
#include "server/media_path.h"

#include <algorithm>

namespace Velmo::Server {

namespace {

constexpr std::size_t kMaxPathLength = 200;

bool IsMediaCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == '/';
}

// Looks at the last dot of the whole path and compares case exactly, so "x.PNG" and "a.png/b" are
// both refused.
bool HasImageExtension(std::string_view relative) {
    const std::size_t dot = relative.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = relative.substr(dot);
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// Whether `inner` is `outer` itself or below it; both are canonical.
bool IsInside(const std::filesystem::path& outer, const std::filesystem::path& inner) {
    // Compares whole path components, so "/srv/media2/x.png" is not inside "/srv/media", although
    // the text begins alike.
    auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end();
}

}  // namespace

bool IsPlainMediaPath(std::string_view relative) {
    if (relative.empty() || relative.size() > kMaxPathLength) return false;
    if (!std::all_of(relative.begin(), relative.end(), IsMediaCharacter)) return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing "/" is caught: "heroes/" (7 characters) gives
    // "heroes", then start 7 and an empty segment.
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view segment = relative.substr(start, end - start);
        // Empty segments cover a leading "/" (an absolute path) and "//".
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return HasImageExtension(relative);
}

std::optional<std::filesystem::path> ResolveMediaFile(const std::filesystem::path& folder,
                                                      std::string_view relative) {
    if (folder.empty() || !IsPlainMediaPath(relative)) return std::nullopt;
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    // canonical follows links and fails when the file does not exist, so the comparison with root
    // sees the real location.
    const std::filesystem::path file =
        std::filesystem::canonical(root / std::filesystem::path(relative), error);
    if (error || !IsInside(root, file) || file == root) return std::nullopt;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::is_regular_file(status)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxMediaBytes) return std::nullopt;
    return file;
}

// Goes by the leading bytes, so a PNG stored as "x.jpg" is still "image/png".
std::string_view ImageContentType(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
    if (bytes.starts_with("\xff\xd8\xff")) return "image/jpeg";
    return {};
}

}  // namespace Velmo::Server
