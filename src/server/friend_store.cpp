/*
 * Keeps friend links as rows of the friends table, with accepted going from 0 to 1. Request()
 * resolves a user name to an account id, looks for a link in either direction and inserts a
 * pending row; Accept() flips that row, and List() reads both kinds. Each method takes the
 * database lock first and holds it until it returns, so its statements run as one unit among users
 * of that lock.
 */
#include "server/friend_store.h"

#include <string>

#include "engine/core/iso8601.h"

namespace Velmo::Server {

using Engine::DateTime;
using Engine::Fail;
using Engine::Result;
using Engine::Status;

Result<FriendRequestOutcome> FriendStore::Request(std::string_view accountId, std::string_view recipientName,
                                                  DateTime now) {
    auto lock = database_.Lock();
    // The lookups and the insert share one transaction. Only the path that inserts reaches
    // Commit(); the earlier returns have written nothing.
    auto transaction = Transaction::Begin(database_);
    if (!transaction) return Fail(transaction.Error());
    std::string recipient;
    {
        auto query = database_.Prepare("SELECT id FROM accounts WHERE username = ?1");
        if (!query) return Fail(query.Error());
        auto row = query->Bind(1, recipientName).Step();
        if (!row) return Fail(row.Error());
        if (!*row) return FriendRequestOutcome::UnknownName;
        recipient = query->Text(0);
    }
    // The caller passes a name, so asking oneself shows only once the name has become an id.
    if (recipient == accountId) return FriendRequestOutcome::ToSelf;
    {
        // Both directions are tested: if A has asked B, B asking A finds the row (A, B) and adds
        // no second one.
        auto query = database_.Prepare(
            "SELECT 1 FROM friends WHERE (requester = ?1 AND recipient = ?2) OR (requester = ?2 AND "
            "recipient = "
            "?1)");
        if (!query) return Fail(query.Error());
        auto row = query->Bind(1, accountId).Bind(2, recipient).Step();
        if (!row) return Fail(row.Error());
        if (*row) return FriendRequestOutcome::AlreadyLinked;
    }
    auto insert = database_.Prepare(
        "INSERT INTO friends (requester, recipient, created_at, accepted) VALUES (?1, ?2, ?3, 0)");
    if (!insert) return Fail(insert.Error());
    if (Status stored =
            insert->Bind(1, accountId).Bind(2, recipient).Bind(3, Engine::FormatIso8601(now)).Run();
        !stored) {
        return Fail(stored.Error());
    }
    if (Status committed = transaction->Commit(); !committed) return Fail(committed.Error());
    return FriendRequestOutcome::Sent;
}

Result<FriendAcceptOutcome> FriendStore::Accept(std::string_view accountId, std::string_view requesterId) {
    auto lock = database_.Lock();
    auto accept = database_.Prepare(
        "UPDATE friends SET accepted = 1 WHERE requester = ?1 AND recipient = ?2 AND accepted = 0");
    if (!accept) return Fail(accept.Error());
    if (Status accepted = accept->Bind(1, requesterId).Bind(2, accountId).Run(); !accepted) {
        return Fail(accepted.Error());
    }
    // The update matches pending rows only, so a changed row means this very call accepted it.
    // Otherwise the next query tells an accepted link from none.
    if (accept->Changes() == 1) return FriendAcceptOutcome::Accepted;
    // Direction matters here. With the row (A, B), B accepting A matches, but A accepting B finds
    // nothing and gets NoRequest.
    auto query = database_.Prepare("SELECT 1 FROM friends WHERE requester = ?1 AND recipient = ?2");
    if (!query) return Fail(query.Error());
    auto row = query->Bind(1, requesterId).Bind(2, accountId).Step();
    if (!row) return Fail(row.Error());
    return *row ? FriendAcceptOutcome::AlreadyFriends : FriendAcceptOutcome::NoRequest;
}

Result<std::vector<Friend>> FriendStore::List(std::string_view accountId) {
    auto lock = database_.Lock();
    // The CASE picks the side that is not the viewer: for the row (A, B), A sees B's name and B
    // sees A's.
    auto query = database_.Prepare(
        "SELECT friends.requester, friends.recipient, accounts.username, friends.accepted FROM friends "
        "JOIN accounts ON accounts.id = CASE WHEN friends.requester = ?1 THEN friends.recipient ELSE "
        "friends.requester END "
        "WHERE friends.requester = ?1 OR friends.recipient = ?1 ORDER BY friends.rowid");
    if (!query) return Fail(query.Error());
    query->Bind(1, accountId);
    std::vector<Friend> friends;
    while (true) {
        auto row = query->Step();
        if (!row) return Fail(row.Error());
        if (!*row) break;
        friends.push_back(Friend{query->Text(0), query->Text(1), query->Text(2), query->Integer(3) != 0});
    }
    return friends;
}

}  // namespace Velmo::Server
