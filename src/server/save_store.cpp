/*
 * Reads and replaces an account's row in the saves table, using the version number as an
 * optimistic lock between clients. Both methods take the database's lock before preparing a
 * statement and keep it until they return. Store compares and writes under that one lock, so of
 * two uploads naming the same version only the first can succeed.
 */
#include "server/save_store.h"

#include <limits>

#include "engine/core/iso8601.h"

namespace Velmo::Server {

using Engine::DateTime;
using Engine::Fail;
using Engine::Result;
using Engine::Status;

Result<std::optional<StoredSave>> SaveStore::Load(std::string_view accountId) {
    auto lock = database_.Lock();
    auto query = database_.Prepare(
        "SELECT version, schema_version, updated_at, document FROM saves WHERE account_id = ?1");
    if (!query) return Fail(query.Error());
    auto row = query->Bind(1, accountId).Step();
    if (!row) return Fail(row.Error());
    // No row is a successful answer with an empty optional, kept apart from the failures above.
    if (!*row) return std::optional<StoredSave>();
    return std::optional<StoredSave>(StoredSave{static_cast<std::int32_t>(query->Integer(0)),
                                                static_cast<std::int32_t>(query->Integer(1)), query->Text(2),
                                                query->Text(3)});
}

Result<SaveWrite> SaveStore::Store(std::string_view accountId, std::int32_t expectedVersion,
                                   std::int32_t schemaVersion, std::string_view document, DateTime now) {
    auto lock = database_.Lock();
    auto transaction = Transaction::Begin(database_);
    if (!transaction) return Fail(transaction.Error());
    // Stays 0 when the account has no row, which is why a first upload has to expect version 0.
    std::int32_t current = 0;
    {
        // The inner scope ends the select's lifetime before the upsert and the commit.
        auto query = database_.Prepare("SELECT version FROM saves WHERE account_id = ?1");
        if (!query) return Fail(query.Error());
        auto row = query->Bind(1, accountId).Step();
        if (!row) return Fail(row.Error());
        if (*row) current = static_cast<std::int32_t>(query->Integer(0));
    }
    // Returns without a commit, as nothing was written. With version 4 stored and 3 expected, the
    // caller gets stored = false and version 4.
    if (expectedVersion != current) return SaveWrite{false, current, {}};
    // Keeps current + 1 below from overflowing a signed 32-bit integer.
    if (current == std::numeric_limits<std::int32_t>::max()) return Fail("the save's versions are used up");

    SaveWrite written{true, current + 1, Engine::FormatIso8601(now)};
    // One statement serves first and later saves: account_id is the primary key, so an existing
    // row turns the insert into an update, and "excluded" names the values the insert proposed.
    auto upsert = database_.Prepare(
        "INSERT INTO saves (account_id, version, schema_version, updated_at, document) VALUES (?1, ?2, ?3, "
        "?4, ?5) "
        "ON CONFLICT (account_id) DO UPDATE SET version = excluded.version, schema_version = "
        "excluded.schema_version, "
        "updated_at = excluded.updated_at, document = excluded.document");
    if (!upsert) return Fail(upsert.Error());
    if (Status stored = upsert->Bind(1, accountId)
                            .Bind(2, written.version)
                            .Bind(3, schemaVersion)
                            .Bind(4, written.updatedAt)
                            .Bind(5, document)
                            .Run();
        !stored) {
        return Fail(stored.Error());
    }
    // The new version is reported only once the commit has succeeded; otherwise the client would
    // go on from a version that was not kept.
    if (Status committed = transaction->Commit(); !committed) return Fail(committed.Error());
    return written;
}

}  // namespace Velmo::Server
