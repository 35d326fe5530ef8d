#pragma once

// The API's routes, added to the HTTP server by LocalServer. Handlers run on the server's worker threads at
// the same time; everything they share is in ServerState, whose stores lock the database for each call.

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "server/account_store.h"
#include "server/attendance_store.h"
#include "server/friend_store.h"
#include "server/loadout_store.h"
#include "server/mail_store.h"
#include "server/mission_catalog.h"
#include "server/mission_store.h"
#include "server/presence_store.h"
#include "server/ranking_store.h"
#include "server/save_store.h"
#include "server/server_content.h"
#include "server/wallet_store.h"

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
    RankingStore rankings;
    MailStore mail;
    WalletStore wallets;
    AttendanceStore attendance;
    FriendStore friends;
    PresenceStore presence;
    LoadoutStore loadouts;
    // The live files of the content folder, re-read when they change.
    ServerContent content;
    const Engine::Clock& clock;
};

// POST /api/auth/register, POST /api/auth/login, GET /api/auth/me.
void AddAuthRoutes(httplib::Server& server, ServerState& state);
// GET and PUT /api/save.
void AddSaveRoutes(httplib::Server& server, ServerState& state);
// GET /api/v21/missions, POST /api/v21/missions/{id}/claim.
void AddMissionRoutes(httplib::Server& server, ServerState& state);
// GET /api/rankings, /api/rankings/{metric}, /api/rankings/{metric}/me, /api/players/me/stats.
void AddRankingRoutes(httplib::Server& server, ServerState& state);
// The player hub: wallet, mail and its claims, attendance, catalogue, tasks, events, news, loadouts, legends.
void AddHubRoutes(httplib::Server& server, ServerState& state);
// GET /api/v20/friends, POST /api/v20/friends/request and /api/v20/friends/{requester}/accept.
void AddFriendRoutes(httplib::Server& server, ServerState& state);
// GET /api/live/snapshot, /api/v21/speed and /live-media/..., POST /api/live/session/heartbeat.
void AddLiveRoutes(httplib::Server& server, ServerState& state);

// The server's limits, socket options and the ApiError of every failure no handler described; before binding.
void ConfigureServer(httplib::Server& server);
// The manifest naming `baseUrl`, the health probe and every route above.
void AddRoutes(httplib::Server& server, ServerState& state, const std::string& baseUrl);

// The route as the HTTP server takes it, for routes that need the bearer token: a request without a valid
// one is answered 401 (or 500) here, and the handler gets the token's account.
using AccountHandler = void (*)(const AccountRow&, const httplib::Request&, httplib::Response&, ServerState&);
std::function<void(const httplib::Request&, httplib::Response&)> Authenticated(ServerState& state,
                                                                               AccountHandler handler);

}  // namespace Velmo::Server
