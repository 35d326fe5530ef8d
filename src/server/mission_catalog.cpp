#include "server/mission_catalog.h"

#include <algorithm>
#include <set>

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "server/content_rules.h"
#include "server/reloading_file.h"

namespace Velmo::Server {

namespace {

constexpr std::string_view kCategories[] = {"story", "daily", "weekly", "season", "event", "special"};

}  // namespace

bool IsKnownMissionCategory(std::string_view category) {
    return std::find(std::begin(kCategories), std::end(kCategories), category) != std::end(kCategories);
}

std::vector<std::string> CheckMissions(const ServerMissionFile& file) {
    std::vector<std::string> problems;
    std::set<std::string, std::less<>> ids;
    for (std::size_t index = 0; index < file.missions.size(); ++index) {
        const ServerMission& mission = file.missions[index];
        const std::string place = "$.missions[" + std::to_string(index) + "]";
        auto problem = [&](std::string_view field, std::string_view what) {
            problems.push_back(place + std::string(field) + ": " + std::string(what));
        };
        if (!IsPlainId(mission.id)) {
            problem(".id", "must be letters a-z, digits, \"_\" or \"-\"");
        } else if (!ids.insert(mission.id).second) {
            problem(".id", "is used by an earlier mission");
        }
        if (IsBlank(mission.title)) problem(".title", "must not be blank");
        if (!IsKnownMissionCategory(mission.category)) {
            problem(".category", "must be story, daily, weekly, season, event or special");
        }
        if (IsBlank(mission.metric)) problem(".metric", "must not be blank");
        if (mission.target < 1) problem(".target", "must be at least 1");
        if (mission.revision < 1) problem(".revision", "must be at least 1");
        if (mission.rewards.empty()) problem(".rewards", "must hold at least one reward");
        for (std::size_t at = 0; at < mission.rewards.size(); ++at) {
            const Reward& reward = mission.rewards[at];
            const std::string field = ".rewards[" + std::to_string(at) + "]";
            if (!IsPlainId(reward.type))
                problem(field + ".type", "must be letters a-z, digits, \"_\" or \"-\"");
            if (!IsPlainId(reward.id)) problem(field + ".id", "must be letters a-z, digits, \"_\" or \"-\"");
            if (reward.quantity < 1) problem(field + ".quantity", "must be at least 1");
        }
    }
    return problems;
}

MissionCatalog MissionCatalog::Load(const std::filesystem::path& contentDirectory) {
    if (contentDirectory.empty()) return {};
    const std::filesystem::path path = contentDirectory / kFile;
    auto& files = Engine::FileSystem::Real();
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

const ServerMission* MissionCatalog::Find(std::string_view id) const {
    const auto found =
        std::find_if(missions_.begin(), missions_.end(), [id](const ServerMission& m) { return m.id == id; });
    return found != missions_.end() ? &*found : nullptr;
}

}  // namespace Velmo::Server
