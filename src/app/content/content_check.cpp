/*
 * Runs the loader over the content folder, then the server's own check and a check of live
 * effects, and turns what they found into text and an exit code. Nothing stops at the first
 * problem: loader issues are printed first, server problems after them, and one total over both
 * decides the result.
 */
#include "app/content/content_check.h"

#include <fmt/format.h>

#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "game/definitions/rpg_effect.h"
#include "server/live_records.h"
#include "server/server_content.h"

namespace Velmo::App {

namespace {

// The server holds item effects by name without knowing the game's list; a name the game does not know
// would make the client drop the whole snapshot.
std::vector<std::string> CheckLiveEffects(const std::filesystem::path& contentRoot) {
    std::vector<std::string> problems;
    auto text = Engine::FileSystem::Real().ReadFile(contentRoot / "server/live.json");
    if (!text) return problems;  // reported by the server's own check
    auto live = Engine::FromJson<Server::LiveFile>(*text);
    if (!live) return problems;
    for (std::size_t index = 0; index < live->entries.size(); ++index) {
        const auto& effects = live->entries[index].document.effects;
        for (std::size_t at = 0; at < effects.size(); ++at) {
            // Writing the effect out and reading it back as the game's type asks the game's own
            // reader whether it knows the name. Positions count from zero, so the second effect of
            // the first entry is shown as entries[0].document.effects[1].
            if (!Engine::FromJson<RPG::RPGEffect>(Engine::ToJson(effects[at]))) {
                problems.push_back(
                    fmt::format("server/live.json: $.entries[{}].document.effects[{}].effectType: "
                                "is no effect the game knows",
                                index, at));
            }
        }
    }
    return problems;
}

}  // namespace

int CheckContent(const std::filesystem::path& contentRoot, std::FILE* out, std::FILE* errors) {
    const ContentLoad load = LoadContent(contentRoot, GameDefinitionKinds());
    for (const ContentIssue& issue : load.issues) fmt::print(errors, "{}\n", issue.Describe());
    std::vector<std::string> serverProblems = Server::CheckServerContent(contentRoot);
    for (std::string& problem : CheckLiveEffects(contentRoot)) serverProblems.push_back(std::move(problem));
    for (const std::string& problem : serverProblems) fmt::print(errors, "{}\n", problem);
    // Two loader issues and one server problem print "content: 3 problems" and return 1.
    const std::size_t problems = load.issues.size() + serverProblems.size();
    if (problems > 0) {
        fmt::print(errors, "content: {} problem{}\n", problems, problems == 1 ? "" : "s");
        return 1;
    }
    std::string kinds;
    // The counts come from a map, so kinds are listed by name, and a declared kind without files
    // still appears with 0.
    for (const auto& [kind, count] : load.database.CountsByKind()) {
        kinds += fmt::format("{}{}: {}", kinds.empty() ? "" : ", ", kind, count);
    }
    fmt::print(out, "content: {} definitions load clean ({}), and the server's files\n",
               load.database.Count(), kinds);
    return 0;
}

}  // namespace Velmo::App
