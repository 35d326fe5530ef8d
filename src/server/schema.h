#pragma once

// The tables of the server's database, created on first use. `PRAGMA user_version` numbers the layout, so a
// later server can tell which layout a file has; a file from a newer server is refused rather than guessed
// at.

#include "engine/core/result.h"
#include "server/database.h"

namespace Velmo::Server {

Engine::Status PrepareSchema(Database& database);

}  // namespace Velmo::Server
