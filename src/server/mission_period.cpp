/*
 * Maps a mission category to its period, and a period and a time to the text key under which
 * MissionStore files claims and baselines. Those keys are stored and compared as text, so changing
 * their format would cut existing rows off from their period.
 */
#include "server/mission_period.h"

#include <cstdio>

#include "engine/core/iso8601.h"

namespace Velmo::Server {

using Engine::DateTime;

namespace {

// An ISO week belongs to the year of its Thursday, and week 1 is the one holding that year's first Thursday.
std::string IsoWeekKey(DateTime now) {
    // Counts days from Monday, with Sunday as 0 in WeekDay: Tuesday 2026-12-29 gives 1, so its
    // Thursday is 12-31. That is day 364 counted from 0, and 364 / 7 + 1 = 53. Friday 2027-01-01
    // steps back to the same Thursday and shares the key.
    const int fromMonday = (static_cast<int>(now.WeekDay()) + 6) % 7;
    const DateTime thursday = now.Date().AddDays(3 - fromMonday);
    const int year = thursday.ToCivil().year;
    const DateTime firstOfYear = *DateTime::FromCivil({.year = year, .month = 1, .day = 1});
    const auto dayOfYear = (thursday.Ticks() - firstOfYear.Ticks()) / DateTime::kTicksPerDay;
    const auto week = dayOfYear / 7 + 1;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-W%02d", year, static_cast<int>(week));
    return text;
}

}  // namespace

MissionPeriod PeriodOfCategory(std::string_view category) {
    if (category == "daily") return MissionPeriod::Daily;
    if (category == "weekly") return MissionPeriod::Weekly;
    return MissionPeriod::Permanent;
}

std::string PeriodKey(MissionPeriod period, DateTime utcNow) {
    switch (period) {
        case MissionPeriod::Daily:
            return Engine::FormatIsoDate(utcNow);
        case MissionPeriod::Weekly:
            return IsoWeekKey(utcNow);
        case MissionPeriod::Permanent:
            break;
    }
    return std::string(kPermanentPeriodKey);
}

}  // namespace Velmo::Server
