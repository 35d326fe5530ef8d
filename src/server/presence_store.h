#pragma once

// The game sessions that reported in by heartbeat: one row per account and presence session, with the
// client's version and platform and when it was last seen. Kept for operators; no route reads it.

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/result.h"
#include "server/database.h"

namespace Velmo::Server {

struct Heartbeat {
    std::string_view sessionId;
    std::string_view version;
    std::string_view platform;
};

class PresenceStore {
public:
    explicit PresenceStore(Database& database) : database_(database) {}

    Engine::Status Record(std::string_view accountId, const Heartbeat& beat, Engine::DateTime now);

private:
    Database& database_;
};

}  // namespace Velmo::Server
