#pragma once

// The categories players are ranked in, each a value of the stored save under a key of the API. Keys are
// lower-case letters and hyphens only, since the client finds statistics in a reply by that pattern;
// "level" is the category the client opens on.

#include <cstdint>
#include <span>
#include <string_view>

namespace Velmo::Server {

struct RankingMetric {
    std::string_view key;
    std::string_view label;
    std::string_view unit;
    // The save counter it reads (see save_counters.h), and how many of its units make one of ours.
    std::string_view counter;
    std::int64_t counterUnits = 1;
};

std::span<const RankingMetric> RankingMetrics();
// nullptr for a key no category has.
const RankingMetric* FindRankingMetric(std::string_view key);

}  // namespace Velmo::Server
