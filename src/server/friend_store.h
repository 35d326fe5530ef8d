#pragma once

// Friend requests and friendships between accounts. A request names the recipient by user name; the pair
// is one row whichever side asked first, so asking again, from either side, adds nothing. Only the
// recipient can accept, and accepting is one conditional update, so it cannot happen twice.

#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/result.h"
#include "server/database.h"
#include "server/hub_records.h"

namespace Velmo::Server {

enum class FriendRequestOutcome { Sent, AlreadyLinked, UnknownName, ToSelf };
enum class FriendAcceptOutcome { Accepted, AlreadyFriends, NoRequest };

class FriendStore {
public:
    explicit FriendStore(Database& database) : database_(database) {}

    Engine::Result<FriendRequestOutcome> Request(std::string_view accountId, std::string_view recipientName,
                                                 Engine::DateTime now);
    Engine::Result<FriendAcceptOutcome> Accept(std::string_view accountId, std::string_view requesterId);
    // The account's requests, sent and received, and friendships, oldest first.
    Engine::Result<std::vector<Friend>> List(std::string_view accountId);

private:
    Database& database_;
};

}  // namespace Velmo::Server
