/*
 * Creates accounts, signs them in and finds them again by name or by session token. Register and
 * SignIn follow one path: lock, begin a transaction, write the account row, let StartSession add
 * the session, then commit; a failure on the way returns before the commit. Results have two
 * layers: a failed Result is a database error, while an empty optional inside a good one is an
 * ordinary no, such as a taken name or an unknown token.
 */
#include "server/account_store.h"

#include "engine/core/guid.h"
#include "engine/core/iso8601.h"
#include "server/session_token.h"

namespace Velmo::Server {

using Engine::DateTime;
using Engine::Fail;
using Engine::Result;
using Engine::Status;

namespace {

constexpr std::int64_t kSessionLifetimeTicks = kSessionLifetimeSeconds * DateTime::kTicksPerSecond;

// Reads by position, so a query passed here must select id, username, created_at and last_login_at
// first and in that order. FindByName puts the password hash after them, as column 4.
AccountRow ReadAccount(const Statement& row) {
    return AccountRow{row.Text(0), row.Text(1), row.Text(2), row.Text(3)};
}

}  // namespace

Result<std::optional<SignedIn>> AccountStore::Register(std::string_view username,
                                                       std::string_view passwordHash, DateTime now) {
    auto lock = database_.Lock();
    auto transaction = Transaction::Begin(database_);
    if (!transaction) return Fail(transaction.Error());
    {
        // The inner block ends this query's life before the insert and the commit. Checking under
        // the same lock as the insert lets a taken name come back as an empty result instead of a
        // failed insert.
        auto taken = database_.Prepare("SELECT 1 FROM accounts WHERE username = ?1");
        if (!taken) return Fail(taken.Error());
        auto row = taken->Bind(1, username).Step();
        if (!row) return Fail(row.Error());
        if (*row) return std::optional<SignedIn>();
    }
    const std::string time = Engine::FormatIso8601(now);
    AccountRow account{Engine::NewGuid(), std::string(username), time, time};
    // ?4 fills both time columns, so a new account's last login equals its creation time, as in
    // the AccountRow built above.
    auto insert = database_.Prepare(
        "INSERT INTO accounts (id, username, password_hash, created_at, last_login_at) VALUES (?1, ?2, ?3, "
        "?4, ?4)");
    if (!insert) return Fail(insert.Error());
    if (Status inserted =
            insert->Bind(1, account.id).Bind(2, username).Bind(3, passwordHash).Bind(4, time).Run();
        !inserted) {
        return Fail(inserted.Error());
    }
    auto session = StartSession(std::move(account), now);
    if (!session) return Fail(session.Error());
    if (Status committed = transaction->Commit(); !committed) return Fail(committed.Error());
    return std::optional<SignedIn>(std::move(session).Value());
}

Result<std::optional<StoredCredentials>> AccountStore::FindByName(std::string_view username) {
    auto lock = database_.Lock();
    auto query = database_.Prepare(
        "SELECT id, username, created_at, last_login_at, password_hash FROM accounts WHERE username = ?1");
    if (!query) return Fail(query.Error());
    auto row = query->Bind(1, username).Step();
    if (!row) return Fail(row.Error());
    if (!*row) return std::optional<StoredCredentials>();
    return std::optional<StoredCredentials>(StoredCredentials{ReadAccount(*query), query->Text(4)});
}

Result<SignedIn> AccountStore::SignIn(const AccountRow& account, DateTime now) {
    auto lock = database_.Lock();
    auto transaction = Transaction::Begin(database_);
    if (!transaction) return Fail(transaction.Error());
    // The caller's row still holds the previous login time; the copy takes the new one, so the
    // reply and the updated table row agree.
    AccountRow signedIn = account;
    signedIn.lastLoginAt = Engine::FormatIso8601(now);
    auto update = database_.Prepare("UPDATE accounts SET last_login_at = ?1 WHERE id = ?2");
    if (!update) return Fail(update.Error());
    if (Status updated = update->Bind(1, signedIn.lastLoginAt).Bind(2, signedIn.id).Run(); !updated) {
        return Fail(updated.Error());
    }
    auto session = StartSession(std::move(signedIn), now);
    if (!session) return session;
    if (Status committed = transaction->Commit(); !committed) return Fail(committed.Error());
    return session;
}

// Takes no lock and opens no transaction of its own: the caller must hold both, and the sweep and
// the new session become permanent with the caller's commit.
Result<SignedIn> AccountStore::StartSession(AccountRow account, DateTime now) {
    // Expired sessions are swept whenever a new one starts, so the table holds only live ones.
    auto sweep = database_.Prepare("DELETE FROM sessions WHERE expires_at <= ?1");
    if (!sweep) return Fail(sweep.Error());
    if (Status swept = sweep->Bind(1, now.Ticks()).Run(); !swept) return Fail(swept.Error());

    // `account` is moved from here, so the insert below has to take the id from `session.account`.
    SignedIn session{std::move(account), NewSessionToken(), now.AddTicks(kSessionLifetimeTicks)};
    // The table gets the digest and the reply gets the token. FindSession digests the presented
    // token the same way, so a change to DigestToken would leave stored sessions unmatched.
    const TokenDigest digest = DigestToken(session.token);
    auto insert =
        database_.Prepare("INSERT INTO sessions (token_digest, account_id, expires_at) VALUES (?1, ?2, ?3)");
    if (!insert) return Fail(insert.Error());
    if (Status inserted =
            insert->BindBlob(1, digest).Bind(2, session.account.id).Bind(3, session.expiresAt.Ticks()).Run();
        !inserted) {
        return Fail(inserted.Error());
    }
    return session;
}

// The expiry test is the exact opposite of the sweep in StartSession: a session with expires_at
// 1000 is found at tick 999, while at tick 1000 it is no longer found and may be deleted. Change
// both comparisons together.
Result<std::optional<AccountRow>> AccountStore::FindSession(std::string_view token, DateTime now) {
    const TokenDigest digest = DigestToken(token);
    // The digest is worked out before locking, which keeps that work out of the time the database
    // is held.
    auto lock = database_.Lock();
    auto query = database_.Prepare(
        "SELECT a.id, a.username, a.created_at, a.last_login_at FROM sessions s JOIN accounts a ON a.id = "
        "s.account_id "
        "WHERE s.token_digest = ?1 AND s.expires_at > ?2");
    if (!query) return Fail(query.Error());
    auto row = query->BindBlob(1, digest).Bind(2, now.Ticks()).Step();
    if (!row) return Fail(row.Error());
    if (!*row) return std::optional<AccountRow>();
    return std::optional<AccountRow>(ReadAccount(*query));
}

}  // namespace Velmo::Server
