#pragma once

// The local game server: the same API the game's session client speaks to a remote server (a manifest,
// a health probe, accounts, versioned saves, server missions, rankings, the player hub and live content),
// served over real HTTP on the loopback interface alone. The game starts one on a thread of its own when no
// other server is configured; `orvandel-server` runs one by itself. Accounts and saves live in a SQLite file
// in the data directory, which is kept readable by its owner alone.
//
// Requests are served by a small pool of threads from Start() until Stop() or destruction.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/result.h"

namespace Velmo::Server {

struct LocalServerOptions {
    std::filesystem::path dataDirectory;
    // The game's content folder, whose server missions and live files are served; none are without it.
    std::filesystem::path contentDirectory;
    // 0 takes any free port.
    int port = 0;
    // Dates accounts, sessions, saves and mail, and decides when a session expires and a mission's period
    // ends; when null, the clock that is current at Start(). Either must outlive the server.
    const Engine::Clock* clock = nullptr;
};

class LocalServer {
public:
    static constexpr std::string_view kManifestPath = "/endpoint.json";
    // The database file inside the data directory.
    static constexpr std::string_view kDatabaseFile = "server.db";
    // The largest request body accepted; a late-game save is a few hundred kilobytes.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{2} * 1024 * 1024;

    static Engine::Result<std::unique_ptr<LocalServer>> Start(const LocalServerOptions& options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Finishes the requests in progress and closes the port; safe to call twice.
    void Stop();

    int Port() const;
    // "http://127.0.0.1:PORT", without a trailing slash.
    std::string BaseUrl() const;
    // The address a client is given to find the API.
    std::string ManifestUrl() const;

private:
    struct Parts;
    explicit LocalServer(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace Velmo::Server
