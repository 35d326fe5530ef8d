#pragma once

// The equipment presets an account keeps on the server, at most five, by slot. The API only reads them;
// an account starts with none.

#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "server/database.h"
#include "server/hub_records.h"

namespace Velmo::Server {

class LoadoutStore {
public:
    explicit LoadoutStore(Database& database) : database_(database) {}

    // By slot.
    Engine::Result<std::vector<Loadout>> List(std::string_view accountId);

private:
    Database& database_;
};

}  // namespace Velmo::Server
