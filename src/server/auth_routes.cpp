/*
 * Answers the requests under /api/auth: registering, signing in and reading back the signed-in
 * account. Register and Login take the same path: ReadCredentials parses the body, the credential
 * rules and the account store decide, and ReplySignedIn sends the new session. A helper that gives
 * back an empty optional has already written the error reply, so its caller just returns.
 * Authenticated puts RequireAccount in front of a handler, which then runs only with an account in
 * hand.
 */
#include <optional>

#include <httplib.h>

#include "engine/core/iso8601.h"
#include "engine/core/json.h"
#include "server/api_records.h"
#include "server/api_reply.h"
#include "server/credential_rules.h"
#include "server/password_hash.h"
#include "server/routes.h"
#include "server/session_token.h"

namespace Velmo::Server {

namespace {

// The account of the request's bearer token; otherwise replies 401 (or 500) and gives nothing.
std::optional<AccountRow> RequireAccount(const httplib::Request& request, httplib::Response& response,
                                         ServerState& state) {
    // Held in a named string because the token is only a view and may point into it.
    const std::string authorization = request.get_header_value("Authorization");
    const std::string_view token = BearerToken(authorization);
    if (token.empty()) {
        ReplyError(response, 401, Messages::kNotSignedIn);
        return std::nullopt;
    }
    auto account = state.accounts.FindSession(token, state.clock.UtcNow());
    if (!account) {
        ReplyInternalError(response, account.Error());
        return std::nullopt;
    }
    // FindSession has two layers: a failed Result is a store error and gives 500, while a
    // successful but empty one means no session matches and gives 401. The empty value is then
    // returned as it is.
    if (!*account) ReplyError(response, 401, Messages::kNotSignedIn);
    return std::move(account).Value();
}

// The initialisation is positional, so the order here must follow the members of Account.
Account ToRecord(const AccountRow& row) {
    return Account{row.id, row.username, row.createdAt, row.lastLoginAt};
}

void ReplySignedIn(httplib::Response& response, const SignedIn& session) {
    Reply(response, 200,
          LoginResult{session.token, "Bearer", Engine::FormatIso8601(session.expiresAt),
                      ToRecord(session.account)});
}

// Checks only that the body parses; the contents of the two fields are left to the callers, whose
// rules differ.
std::optional<Credentials> ReadCredentials(const httplib::Request& request, httplib::Response& response) {
    auto credentials = Engine::FromJson<Credentials>(request.body);
    if (!credentials) {
        ReplyError(response, 400, Messages::kInvalidJson);
        return std::nullopt;
    }
    return std::move(credentials).Value();
}

// The cheap form checks come before the hash, so a malformed request costs no hashing. No lookup
// precedes the insert: the store itself reports a taken name, as a successful but empty result.
void Register(const httplib::Request& request, httplib::Response& response, ServerState& state) {
    const auto credentials = ReadCredentials(request, response);
    if (!credentials) return;
    if (!IsValidUserName(credentials->username)) return ReplyError(response, 400, Messages::kBadUserName);
    if (!IsValidNewPassword(credentials->password)) return ReplyError(response, 400, Messages::kBadPassword);

    auto hash = HashPassword(credentials->password);
    if (!hash) return ReplyInternalError(response, hash.Error());
    auto session = state.accounts.Register(credentials->username, *hash, state.clock.UtcNow());
    if (!session) return ReplyInternalError(response, session.Error());
    if (!*session) return ReplyError(response, 409, Messages::kNameTaken);
    ReplySignedIn(response, **session);
}

// The password only has to be plausible here, not fit for a new account: one of nine letters gets
// 400 from Register but goes on to the hash comparison here.
void Login(const httplib::Request& request, httplib::Response& response, ServerState& state) {
    const auto credentials = ReadCredentials(request, response);
    if (!credentials) return;
    // Every refusal looks the same, so a reply never tells whether a name is registered.
    if (!IsValidUserName(credentials->username) || !IsPlausiblePassword(credentials->password)) {
        return ReplyError(response, 401, Messages::kBadCredentials);
    }
    auto stored = state.accounts.FindByName(credentials->username);
    if (!stored) return ReplyInternalError(response, stored.Error());
    if (!*stored) {
        // Takes the place of VerifyPassword when there is no stored hash; the reply is 401
        // whatever the password was.
        VerifyNothing(credentials->password);
        return ReplyError(response, 401, Messages::kBadCredentials);
    }
    if (!VerifyPassword((*stored)->passwordHash, credentials->password)) {
        return ReplyError(response, 401, Messages::kBadCredentials);
    }
    auto session = state.accounts.SignIn((*stored)->account, state.clock.UtcNow());
    if (!session) return ReplyInternalError(response, session.Error());
    ReplySignedIn(response, *session);
}

void Me(const AccountRow& account, const httplib::Request&, httplib::Response& response, ServerState&) {
    Reply(response, 200, ToRecord(account));
}

}  // namespace

// The returned function copies the handler but keeps a reference to the state, so the state must
// outlive the server that holds the route.
std::function<void(const httplib::Request&, httplib::Response&)> Authenticated(ServerState& state,
                                                                               AccountHandler handler) {
    return [&state, handler](const httplib::Request& request, httplib::Response& response) {
        if (const auto account = RequireAccount(request, response, state))
            handler(*account, request, response, state);
    };
}

void AddAuthRoutes(httplib::Server& server, ServerState& state) {
    server.Post("/api/auth/register", [&state](const httplib::Request& request, httplib::Response& response) {
        Register(request, response, state);
    });
    server.Post("/api/auth/login", [&state](const httplib::Request& request, httplib::Response& response) {
        Login(request, response, state);
    });
    server.Get("/api/auth/me", Authenticated(state, Me));
}

}  // namespace Velmo::Server
