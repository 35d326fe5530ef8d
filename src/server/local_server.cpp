#include "server/local_server.h"

#include <chrono>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>

#include "engine/core/data_directory.h"
#include "engine/core/log.h"
#include "server/api_records.h"
#include "server/api_reply.h"
#include "server/database.h"
#include "server/password_hash.h"
#include "server/routes.h"
#include "server/schema.h"

namespace Velmo::Server {

using Engine::Fail;
using Engine::Result;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
// A kept-alive connection holds a worker until it goes quiet this long, and Stop() waits for it.
constexpr time_t kKeepAliveSeconds = 2;
constexpr std::size_t kWorkers = 8;

}  // namespace

struct LocalServer::Parts {
    Parts(std::unique_ptr<Database> db, MissionCatalog missions, const std::filesystem::path& content,
          const Engine::Clock& clock)
        : database(std::move(db)),
          state{AccountStore(*database),
                SaveStore(*database),
                MissionStore(*database),
                std::move(missions),
                RankingStore(*database),
                MailStore(*database),
                WalletStore(*database),
                AttendanceStore(*database),
                FriendStore(*database),
                PresenceStore(*database),
                LoadoutStore(*database),
                ServerContent(content),
                clock} {}

    std::unique_ptr<Database> database;
    ServerState state;
    httplib::Server http;
    std::thread thread;
    int port = 0;
};

namespace {

void AddServiceRoutes(httplib::Server& http, const std::string& baseUrl) {
    http.Get(std::string(LocalServer::kManifestPath),
             [baseUrl](const httplib::Request&, httplib::Response& response) {
                 Reply(response, 200, Manifest{baseUrl, baseUrl, "online"});
             });
    // Start() returns only once the database is open, so a server that answers at all is ready.
    http.Get("/health/ready", [](const httplib::Request&, httplib::Response& response) {
        ReplyJson(response, 200, R"({"status":"ready"})");
    });
}

}  // namespace

void ConfigureServer(httplib::Server& http) {
    http.set_tcp_nodelay(true);
    // The library's default is SO_REUSEPORT, which lets a second server share a port already in use and
    // take part of its connections. SO_REUSEADDR alone only allows rebinding a port just released.
    http.set_socket_options([](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_payload_max_length(LocalServer::kMaxBodyBytes);
    http.set_keep_alive_timeout(kKeepAliveSeconds);
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // Failures that no handler described (unknown route, oversized or malformed request) still answer
    // an ApiError.
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) ReplyError(response, response.status, StatusMessage(response.status));
    });
    // The API answers whole JSON texts and small pictures, and the library would cut any reply to a Range
    // header, a 200 or an error alike, and send it as if whole: ranges are not served. The request is the
    // library's own object for this exchange; only its parsed ranges are dropped.
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        const_cast<httplib::Request&>(request).ranges.clear();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
            ReplyInternalError(response, "a request handler failed unexpectedly");
        });
}

void AddRoutes(httplib::Server& http, ServerState& state, const std::string& baseUrl) {
    AddServiceRoutes(http, baseUrl);
    AddAuthRoutes(http, state);
    AddSaveRoutes(http, state);
    AddMissionRoutes(http, state);
    AddRankingRoutes(http, state);
    AddHubRoutes(http, state);
    AddFriendRoutes(http, state);
    AddLiveRoutes(http, state);
}

Result<std::unique_ptr<LocalServer>> LocalServer::Start(const LocalServerOptions& options) {
    if (options.dataDirectory.empty()) return Fail("the local server needs a data directory");
    if (auto crypto = InitialiseCrypto(); !crypto) return Fail(crypto.Error());
    auto folder = Engine::DataDirectory(options.dataDirectory);
    if (!folder) return Fail(folder.Error());
    auto database = Database::Open(*folder / kDatabaseFile);
    if (!database) return Fail(database.Error());
    if (auto schema = PrepareSchema(**database); !schema) return Fail(schema.Error());

    auto parts = std::make_unique<Parts>(
        std::move(database).Value(), MissionCatalog::Load(options.contentDirectory), options.contentDirectory,
        options.clock != nullptr ? *options.clock : Engine::Clock::Current());
    parts->state.content.ReadAll();
    httplib::Server& http = parts->http;
    ConfigureServer(http);
    if (options.port == 0) {
        parts->port = http.bind_to_any_port(kLoopback);
    } else if (options.port > 0 && options.port < 65536 && http.bind_to_port(kLoopback, options.port)) {
        parts->port = options.port;
    }
    if (parts->port <= 0) {
        return Fail("the local server cannot listen on " + std::string(kLoopback) + " port " +
                    std::to_string(options.port));
    }
    std::unique_ptr<LocalServer> server(new LocalServer(std::move(parts)));
    AddRoutes(http, server->parts_->state, server->BaseUrl());

    server->parts_->thread = std::thread([&http] { http.listen_after_bind(); });
    // A stop() before the server runs is lost, so Start() returns only once it runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!http.is_running()) {
        if (std::chrono::steady_clock::now() > deadline)
            return Fail("the local server did not start listening");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Engine::Log::Info("[Server] listening on " + server->BaseUrl());
    return server;
}

LocalServer::LocalServer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Stop() {
    parts_->http.stop();
    if (parts_->thread.joinable()) parts_->thread.join();
}

int LocalServer::Port() const { return parts_->port; }

std::string LocalServer::BaseUrl() const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(Port());
}

std::string LocalServer::ManifestUrl() const { return BaseUrl() + std::string(kManifestPath); }

}  // namespace Velmo::Server
