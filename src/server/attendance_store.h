#pragma once

// Daily attendance. Days are UTC days; registering on the day after the last one extends the streak, and a
// missed day breaks it, so the next registration starts again at day 1. Each registration mails the day's
// Keldrins, which reach the wallet when the mail is claimed. The check, the new streak and the mail are
// written in one IMMEDIATE transaction, so a day is registered once however many requests race.

#include <cstdint>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/result.h"
#include "server/database.h"
#include "server/hub_records.h"

namespace Velmo::Server {

// The Keldrins of the given day of a streak (from 1); the schedule repeats every week.
std::int32_t AttendanceReward(std::int32_t day);

struct AttendanceClaim {
    bool registered = false;  // false when today was already registered
};

class AttendanceStore {
public:
    static constexpr std::string_view kSender = "Tesouraria Imperial";

    explicit AttendanceStore(Database& database) : database_(database) {}

    Engine::Result<Attendance> Look(std::string_view accountId, Engine::DateTime now);
    Engine::Result<AttendanceClaim> Claim(std::string_view accountId, Engine::DateTime now);

private:
    Database& database_;
};

}  // namespace Velmo::Server
