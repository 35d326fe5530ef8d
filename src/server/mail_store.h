#pragma once

// Each account's mail: messages from the game's staff, some carrying attachments the player takes from the
// mail tab. Mission claims write here in their own transaction, so a reward is mailed exactly when its
// claim is recorded.
//
// Claiming a message takes its attachments once, and only for the account it was sent to: the check, the
// mark and the credit of its Keldrins run in one IMMEDIATE transaction under the database's lock. Keldrins
// go to the wallet; other kinds (gold, items, heroes) are only marked as taken, for delivery by a later
// server.

#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "server/api_records.h"
#include "server/database.h"
#include "server/hub_records.h"

namespace Velmo::Server {

// Adds the message and its attachments, in order. The caller holds the database's lock and a transaction.
Engine::Status InsertMail(Database& database, std::string_view accountId, const MailMessage& message);

enum class MailClaimOutcome { Claimed, NotFound, AlreadyClaimed, NothingAttached };

struct MailClaim {
    MailClaimOutcome outcome = MailClaimOutcome::NotFound;
    // The balance after the claim, when claimed.
    Wallet wallet;
};

class MailStore {
public:
    explicit MailStore(Database& database) : database_(database) {}

    // The account's messages, newest first, each with its attachments in the order they were added.
    Engine::Result<std::vector<MailMessage>> Inbox(std::string_view accountId);
    // A message of another account is reported as not found, so its id tells nothing.
    Engine::Result<MailClaim> Claim(std::string_view accountId, std::string_view mailId);

private:
    Database& database_;
};

}  // namespace Velmo::Server
