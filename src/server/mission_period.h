#pragma once

// The periods server missions count in. Daily missions renew at each UTC midnight and weekly ones at the
// start of each ISO week (Monday, UTC); the other categories never renew. A period is named by its key:
// "2026-12-29", "2026-W53", or "permanent".

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Velmo::Server {

enum class MissionPeriod { Daily, Weekly, Permanent };

inline constexpr std::string_view kPermanentPeriodKey = "permanent";

MissionPeriod PeriodOfCategory(std::string_view category);
std::string PeriodKey(MissionPeriod period, Engine::DateTime utcNow);

}  // namespace Velmo::Server
