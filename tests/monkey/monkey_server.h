#pragma once

// The server side of a monkey's run: the real local server on a loopback port of its own, its data in a
// folder of its own, and the fault proxy in front of it, whose manifest the game is pointed at. The
// server's stored saves are read straight from its database, never through the game.

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/clock.h"
#include "fault_proxy.h"
#include "server/local_server.h"

namespace Velmo::Monkey {

struct ServerCopy {
    std::int32_t version = 0;
    std::string document;
};

class MonkeyServer {
public:
    // Nullptr, with the reason in `error`, when the server does not start.
    static std::unique_ptr<MonkeyServer> Start(const std::filesystem::path& folder,
                                               const std::filesystem::path& contentFolder,
                                               std::string& error);
    ~MonkeyServer();

    std::string ManifestUrl() const { return proxy_->ManifestUrl(); }
    Testing::FaultProxy& Proxy() { return *proxy_; }

    // Arms a fault drawn by `random` on a route the game has used (a delay past its time-out, a lost
    // reply, a replaced status or body, a corrupted body, a refusal after the reply, or the proxy
    // closing outright) and says which, as a comment for the replay.
    std::string ArmRandomFault(std::mt19937_64& random);
    // Listens again, as a network that came back; with `disarm`, no armed fault is left either.
    void Heal(bool disarm);
    bool Listening() const { return proxy_->IsListening(); }

    // The account's save as the server holds it; nullopt when it has none (or no such account).
    std::optional<ServerCopy> StoredSave(const std::string& username);

private:
    MonkeyServer() = default;

    // The server dates its records by the real clock, whatever the game's virtual one says.
    Engine::SystemClock clock_;
    std::filesystem::path folder_;
    std::unique_ptr<Server::LocalServer> server_;
    std::unique_ptr<Testing::FaultProxy> proxy_;
};

}  // namespace Velmo::Monkey
