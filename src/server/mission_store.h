#pragma once

// Each account's server missions: progress read from its stored save, the counter's value at the first
// look of each daily and weekly period (its baseline), and the claims, one per mission and period. A
// periodic mission's progress is the counter's growth since its baseline, so only play in the period
// counts; a permanent one counts the whole counter.
//
// Claiming checks, records the claim and mails the reward in one IMMEDIATE transaction under the database's
// lock, and the claim's key (account, mission, period) is unique, so of two claims racing one wins.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/result.h"
#include "server/api_records.h"
#include "server/database.h"
#include "server/mission_catalog.h"

namespace Velmo::Server {

enum class ClaimOutcome { Claimed, AlreadyClaimed, NotComplete };

struct MissionClaim {
    ClaimOutcome outcome = ClaimOutcome::NotComplete;
    // Filled when claimed.
    MissionClaimReceipt receipt;
};

class MissionStore {
public:
    // Who the reward mail is signed by.
    static constexpr std::string_view kSender = "Conselho de Orvandel";

    explicit MissionStore(Database& database) : database_(database) {}

    // The catalogue's missions as the account sees them now, in catalogue order. The first look in a
    // period stores the baselines it needs.
    Engine::Result<std::vector<RemoteMission>> Look(std::string_view accountId, const MissionCatalog& catalog,
                                                    Engine::DateTime now);
    Engine::Result<MissionClaim> Claim(std::string_view accountId, const ServerMission& mission,
                                       Engine::DateTime now);

private:
    Database& database_;
};

}  // namespace Velmo::Server
