/*
 * Pays a daily attendance reward by mail and keeps one row per account with the last registered
 * day and the streak. Look and Claim read that row through the same helpers, so the reward Look
 * announces is the one Claim pays on the same day. Claim writes the mail and the row in one
 * transaction: neither is kept without the other.
 */
#include "server/attendance_store.h"

#include <optional>
#include <string>

#include "engine/core/guid.h"
#include "engine/core/iso8601.h"
#include "server/mail_store.h"

namespace Velmo::Server {

using Engine::DateTime;
using Engine::Fail;
using Engine::Result;
using Engine::Status;

namespace {

// Rewards for streak days 1 to 7, in order; AttendanceReward takes the cycle's length from this
// array.
constexpr std::int32_t kWeek[] = {10, 10, 15, 15, 20, 25, 50};

struct Registered {
    std::string lastDay;
    std::int32_t streak = 0;
};

Result<std::optional<Registered>> ReadAttendance(Database& database, std::string_view accountId) {
    auto query = database.Prepare("SELECT last_day, streak FROM attendance WHERE account_id = ?1");
    if (!query) return Fail(query.Error());
    auto row = query->Bind(1, accountId).Step();
    if (!row) return Fail(row.Error());
    if (!*row) return std::optional<Registered>();
    return std::optional<Registered>(
        Registered{query->Text(0), static_cast<std::int32_t>(query->Integer(1))});
}

// The streak a registration today continues: the stored one when the last day was yesterday, else none.
std::int32_t LiveStreak(const std::optional<Registered>& stored, DateTime now) {
    if (!stored) return 0;
    const std::string today = Engine::FormatIsoDate(now);
    const std::string yesterday = Engine::FormatIsoDate(now.AddDays(-1));
    // Today counts as well as yesterday, so Look still shows the streak after a claim. Claim has
    // already returned in that case, so there it is yesterday that carries the streak on.
    return stored->lastDay == today || stored->lastDay == yesterday ? stored->streak : 0;
}

// The amount is looked up once and used in both the text and the attachment, so they cannot
// differ. The `false` marks the attachment as not yet taken.
MailMessage AttendanceMail(std::int32_t day, std::string createdAt) {
    const std::int32_t keldrins = AttendanceReward(day);
    return MailMessage{Engine::NewGuid(),
                       "Presença registrada: dia " + std::to_string(day),
                       "A Tesouraria anotou sua passagem por Quelmar hoje. Os " + std::to_string(keldrins) +
                           " Keldrins do dia " + std::to_string(day) +
                           " da sua sequência seguem em anexo; resgate-os aqui mesmo.",
                       std::string(AttendanceStore::kSender),
                       std::move(createdAt),
                       false,
                       {Reward{"currency", "keldrins", keldrins}}};
}

}  // namespace

std::int32_t AttendanceReward(std::int32_t day) {
    constexpr std::int32_t length = static_cast<std::int32_t>(std::size(kWeek));
    // Day 7 gives index 6 and pays 50; day 8 wraps to index 0 and pays 10. Days below 1 get the
    // first entry, which keeps a negative remainder from becoming an index.
    return kWeek[(day < 1 ? 0 : (day - 1) % length)];
}

Result<Attendance> AttendanceStore::Look(std::string_view accountId, DateTime now) {
    auto lock = database_.Lock();
    auto stored = ReadAttendance(database_, accountId);
    if (!stored) return Fail(stored.Error());
    const bool registeredToday = *stored && (*stored)->lastDay == Engine::FormatIsoDate(now);
    const std::int32_t streak = LiveStreak(*stored, now);
    // The reward is for the next registration. With a streak of 3 ending yesterday, it is day 4's
    // 15, open to claim now; once claimed, the streak is 4 and the reward shown is day 5's 20, for
    // tomorrow.
    return Attendance{!registeredToday, streak, AttendanceReward(streak + 1)};
}

Result<AttendanceClaim> AttendanceStore::Claim(std::string_view accountId, DateTime now) {
    auto lock = database_.Lock();
    auto transaction = Transaction::Begin(database_);
    if (!transaction) return Fail(transaction.Error());
    auto stored = ReadAttendance(database_, accountId);
    if (!stored) return Fail(stored.Error());
    const std::string today = Engine::FormatIsoDate(now);
    // A repeated claim on the same day is a normal result, not an error, and leaves before
    // anything is written. The lock taken above covers this check and the writes below.
    if (*stored && (*stored)->lastDay == today) return AttendanceClaim{false};

    const std::int32_t streak = LiveStreak(*stored, now) + 1;
    const MailMessage mail = AttendanceMail(streak, Engine::FormatIso8601(now));
    if (Status mailed = InsertMail(database_, accountId, mail); !mailed) return Fail(mailed.Error());
    // The first claim inserts the row and later ones overwrite it. After a missed day LiveStreak
    // gives 0, so the stored streak starts again at 1.
    auto upsert = database_.Prepare(
        "INSERT INTO attendance (account_id, last_day, streak) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (account_id) DO UPDATE SET last_day = excluded.last_day, streak = excluded.streak");
    if (!upsert) return Fail(upsert.Error());
    if (Status written = upsert->Bind(1, accountId).Bind(2, today).Bind(3, std::int64_t{streak}).Run();
        !written) {
        return Fail(written.Error());
    }
    if (Status committed = transaction->Commit(); !committed) return Fail(committed.Error());
    return AttendanceClaim{true};
}

}  // namespace Velmo::Server
