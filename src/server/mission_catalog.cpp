/*
 * Loads the mission list from the content folder, checks it and looks missions up by id. Load
 * passes the text through ReadContent with CheckMissions as the rule set, and a single problem
 * drops the entire list. CheckMissions collects problems instead of stopping at the first, so one
 * load can log them together.
 */
#include "server/mission_catalog.h"

#include <algorithm>
#include <set>

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "server/content_problems.h"
#include "server/content_rules.h"
#include "server/reloading_file.h"

namespace Velmo::Server {

namespace {

// The message in CheckMissions spells out this list, and PeriodOfCategory gives "daily" and
// "weekly" their renewal, so a new category touches those places too.
constexpr std::string_view kCategories[] = {"story", "daily", "weekly", "season", "event", "special"};

}  // namespace

bool IsKnownMissionCategory(std::string_view category) {
    return std::find(std::begin(kCategories), std::end(kCategories), category) != std::end(kCategories);
}

std::vector<std::string> CheckMissions(const ServerMissionFile& file) {
    Problems problems;
    // Holds well-formed ids alone: a malformed one is reported for its form, not as a duplicate.
    // Of two missions with the same id, the later is reported.
    std::set<std::string, std::less<>> ids;
    for (std::size_t index = 0; index < file.missions.size(); ++index) {
        const ServerMission& mission = file.missions[index];
        const std::string place = Place("missions", index);
        if (!IsPlainId(mission.id)) {
            problems.Add(place + ".id", "must be letters a-z, digits, \"_\" or \"-\"");
        } else if (!ids.insert(mission.id).second) {
            problems.Add(place + ".id", "is used by an earlier mission");
        }
        problems.NotBlank(place + ".title", mission.title);
        if (!IsKnownMissionCategory(mission.category)) {
            problems.Add(place + ".category", "must be story, daily, weekly, season, event or special");
        }
        problems.NotBlank(place + ".metric", mission.metric);
        // A target left at its default of 0 fails here; if it passed, a counter at 0 would already
        // meet it.
        if (mission.target < 1) problems.Add(place + ".target", "must be at least 1");
        if (mission.revision < 1) problems.Add(place + ".revision", "must be at least 1");
        if (mission.rewards.empty()) problems.Add(place + ".rewards", "must hold at least one reward");
        problems.Rewards(place + ".rewards", mission.rewards);
    }
    return problems.Take();
}

MissionCatalog MissionCatalog::Load(const std::filesystem::path& contentDirectory) {
    if (contentDirectory.empty()) return {};
    const std::filesystem::path path = contentDirectory / kFile;
    auto& files = Engine::FileSystem::Real();
    // A missing file is logged as information, while one that exists but cannot be read is an
    // error.
    if (!files.Exists(path)) {
        Engine::Log::Info("[Server] no server missions: " + path.string() + " does not exist");
        return {};
    }
    const std::string name(kFile);
    auto text = files.ReadFile(path);
    if (!text) {
        Engine::Log::Error("[Server] " + name + ": " + text.Error() + "; no server missions are served");
        return {};
    }
    ServerMissionFile file;
    const std::vector<std::string> problems = ReadContent<ServerMissionFile>(*text, file, CheckMissions);
    if (!problems.empty()) {
        const std::string prefix = "[Server] " + name + ": ";
        for (const std::string& problem : problems) Engine::Log::Error(prefix + problem);
        Engine::Log::Error("[Server] " + name + " is broken; no server missions are served");
        return {};
    }
    return MissionCatalog(std::move(file.missions));
}

// The pointer leads into missions_, so it must not be used after the catalogue is gone or assigned
// anew.
const ServerMission* MissionCatalog::Find(std::string_view id) const {
    const auto found =
        std::find_if(missions_.begin(), missions_.end(), [id](const ServerMission& m) { return m.id == id; });
    return found != missions_.end() ? &*found : nullptr;
}

}  // namespace Velmo::Server
