#pragma once

// The server missions the content folder defines (`server/missions.json`), read once when the server
// starts. Each names a lifetime counter of the account's save (its metric) and the amount of it to reach,
// in the period its category gives; its rewards are mailed on a claim. A file that breaks a rule is
// logged and none of its missions is served: a half-read list could pay rewards nobody designed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record_fields.h"
#include "server/api_records.h"

namespace Velmo::Server {

struct ServerMission {
    std::string id;
    std::string title;
    std::string description;
    // "story", "daily", "weekly", "season", "event" or "special".
    std::string category;
    std::string metric;
    std::int64_t target = 0;
    std::vector<Reward> rewards;
    // Raised by the designers whenever the mission is rewritten; carried to the client and the claim.
    std::int64_t revision = 1;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("id", &ServerMission::id), Field("title", &ServerMission::title),
            Field("description", &ServerMission::description), Field("category", &ServerMission::category),
            Field("metric", &ServerMission::metric), Field("target", &ServerMission::target),
            Field("rewards", &ServerMission::rewards), Field("revision", &ServerMission::revision));
    }
};

struct ServerMissionFile {
    std::vector<ServerMission> missions;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("missions", &ServerMissionFile::missions));
    }
};

class MissionCatalog {
public:
    // The file inside the content folder.
    static constexpr std::string_view kFile = "server/missions.json";

    MissionCatalog() = default;

    // Reads and checks the content folder's file. No folder or no file gives no missions; a broken file
    // gives none either, with every problem logged.
    static MissionCatalog Load(const std::filesystem::path& contentDirectory);

    const std::vector<ServerMission>& All() const { return missions_; }
    // nullptr for an id that no mission has.
    const ServerMission* Find(std::string_view id) const;

private:
    // Only Load() makes a catalogue with missions, so every one served has passed the checks.
    explicit MissionCatalog(std::vector<ServerMission> missions) : missions_(std::move(missions)) {}

    std::vector<ServerMission> missions_;
};

// Every rule the file breaks, each as "place: what" ("$.missions[2].target: must be at least 1").
std::vector<std::string> CheckMissions(const ServerMissionFile& file);

bool IsKnownMissionCategory(std::string_view category);

}  // namespace Velmo::Server
