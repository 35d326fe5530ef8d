#pragma once

// The calendar of the rotating missions. A period is named by a key taken from the UTC date: the day
// ("2026-12-18"), the Monday that starts the week ("2026-12-14") or the month ("2026-12"). Whenever the key
// changes, forwards or backwards, a new period starts. The lobby also shows how long a period has left.

#include <string>

#include "engine/core/date_time.h"
#include "game/definitions/mission_category.h"

namespace Velmo::RPG {

// "yyyy-MM-dd" of the UTC date.
std::string GetDailyPeriodKey(Engine::DateTime utcNow);
// "yyyy-MM-dd" of the Monday on or before the UTC date; a week may start in the previous year.
std::string GetWeeklyPeriodKey(Engine::DateTime utcNow);
// "yyyy-MM" of the UTC date.
std::string GetMonthlyPeriodKey(Engine::DateTime utcNow);

// Time until the category renews, as "3d 8h" from a whole day on and "8h 40m" below it; "Permanente"
// for Story. The next renewal is the next UTC midnight, Monday or first of the month.
std::string GetMissionResetText(MissionCategory category, Engine::DateTime utcNow);

}  // namespace Velmo::RPG
