/*
 * Tests candidate folders for a definitions folder inside them, without throwing when one is
 * missing or cannot be examined.
 */
#include "app/content/content_folder.h"

#include <system_error>

namespace Velmo::App {

namespace fs = std::filesystem;

namespace {

bool HoldsDefinitions(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "definitions", error);
}

}  // namespace

Engine::Result<fs::path> FindContentFolder(const std::optional<fs::path>& given,
                                           const std::vector<fs::path>& startingPoints) {
    if (given) {
        // A folder that was given is final: when it does not fit, the search below is not tried.
        if (!HoldsDefinitions(*given))
            return Engine::Fail("the content folder given has no definitions folder");
        return *given;
    }
    for (const fs::path& start : startingPoints) {
        if (start.empty()) continue;
        std::error_code error;
        fs::path at = fs::weakly_canonical(fs::absolute(start, error), error);
        if (error) continue;
        // From /a/b this tries /a/b/content, /a/content and /content, then stops, because the root
        // is its own parent.
        while (true) {
            if (HoldsDefinitions(at / "content")) return at / "content";
            if (at == at.parent_path()) break;
            at = at.parent_path();
        }
    }
    return Engine::Fail("no content folder with definitions was found; name one with --content");
}

fs::path ExecutablePath() {
    std::error_code error;
    fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : path;
}

}  // namespace Velmo::App
