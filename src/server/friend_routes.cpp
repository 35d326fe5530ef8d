/*
 * Turns three friend endpoints into calls on state.friends and maps what comes back to HTTP
 * replies. AddFriendRoutes() binds the handlers through Authenticated(), which gives them the
 * caller's account, so the acting side comes from there and not from the body or path. A failed
 * Result becomes an internal error, while an outcome enum picks the status and message.
 */
#include <httplib.h>

#include "engine/core/json.h"
#include "server/api_reply.h"
#include "server/credential_rules.h"
#include "server/hub_records.h"
#include "server/routes.h"

namespace Velmo::Server {

namespace {

// Strips spaces and tabs only, so " bob\t" becomes "bob" and a blank text becomes empty. The
// result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

void ListFriends(const AccountRow& account, const httplib::Request&, httplib::Response& response,
                 ServerState& state) {
    auto friends = state.friends.List(account.id);
    if (!friends) return ReplyInternalError(response, friends.Error());
    Reply(response, 200, FriendPage{std::move(friends).Value()});
}

void RequestFriend(const AccountRow& account, const httplib::Request& request, httplib::Response& response,
                   ServerState& state) {
    const auto input = Engine::FromJson<NameInput>(request.body);
    if (!input) return ReplyError(response, 400, Messages::kInvalidJson);
    // The view points into input, which therefore has to stay alive until Request() has returned.
    const std::string_view name = Trimmed(input->username);
    // A name no account could have is refused before it is looked up.
    if (!IsValidUserName(name)) return ReplyError(response, 400, Messages::kBadFriendName);
    auto outcome = state.friends.Request(account.id, name, state.clock.UtcNow());
    if (!outcome) return ReplyInternalError(response, outcome.Error());
    switch (*outcome) {
        case FriendRequestOutcome::Sent:
        // A repeated request gets the same answer as a new one, so sending it twice is harmless to
        // the client.
        case FriendRequestOutcome::AlreadyLinked:
            return ReplyJson(response, 200, R"({"sent":true})");
        case FriendRequestOutcome::UnknownName:
            return ReplyError(response, 404, Messages::kUnknownPlayer);
        case FriendRequestOutcome::ToSelf:
            return ReplyError(response, 400, Messages::kFriendSelf);
    }
}

void AcceptFriend(const AccountRow& account, const httplib::Request& request, httplib::Response& response,
                  ServerState& state) {
    // Only ever bound as a parameter.
    const std::string requester = request.matches[1];
    // The route's [^/]* also matches nothing, so "/friends//accept" arrives here with an empty id.
    // It gets the same 404 as a request that does not exist.
    if (requester.empty() || requester == "." || requester == "..") {
        return ReplyError(response, 404, Messages::kNoFriendRequest);
    }
    auto outcome = state.friends.Accept(account.id, requester);
    if (!outcome) return ReplyInternalError(response, outcome.Error());
    switch (*outcome) {
        case FriendAcceptOutcome::Accepted:
            return ReplyJson(response, 200, R"({"accepted":true})");
        case FriendAcceptOutcome::AlreadyFriends:
            return ReplyError(response, 409, Messages::kAlreadyFriends);
        case FriendAcceptOutcome::NoRequest:
            return ReplyError(response, 404, Messages::kNoFriendRequest);
    }
}

}  // namespace

void AddFriendRoutes(httplib::Server& server, ServerState& state) {
    server.Get("/api/v20/friends", Authenticated(state, ListFriends));
    server.Post("/api/v20/friends/request", Authenticated(state, RequestFriend));
    server.Post(R"(/api/v20/friends/([^/]*)/accept)", Authenticated(state, AcceptFriend));
}

}  // namespace Velmo::Server
