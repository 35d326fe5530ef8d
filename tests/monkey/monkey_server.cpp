/*
 * Starts a real local server, puts a fault proxy in front of it, and lets a monkey's run break and
 * mend the link between game and server. Requests to the proxy's address pass through it to the
 * server, so faults are armed on the proxy while the server itself keeps running. Saves are read
 * by opening the database file directly, which works even while the proxy refuses connections.
 * Teardown runs the other way round from start-up.
 */
#include "monkey_server.h"

#include "server/account_store.h"
#include "server/database.h"
#include "server/save_store.h"

namespace Velmo::Monkey {

std::unique_ptr<MonkeyServer> MonkeyServer::Start(const std::filesystem::path& folder,
                                                  const std::filesystem::path& contentFolder,
                                                  std::string& error) {
    // The object is made on the heap before the server starts because the server is given the
    // address of its clock_. Handing the unique_ptr to the caller moves the pointer, not the
    // object, so that address stays good.
    std::unique_ptr<MonkeyServer> made(new MonkeyServer());
    made->folder_ = folder;
    auto server = Server::LocalServer::Start(
        {.dataDirectory = folder, .contentDirectory = contentFolder, .clock = &made->clock_});
    if (!server) {
        error = server.Error();
        return nullptr;
    }
    made->server_ = std::move(*server);
    // The proxy comes last, since it needs the address of a server that is already running.
    made->proxy_ = std::make_unique<Testing::FaultProxy>(made->server_->BaseUrl());
    return made;
}

MonkeyServer::~MonkeyServer() {
    // The proxy first: it may be forwarding a request to the server.
    proxy_.reset();
    // server_ is still null when Start failed and the half-made object is being dropped.
    if (server_) server_->Stop();
}

std::string MonkeyServer::ArmRandomFault(std::mt19937_64& random) {
    std::vector<std::string> routes = proxy_->Received();
    // Before the game has sent a request there is nothing to pick from, so three routes stand in.
    if (routes.empty()) routes = {"GET /api/save", "PUT /api/save", "POST /api/auth/login"};
    const std::string route =
        routes[std::uniform_int_distribution<std::size_t>(0, routes.size() - 1)(random)];
    using Kind = Testing::Fault::Kind;
    // Ten equal draws weight the faults: delay and refusal get one each, while lost reply,
    // replaced answer, corrupted body and closed proxy get two each.
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
            // Past the game's time-out of 5 s, which it waits for in real time.
            proxy_->Arm(route, {.kind = Kind::Delay, .delaySeconds = 6.0});
            return "# fault: delay " + route;
        case 1:
        case 2:
            proxy_->Arm(route, {.kind = Kind::LoseReply});
            return "# fault: lose reply " + route;
        case 3:
        case 4: {
            // The draws below must match these lists, ten statuses and six bodies. Status and body
            // are drawn apart, so 200 can come with "null" or a version of -7.
            static const int kStatuses[] = {500, 502, 503, 401, 403, 404, 409, 429, 413, 200};
            static const char* kBodies[] = {R"({"message":"Falha simulada."})",
                                            "{}",
                                            "[]",
                                            "null",
                                            R"({"version":-7,"save":null})",
                                            R"({"message":""})"};
            const int status = kStatuses[std::uniform_int_distribution<int>(0, 9)(random)];
            const std::string body = kBodies[std::uniform_int_distribution<int>(0, 5)(random)];
            proxy_->Arm(route, {.kind = Kind::Replace, .status = status, .body = body});
            return "# fault: answer " + std::to_string(status) + " " + body + " to " + route;
        }
        case 5:
        case 6:
            proxy_->Arm(route, {.kind = Kind::Corrupt});
            return "# fault: corrupt " + route;
        case 7:
            proxy_->RefuseAfter(route);
            return "# fault: refuse after " + route;
        default:
            proxy_->StopListening();
            return "# fault: stop listening";
    }
}

void MonkeyServer::Heal(bool disarm) {
    // A proxy on another port would strand the game on the manifest it read: the same one listens again.
    if (disarm) proxy_->Disarm();
    proxy_->Listen();
}

std::optional<ServerCopy> MonkeyServer::StoredSave(const std::string& username) {
    // A connection of our own, as another process would open the file; the server's stays its own.
    auto database = Server::Database::Open(folder_ / Server::LocalServer::kDatabaseFile);
    // A database that will not open, an unknown name and an account without a save end in the same
    // nullopt.
    if (!database) return std::nullopt;
    Server::AccountStore accounts(**database);
    auto found = accounts.FindByName(username);
    // The outer test covers a failed lookup, the inner one a lookup that found nobody.
    if (!found || !*found) return std::nullopt;
    Server::SaveStore saves(**database);
    auto stored = saves.Load((*found)->account.id);
    if (!stored || !*stored) return std::nullopt;
    return ServerCopy{(*stored)->version, (*stored)->document};
}

}  // namespace Velmo::Monkey
