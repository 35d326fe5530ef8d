/*
 * Puts the mission list and the mission claim on HTTP routes, both behind Authenticated, and turns
 * the store's results into replies. Each handler reads the clock once and passes that time to the
 * store, which derives the periods from it.
 */
#include <httplib.h>

#include "server/api_records.h"
#include "server/api_reply.h"
#include "server/routes.h"

namespace Velmo::Server {

namespace {

// A GET that can write: the first look in a period stores the counters' baselines.
void ListMissions(const AccountRow& account, const httplib::Request&, httplib::Response& response,
                  ServerState& state) {
    auto missions = state.missions.Look(account.id, state.missionCatalog, state.clock.UtcNow());
    if (!missions) return ReplyInternalError(response, missions.Error());
    Reply(response, 200, RemoteMissionPage{std::move(missions).Value()});
}

void ClaimMission(const AccountRow& account, const httplib::Request& request, httplib::Response& response,
                  ServerState& state) {
    // The id is only ever compared with the catalogue's own ids.
    const std::string id = request.matches[1];
    // The route's "[^/]*" also matches nothing, so "/missions//claim" arrives here with an empty
    // id.
    if (id.empty() || id == "." || id == "..") return ReplyError(response, 400, Messages::kInvalidMission);
    const ServerMission* mission = state.missionCatalog.Find(id);
    if (mission == nullptr) return ReplyError(response, 404, Messages::kUnknownMission);
    auto claim = state.missions.Claim(account.id, *mission, state.clock.UtcNow());
    if (!claim) return ReplyInternalError(response, claim.Error());
    // Both refusals are 409 and differ in their message alone; claiming twice is answered as a
    // conflict and not with the earlier receipt.
    switch (claim->outcome) {
        case ClaimOutcome::Claimed:
            return Reply(response, 200, claim->receipt);
        case ClaimOutcome::AlreadyClaimed:
            return ReplyError(response, 409, Messages::kMissionClaimed);
        case ClaimOutcome::NotComplete:
            return ReplyError(response, 409, Messages::kMissionIncomplete);
    }
}

}  // namespace

void AddMissionRoutes(httplib::Server& server, ServerState& state) {
    server.Get("/api/v21/missions", Authenticated(state, ListMissions));
    // The path is matched after percent-decoding, so an id holding "/" never reaches the handler.
    server.Post(R"(/api/v21/missions/([^/]*)/claim)", Authenticated(state, ClaimMission));
}

}  // namespace Velmo::Server
