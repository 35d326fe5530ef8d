/*
 * Turns outside text into checked paths, finds the file a path names on disk, and keeps loaded
 * assets in one map ordered by kind and then by path. The header's templates pass assets in as
 * untyped pointers and cast them back to the type given by the same type_index, so the kind stored
 * must be the asset's real type.
 */
#include "engine/core/asset.h"

#include <algorithm>
#include <system_error>

#include "engine/core/text.h"

namespace Velmo::Engine {

Result<AssetPath> AssetPath::Parse(std::string_view text) {
    // The problem is worded as a predicate, so "/a.svg" gives "the asset path is absolute".
    if (const std::string_view problem = AssetPathProblem(text); !problem.empty()) {
        return Fail("the asset path " + std::string(problem));
    }
    if (!IsValidUtf8(text)) return Fail("the asset path is not valid UTF-8");
    return AssetPath(Checked{}, std::string(text));
}

std::string JsonTextCodec<AssetPath>::Read(std::string_view text, AssetPath& out) {
    if (text.empty()) {
        out = AssetPath();
        return {};
    }
    Result<AssetPath> path = AssetPath::Parse(text);
    // The returned string is the error, empty on success; on failure out keeps its old value.
    if (!path) return path.Error();
    out = std::move(path).Value();
    return {};
}

Result<std::filesystem::path> AssetCatalog::ResolveFile(const AssetPath& path) const {
    if (path.Empty()) return Fail("no asset path given");
    std::error_code error;
    // The root is made canonical as well, because a content folder reached through a link would
    // otherwise never match the canonical file path below.
    const std::filesystem::path root = std::filesystem::canonical(root_, error);
    if (error) return Fail("the content folder cannot be found: " + error.message());
    const std::filesystem::path file = std::filesystem::canonical(root / path.Text(), error);
    if (error) return Fail("the asset file cannot be found: " + error.message());
    // Compares whole path components, not characters: with the root /data/content, the file
    // /data/content2/a.svg stops at "content" and is refused.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end()) return Fail("the asset file lies outside the content folder");
    if (!std::filesystem::is_regular_file(file, error)) return Fail("the asset path names no regular file");
    return file;
}

void AssetCatalog::AddErased(std::type_index kind, const AssetPath& path, std::shared_ptr<const void> asset) {
    assets_.insert_or_assign({kind, path}, std::move(asset));
}

std::shared_ptr<const void> AssetCatalog::FindErased(std::type_index kind, const AssetPath& path) const {
    const auto found = assets_.find({kind, path});
    return found == assets_.end() ? nullptr : found->second;
}

std::vector<std::pair<AssetPath, std::shared_ptr<const void>>> AssetCatalog::AllErased(
    std::type_index kind) const {
    std::vector<std::pair<AssetPath, std::shared_ptr<const void>>> found;
    // The empty path sorts before all others, so the search lands on the first asset of the kind,
    // and the walk ends where the kind changes.
    for (auto at = assets_.lower_bound({kind, AssetPath()}); at != assets_.end() && at->first.first == kind;
         ++at) {
        found.emplace_back(at->first.second, at->second);
    }
    return found;
}

}  // namespace Velmo::Engine
