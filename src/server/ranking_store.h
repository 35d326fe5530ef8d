#pragma once

// Rankings computed from the stored saves. A player is ranked in a category when their save holds a value
// above 0 for it; ranked players are ordered by value, highest first, then by the earlier account, so the
// order is the same at every request and paging never shows a player twice.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "server/database.h"
#include "server/ranking_metrics.h"
#include "server/save_counters.h"

namespace Velmo::Server {

struct RankedPlayer {
    std::int64_t position = 0;  // from 1
    std::string accountId;
    std::string username;
    std::int64_t value = 0;
};

// The value of one category in a save's counters; 0 when the save does not hold it.
std::int64_t MetricValue(const SaveCounters& counters, const RankingMetric& metric);

class RankingStore {
public:
    explicit RankingStore(Database& database) : database_(database) {}

    // Every ranked player of the category, in ranking order.
    Engine::Result<std::vector<RankedPlayer>> Standings(const RankingMetric& metric);

private:
    Database& database_;
};

}  // namespace Velmo::Server
