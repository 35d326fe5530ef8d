/*
 * Works out how far an account is in its missions and records claims, paying by mail. Look and
 * Claim begin alike: take the lock, begin a transaction, load the save's counters with ReadSave,
 * then ask State about a mission. For daily and weekly missions State compares a counter with a
 * baseline stored on the period's first look, so even listing missions can write and must commit.
 * Claim then inserts the reward mail and the claim row in the same transaction. Keldrins reach the
 * wallet later, when MailStore::Claim takes that mail.
 */
#include "server/mission_store.h"

#include <algorithm>
#include <optional>

#include "engine/core/guid.h"
#include "engine/core/iso8601.h"
#include "engine/core/numbers.h"
#include "server/mail_store.h"
#include "server/mission_period.h"
#include "server/save_counters.h"

namespace Velmo::Server {

using Engine::DateTime;
using Engine::Fail;
using Engine::Result;
using Engine::Status;

namespace {

// The statements of one look or claim; the caller holds the lock and a transaction.
class MissionQueries {
public:
    // Keeps a view of the account id, so the caller's text must outlive this object. One fixed
    // time makes the period keys agree throughout, even if midnight passes meanwhile.
    MissionQueries(Database& database, std::string_view accountId, DateTime now)
        : database_(database), accountId_(accountId), now_(now) {}

    // Must run before State, which reads the counters loaded here. An account without a save is no
    // error and keeps the default counters.
    Status ReadSave() {
        auto query = database_.Prepare("SELECT document FROM saves WHERE account_id = ?1");
        if (!query) return Fail(query.Error());
        auto row = query->Bind(1, accountId_).Step();
        if (!row) return Fail(row.Error());
        if (*row) counters_ = SaveCounters::Read(query->Text(0));
        return Status::Success();
    }

    Result<RemoteMission> State(const ServerMission& mission) {
        const MissionPeriod period = PeriodOfCategory(mission.category);
        // The target is converted to the counter's own units: with a factor of 60, a target of 3
        // would become 180. Saturating keeps a huge product at the maximum, where wrapping could
        // make it small and easily met.
        RemoteMission state{
            mission.id,
            mission.title,
            mission.description,
            mission.category,
            mission.metric,
            PeriodKey(period, now_),
            mission.revision,
            Engine::SaturatingMultiply(mission.target, CounterUnitsPerTargetUnit(mission.metric))};
        const std::optional<std::int64_t> value = counters_.Value(mission.metric);
        if (value) {
            state.supported = true;
            state.progress = *value;
            // Permanent missions count the whole lifetime value. The others count from the
            // baseline: 40 at the first look and 55 now give 15, while an older save reading 30
            // gives 0 and not -10.
            if (period != MissionPeriod::Permanent) {
                auto baseline = Baseline(mission.metric, state.periodKey, *value);
                if (!baseline) return Fail(baseline.Error());
                // Counters only grow, but a save replaced by an older copy may read lower than its baseline.
                state.progress = std::max<std::int64_t>(0, *value - *baseline);
            }
        }
        auto claimed = IsClaimed(mission.id, state.periodKey);
        if (!claimed) return Fail(claimed.Error());
        state.claimed = *claimed;
        state.claimable = state.supported && !state.claimed && state.progress >= state.target;
        return state;
    }

