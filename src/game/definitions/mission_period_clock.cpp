/*
 * Derives period keys and the countdown text from a UTC time passed in by the caller; no clock is
 * read and no state is kept. The keys look back to the start of the current period, while
 * NextRenewal looks forward to the start of the next one. Both sides must agree on the boundaries,
 * Monday for weeks and the first for months, or the countdown would reach zero at a moment when
 * the key does not change.
 */
#include "game/definitions/mission_period_clock.h"

#include <cstdio>
#include <optional>

#include "engine/core/iso8601.h"

namespace Velmo::RPG {

namespace {

int WeekdayNumber(Engine::DateTime time) { return static_cast<int>(time.WeekDay()); }  // Sunday 0

std::optional<Engine::DateTime> NextRenewal(MissionCategory category, Engine::DateTime now) {
    const Engine::DateTime today = now.Date();
    switch (category) {
        case MissionCategory::Daily:
            return today.AddDays(1);
        case MissionCategory::Weekly: {
            // Days until Monday, with Sunday as 0: Wednesday (3) gives 5 and Sunday gives 1.
            // Monday gives 0, which the next line turns into 7, since this week's renewal has
            // already happened.
            const int days = (8 - WeekdayNumber(now)) % 7;
            return today.AddDays(days == 0 ? 7 : days);
        }
        case MissionCategory::MonthlyPass: {
            const Engine::CivilTime civil = now.ToCivil();
            const bool december = civil.month == 12;
            const Engine::CivilTime first{december ? civil.year + 1 : civil.year,
                                          december ? 1 : civil.month + 1, 1};
            // Past the last representable month the renewal is the end of the calendar.
            return Engine::DateTime::FromCivil(first).value_or(Engine::DateTime::Max());
        }
        case MissionCategory::Story:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::string GetDailyPeriodKey(Engine::DateTime utcNow) { return Engine::FormatIsoDate(utcNow); }

std::string GetWeeklyPeriodKey(Engine::DateTime utcNow) {
    // Days since Monday: Monday (1) gives 0, Thursday (4) gives 3 and Sunday (0) gives 6, so
    // Sunday closes the week instead of opening it.
    const int back = (WeekdayNumber(utcNow) + 6) % 7;
    return Engine::FormatIsoDate(utcNow.Date().AddDays(-back));
}

std::string GetMonthlyPeriodKey(Engine::DateTime utcNow) {
    const Engine::CivilTime civil = utcNow.ToCivil();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", civil.year, civil.month);
    return text;
}

std::string GetMissionResetText(MissionCategory category, Engine::DateTime utcNow) {
    const std::optional<Engine::DateTime> next = NextRenewal(category, utcNow);
    if (!next) return "Permanente";
    constexpr std::int64_t kTicksPerMinute = 60 * Engine::DateTime::kTicksPerSecond;
    constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    // Stays at 0 when the renewal is not later than now, as can happen at the end of the calendar.
    const std::int64_t span = next->Ticks() > utcNow.Ticks() ? next->Ticks() - utcNow.Ticks() : 0;
    const std::int64_t days = span / Engine::DateTime::kTicksPerDay;
    // The remainder drops the whole days already counted: a span of 80 h 40 min is 3 days and 80 %
    // 24 = 8 hours, shown as "3d 8h". Parts of a minute are cut off, so the last minute reads "0h
    // 0m".
    const std::int64_t hours = span / kTicksPerHour % 24;
    const std::int64_t minutes = span / kTicksPerMinute % 60;
    if (days >= 1) return std::to_string(days) + "d " + std::to_string(hours) + "h";
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

}  // namespace Velmo::RPG
