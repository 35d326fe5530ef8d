#pragma once

// Each account's mail: messages from the game's staff, some carrying attachments the player takes from the
// mail tab. Mission claims write here in their own transaction, so a reward is mailed exactly when its
// claim is recorded.

#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "server/api_records.h"
#include "server/database.h"

namespace Velmo::Server {

// Adds the message and its attachments, in order. The caller holds the database's lock and a transaction.
Engine::Status InsertMail(Database& database, std::string_view accountId, const MailMessage& message);

class MailStore {
public:
    explicit MailStore(Database& database) : database_(database) {}

    // The account's messages, newest first, each with its attachments in the order they were added.
    Engine::Result<std::vector<MailMessage>> Inbox(std::string_view accountId);

private:
    Database& database_;
};

}  // namespace Velmo::Server
