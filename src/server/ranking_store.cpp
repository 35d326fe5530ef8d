#include "server/ranking_store.h"

#include <algorithm>

namespace Velmo::Server {

using Engine::Fail;
using Engine::Result;

namespace {

// One account's stored save with the name it is ranked under.
struct PlayerSave {
    std::string accountId;
    std::string username;
    std::string document;
};

}  // namespace

std::int64_t MetricValue(const SaveCounters& counters, const RankingMetric& metric) {
    const std::int64_t value = counters.Value(metric.counter).value_or(0);
    return metric.counterUnits > 1 ? value / metric.counterUnits : value;
}

Result<std::vector<RankedPlayer>> RankingStore::Standings(const RankingMetric& metric) {
    std::vector<PlayerSave> saves;
    {
        auto lock = database_.Lock();
        // Earliest account first, so that a stable sort by value leaves ties in that order.
        auto query = database_.Prepare(
            "SELECT accounts.id, accounts.username, saves.document FROM saves JOIN accounts ON accounts.id = "
            "saves.account_id ORDER BY accounts.created_at, accounts.id");
        if (!query) return Fail(query.Error());
        while (true) {
            auto row = query->Step();
            if (!row) return Fail(row.Error());
            if (!*row) break;
            saves.push_back(PlayerSave{query->Text(0), query->Text(1), query->Text(2)});
        }
    }
    // The documents are read outside the lock: other requests need not wait for the parsing.
    std::vector<RankedPlayer> ranked;
    for (PlayerSave& save : saves) {
        const std::int64_t value = MetricValue(SaveCounters::Read(save.document), metric);
        if (value > 0)
            ranked.push_back(RankedPlayer{0, std::move(save.accountId), std::move(save.username), value});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedPlayer& a, const RankedPlayer& b) { return a.value > b.value; });
    for (std::size_t index = 0; index < ranked.size(); ++index) {
        ranked[index].position = static_cast<std::int64_t>(index) + 1;
    }
    return ranked;
}

}  // namespace Velmo::Server
