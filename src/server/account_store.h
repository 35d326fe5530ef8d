#pragma once

// Accounts and their sessions in the server's database. Registering creates the account and its first
// session in one transaction, so a failed reply never leaves a name taken without a way in. Each call locks
// the database for its own duration; password hashing happens outside, in the callers.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/result.h"
#include "server/database.h"

namespace Velmo::Server {

struct AccountRow {
    std::string id;
    std::string username;  // as it was registered
    std::string createdAt;
    std::string lastLoginAt;
};

struct StoredCredentials {
    AccountRow account;
    std::string passwordHash;
};

struct SignedIn {
    AccountRow account;
    std::string token;  // the only copy: the database keeps its digest
    Engine::DateTime expiresAt;
};

class AccountStore {
public:
    explicit AccountStore(Database& database) : database_(database) {}

    // Empty when the name is taken, in any letter case.
    Engine::Result<std::optional<SignedIn>> Register(std::string_view username, std::string_view passwordHash,
                                                     Engine::DateTime now);
    // Empty when no account has the name, in any letter case.
    Engine::Result<std::optional<StoredCredentials>> FindByName(std::string_view username);
    // A new session for an account whose password was checked.
    Engine::Result<SignedIn> SignIn(const AccountRow& account, Engine::DateTime now);
    // The account of an unexpired session; empty for an unknown or expired token.
    Engine::Result<std::optional<AccountRow>> FindSession(std::string_view token, Engine::DateTime now);

private:
    Engine::Result<SignedIn> StartSession(AccountRow account, Engine::DateTime now);

    Database& database_;
};

}  // namespace Velmo::Server
