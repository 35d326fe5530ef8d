#pragma once

// One versioned save per account. A save is the client's JSON object kept as the exact text it sent. The
// first save is version 1, stored against an expected version of 0; each later one must name the version
// it replaces and gets the next number. The check and the write happen in one transaction, committed to
// disk before the call returns.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/result.h"
#include "server/database.h"

namespace Velmo::Server {

struct StoredSave {
    std::int32_t version = 0;
    std::int32_t schemaVersion = 0;
    std::string updatedAt;
    std::string document;
};

struct SaveWrite {
    // False when the expected version was not the current one; `version` is then the current one.
    bool stored = false;
    std::int32_t version = 0;
    std::string updatedAt;
};

class SaveStore {
public:
    explicit SaveStore(Database& database) : database_(database) {}

    // Empty when the account has no save.
    Engine::Result<std::optional<StoredSave>> Load(std::string_view accountId);
    Engine::Result<SaveWrite> Store(std::string_view accountId, std::int32_t expectedVersion,
                                    std::int32_t schemaVersion, std::string_view document,
                                    Engine::DateTime now);

private:
    Database& database_;
};

}  // namespace Velmo::Server
