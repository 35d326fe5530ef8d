#include "server/schema.h"

namespace Velmo::Server {

using Engine::Fail;
using Engine::Status;

namespace {

constexpr int kLayout = 3;

// User names are ASCII, so NOCASE makes them unique ignoring letter case. Sessions keep a digest of the
// token, never the token; times are ISO 8601 UTC texts, except the expiry, kept in ticks for comparison.
// Layout 2 adds mail and server missions; its tables are new, so a file of layout 1 only gains them. A
// mission claim's key is its period, so each mission is claimed once a day, a week or ever. Layout 3 adds
// wallets, attendance, friends, presence sessions and loadouts, again as new tables only. A friendship is one
// row whichever side asked, keyed by who asked whom; attendance keeps the last UTC day and the streak.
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
CREATE TABLE IF NOT EXISTS mail (
    id TEXT PRIMARY KEY NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    subject TEXT NOT NULL,
    body TEXT NOT NULL,
    sender TEXT NOT NULL,
    created_at TEXT NOT NULL,
    claimed INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS mail_by_account ON mail(account_id);
CREATE TABLE IF NOT EXISTS mail_attachments (
    mail_id TEXT NOT NULL REFERENCES mail(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    type TEXT NOT NULL,
    item_id TEXT NOT NULL,
    quantity INTEGER NOT NULL,
    PRIMARY KEY (mail_id, position)
);
CREATE TABLE IF NOT EXISTS mission_baselines (
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    period_key TEXT NOT NULL,
    metric TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (account_id, period_key, metric)
);
CREATE TABLE IF NOT EXISTS mission_claims (
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    mission_id TEXT NOT NULL,
    period_key TEXT NOT NULL,
    revision INTEGER NOT NULL,
    claimed_at TEXT NOT NULL,
    mail_id TEXT NOT NULL,
    PRIMARY KEY (account_id, mission_id, period_key)
);
CREATE TABLE IF NOT EXISTS wallets (
    account_id TEXT PRIMARY KEY NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    purchased INTEGER NOT NULL,
    promotional INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS attendance (
    account_id TEXT PRIMARY KEY NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    last_day TEXT NOT NULL,
    streak INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS friends (
    requester TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    recipient TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    created_at TEXT NOT NULL,
    accepted INTEGER NOT NULL,
    PRIMARY KEY (requester, recipient)
);
CREATE INDEX IF NOT EXISTS friends_by_recipient ON friends(recipient);
CREATE TABLE IF NOT EXISTS presence_sessions (
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    session_id TEXT NOT NULL,
    version TEXT NOT NULL,
    platform TEXT NOT NULL,
    last_seen TEXT NOT NULL,
    PRIMARY KEY (account_id, session_id)
);
CREATE TABLE IF NOT EXISTS loadouts (
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    slot INTEGER NOT NULL,
    name TEXT NOT NULL,
    PRIMARY KEY (account_id, slot)
);
PRAGMA user_version = 3;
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
