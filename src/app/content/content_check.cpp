#include "app/content/content_check.h"

#include <fmt/format.h>

#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"

namespace Velmo::App {

int CheckContent(const std::filesystem::path& contentRoot, std::FILE* out, std::FILE* errors) {
    const ContentLoad load = LoadContent(contentRoot, GameDefinitionKinds());
    for (const ContentIssue& issue : load.issues) fmt::print(errors, "{}\n", issue.Describe());
    if (!load.Ok()) {
        fmt::print(errors, "content: {} problem{}\n", load.issues.size(), load.issues.size() == 1 ? "" : "s");
        return 1;
    }
    std::string kinds;
    for (const auto& [kind, count] : load.database.CountsByKind()) {
        kinds += fmt::format("{}{}: {}", kinds.empty() ? "" : ", ", kind, count);
    }
    fmt::print(out, "content: {} definitions load clean ({})\n", load.database.Count(), kinds);
    return 0;
}

}  // namespace Velmo::App
