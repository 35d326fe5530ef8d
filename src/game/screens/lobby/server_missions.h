#pragma once

// The server's missions inside the lobby's mission sections: what the server keeps for each account
// (progress, whether the reward can be claimed or already went to the mail), fetched when a section is
// built and every minute while it stays on the page. Each section owns one holder element and its cards;
// the holder's timer and its replies die with it, so a page rebuilt or closed meanwhile is never touched,
// and every reply meant for an account that is no longer signed in is dropped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/definitions/mission_category.h"

namespace Velmo::Engine {
class Element;
}

namespace Velmo::UI {

// One server mission as the list reply gives it.
struct RemoteMission {
    std::string id;
    // None (absent or null) shows the id instead; an empty title stays empty.
    std::optional<std::string> title;
    std::string description;
    // "story", "daily", "weekly", "season", "event" or "special".
    std::string category;
    // "play_time_seconds" and "play_time_hours" are counted in seconds and shown in hours.
    std::string metric;
    std::string periodKey;
    std::int64_t revision = 0;
    std::int64_t target = 0;
    std::int64_t progress = 0;
    // False: the server cannot count this mission for the account; the card shows only its words.
    bool supported = false;
    bool claimed = false;
    bool claimable = false;

    static constexpr auto Fields() {
        using M = RemoteMission;
        return Engine::RecordFields(
            Engine::Field("id", &M::id), Engine::Field("title", &M::title),
            Engine::Field("description", &M::description), Engine::Field("category", &M::category),
            Engine::Field("metric", &M::metric), Engine::Field("periodKey", &M::periodKey),
            Engine::Field("revision", &M::revision), Engine::Field("target", &M::target),
            Engine::Field("progress", &M::progress), Engine::Field("supported", &M::supported),
            Engine::Field("claimed", &M::claimed), Engine::Field("claimable", &M::claimable));
    }
};

// The list reply. No `missions` key leaves a holder as it was; an empty list empties it.
struct RemoteMissionPage {
    std::optional<std::vector<RemoteMission>> missions;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("missions", &RemoteMissionPage::missions));
    }
};

inline constexpr std::string_view kRemoteMissionsHolder = "remote-missions-v21";
inline constexpr std::string_view kRemoteMissionsPath = "/api/v21/missions";
inline constexpr double kRemoteMissionsRefreshMs = 60000.0;

// Story, Daily and Weekly take "story", "daily" and "weekly"; MonthlyPass (and anything above it) takes
// "season", "event" and "special". Exact and case-sensitive.
bool MatchesLiveGroup(std::string_view category, RPG::MissionCategory group);

// The claim's path, or none for an id that would not name a mission inside it: a blank id, "." or ".."
// would send the claim to another route.
std::optional<std::string> RemoteMissionClaimPath(std::string_view id);

// The progress line of a supported card.
std::string RemoteMissionProgressText(const RemoteMission& mission);

// Adds the group's holder to `parent` and fetches its list; nothing without a signed-in session.
void AppendLiveMissionsV21(Engine::Element* parent, RPG::MissionCategory group);
// Fetches the list again and redraws the holder with the reply; nothing once the holder left the page.
void RefreshLiveMissionHolderV21(Engine::Element* holder, RPG::MissionCategory group);
std::unique_ptr<Engine::Element> MakeRemoteMissionCardV21(const RemoteMission& mission,
                                                          Engine::Element& holder,
                                                          RPG::MissionCategory group);

}  // namespace Velmo::UI