    // False when the claim of this period was already recorded.
    Result<bool> RecordClaim(const RemoteMission& state, std::string_view mailId,
                             std::string_view claimedAt) {
        // OR IGNORE turns a clash with an existing row into zero changes rather than an error,
        // which is how a repeated claim shows.
        auto insert = database_.Prepare(
            "INSERT OR IGNORE INTO mission_claims (account_id, mission_id, period_key, revision, claimed_at, "
            "mail_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        if (!insert) return Fail(insert.Error());
        if (Status stored = insert->Bind(1, accountId_)
                                .Bind(2, state.id)
                                .Bind(3, state.periodKey)
                                .Bind(4, state.revision)
                                .Bind(5, claimedAt)
                                .Bind(6, mailId)
                                .Run();
            !stored) {
            return Fail(stored.Error());
        }
        return insert->Changes() == 1;
    }

private:
    // The counter's value at the period's first look, stored now when this is that look.
    Result<std::int64_t> Baseline(std::string_view metric, std::string_view periodKey, std::int64_t value) {
        {
            // The first mission to look at a metric in a period fixes the value, and later
            // missions on the same metric and period share it. The braces end this query before
            // the statements below change the same table.
            auto query = database_.Prepare(
                "SELECT value FROM mission_baselines WHERE account_id = ?1 AND period_key = ?2 AND metric = "
                "?3");
            if (!query) return Fail(query.Error());
            auto row = query->Bind(1, accountId_).Bind(2, periodKey).Bind(3, metric).Step();
            if (!row) return Fail(row.Error());
            if (*row) return query->Integer(0);
        }
        // Keeps the current day's and week's keys, since a new day must not wipe the week's
        // baseline: on 2026-12-29 it spares "2026-12-29" and "2026-W53". Both keys stay the same
        // for this object, so once is enough.
        if (!prunedOldPeriods_) {
            // A new period has begun for this account, so the baselines of ended ones are no longer needed.
            auto prune = database_.Prepare(
                "DELETE FROM mission_baselines WHERE account_id = ?1 AND period_key NOT IN (?2, ?3)");
            if (!prune) return Fail(prune.Error());
            if (Status pruned = prune->Bind(1, accountId_)
                                    .Bind(2, PeriodKey(MissionPeriod::Daily, now_))
                                    .Bind(3, PeriodKey(MissionPeriod::Weekly, now_))
                                    .Run();
                !pruned) {
                return Fail(pruned.Error());
            }
            prunedOldPeriods_ = true;
        }
        auto insert = database_.Prepare(
            "INSERT INTO mission_baselines (account_id, period_key, metric, value) VALUES (?1, ?2, ?3, ?4)");
        if (!insert) return Fail(insert.Error());
        if (Status stored =
                insert->Bind(1, accountId_).Bind(2, periodKey).Bind(3, metric).Bind(4, value).Run();
            !stored) {
            return Fail(stored.Error());
        }
        // Returning the value itself makes progress 0 at the first look.
        return value;
    }

    // The revision is not part of the lookup, so raising it does not reopen a claimed mission. A
    // permanent mission has one key and so stays claimed for good.
    Result<bool> IsClaimed(std::string_view missionId, std::string_view periodKey) {
        auto query = database_.Prepare(
            "SELECT 1 FROM mission_claims WHERE account_id = ?1 AND mission_id = ?2 AND period_key = ?3");
        if (!query) return Fail(query.Error());
        auto row = query->Bind(1, accountId_).Bind(2, missionId).Bind(3, periodKey).Step();
        if (!row) return Fail(row.Error());
        return *row;
    }

    Database& database_;
    std::string_view accountId_;
    DateTime now_;
    SaveCounters counters_;
    bool prunedOldPeriods_ = false;
};

// Carries the mission's rewards as unclaimed attachments. The new id is also what the claim row
// and the receipt refer to.
MailMessage RewardMail(const ServerMission& mission, std::string createdAt) {
    return MailMessage{Engine::NewGuid(),
                       "Missão concluída: " + mission.title,
                       "Você cumpriu \"" + mission.title +
                           "\". O Conselho envia sua recompensa em anexo; resgate-a no Correio Imperial.",
                       std::string(MissionStore::kSender),
                       std::move(createdAt),
                       false,
                       mission.rewards};
}

}  // namespace

// One failing mission fails the entire list, and the return without a commit keeps none of the
// baselines stored on the way.
Result<std::vector<RemoteMission>> MissionStore::Look(std::string_view accountId,
                                                      const MissionCatalog& catalog, DateTime now) {
    auto lock = database_.Lock();
    auto transaction = Transaction::Begin(database_);
    if (!transaction) return Fail(transaction.Error());
    MissionQueries queries(database_, accountId, now);
    if (Status read = queries.ReadSave(); !read) return Fail(read.Error());
    std::vector<RemoteMission> missions;
    missions.reserve(catalog.All().size());
    for (const ServerMission& mission : catalog.All()) {
        auto state = queries.State(mission);
        if (!state) return Fail(state.Error());
        missions.push_back(std::move(state).Value());
    }
    if (Status committed = transaction->Commit(); !committed) return Fail(committed.Error());
    return missions;
}

Result<MissionClaim> MissionStore::Claim(std::string_view accountId, const ServerMission& mission,
                                         DateTime now) {
    // Held from the check to the commit, so of two claims at once the second waits and then finds
    // the first one's row.
    auto lock = database_.Lock();
    auto transaction = Transaction::Begin(database_);
    if (!transaction) return Fail(transaction.Error());
    MissionQueries queries(database_, accountId, now);
    if (Status read = queries.ReadSave(); !read) return Fail(read.Error());
    auto state = queries.State(mission);
    if (!state) return Fail(state.Error());
    if (state->claimed) return MissionClaim{ClaimOutcome::AlreadyClaimed, {}};
    if (!state->claimable) {
        // A first look that set a baseline is kept, so the period still counts from here.
        if (Status committed = transaction->Commit(); !committed) return Fail(committed.Error());
        return MissionClaim{ClaimOutcome::NotComplete, {}};
    }
    const std::string claimedAt = Engine::FormatIso8601(now);
    const MailMessage mail = RewardMail(mission, claimedAt);
    // The mail comes first: the claim row refers to it.
    if (Status mailed = InsertMail(database_, accountId, mail); !mailed) return Fail(mailed.Error());
    // If this fails or reports false, the return without a commit drops the mail inserted above,
    // so no second reward is sent.
    auto recorded = queries.RecordClaim(*state, mail.id, claimedAt);
    if (!recorded) return Fail(recorded.Error());
    // Unreachable while the lock is held over the check, but the key decides in any case.
    if (!*recorded) return MissionClaim{ClaimOutcome::AlreadyClaimed, {}};
    // The mail and its claim become lasting together here, and the receipt is returned after that
    // alone.
    if (Status committed = transaction->Commit(); !committed) return Fail(committed.Error());
    return MissionClaim{ClaimOutcome::Claimed,
                        MissionClaimReceipt{mission.id, state->periodKey, mail.id, claimedAt}};
}

}  // namespace Velmo::Server
