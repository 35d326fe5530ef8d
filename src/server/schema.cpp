#include "server/schema.h"

namespace Velmo::Server {

using Engine::Fail;
using Engine::Status;

namespace {

constexpr int kLayout = 1;

// User names are ASCII, so NOCASE makes them unique ignoring letter case. Sessions keep a digest of the
// token, never the token; times are ISO 8601 UTC texts, except the expiry, kept in ticks for comparison.
constexpr const char* kCreateTables = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY NOT NULL,
    username TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    created_at TEXT NOT NULL,
    last_login_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS sessions (
    token_digest BLOB PRIMARY KEY NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions(expires_at);
CREATE TABLE IF NOT EXISTS saves (
    account_id TEXT PRIMARY KEY NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    version INTEGER NOT NULL,
    schema_version INTEGER NOT NULL,
    updated_at TEXT NOT NULL,
    document TEXT NOT NULL
);
PRAGMA user_version = 1;
)sql";

}  // namespace

Status PrepareSchema(Database& database) {
    auto lock = database.Lock();
    {
        auto query = database.Prepare("PRAGMA user_version");
        if (!query) return Fail(query.Error());
        auto row = query->Step();
        if (!row) return Fail(row.Error());
        if (*row && query->Integer(0) > kLayout) return Fail("the database was written by a newer server");
    }
    auto transaction = Transaction::Begin(database);
    if (!transaction) return Fail(transaction.Error());
    if (Status created = database.Execute(kCreateTables); !created) return created;
    return transaction->Commit();
}

}  // namespace Velmo::Server
