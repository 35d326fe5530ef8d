#pragma once

// The API's routes, added to the HTTP server by LocalServer. Handlers run on the server's worker threads at
// the same time; everything they share is in ServerState, whose stores lock the database for each call.

#include <optional>

#include "engine/core/clock.h"
#include "server/account_store.h"
#include "server/mission_catalog.h"
#include "server/mission_store.h"
#include "server/save_store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Velmo::Server {

struct ServerState {
    AccountStore accounts;
    SaveStore saves;
    MissionStore missions;
    // Read from the content folder at start; empty without one.
    MissionCatalog missionCatalog;
    const Engine::Clock& clock;
};

// POST /api/auth/register, POST /api/auth/login, GET /api/auth/me.
void AddAuthRoutes(httplib::Server& server, ServerState& state);
// GET and PUT /api/save.
void AddSaveRoutes(httplib::Server& server, ServerState& state);
// GET /api/v21/missions, POST /api/v21/missions/{id}/claim.
void AddMissionRoutes(httplib::Server& server, ServerState& state);

// The account of the request's bearer token; otherwise replies 401 (or 500) and gives nothing.
std::optional<AccountRow> RequireAccount(const httplib::Request& request, httplib::Response& response,
                                         ServerState& state);

}  // namespace Velmo::Server
