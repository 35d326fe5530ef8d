#pragma once

// The records of the rankings routes, as the cloud panel reads them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"

namespace Velmo::Server {

// One ranking category.
struct Metric {
    std::string key;
    std::string label;
    std::string unit;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("key", &Metric::key), Field("label", &Metric::label),
                                    Field("unit", &Metric::unit));
    }
};

struct RankingEntry {
    std::int64_t position = 0;
    std::string playerId;
    std::string username;
    std::int64_t value = 0;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("position", &RankingEntry::position), Field("playerId", &RankingEntry::playerId),
            Field("username", &RankingEntry::username), Field("value", &RankingEntry::value));
    }
};

// One page of a category; `total` counts every ranked player.
struct RankingPage {
    std::string metric;
    std::string label;
    std::string unit;
    std::int32_t page = 1;
    std::int32_t pageSize = 20;
    std::int64_t total = 0;
    std::vector<RankingEntry> entries;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("metric", &RankingPage::metric), Field("label", &RankingPage::label),
            Field("unit", &RankingPage::unit), Field("page", &RankingPage::page),
            Field("pageSize", &RankingPage::pageSize), Field("total", &RankingPage::total),
            Field("entries", &RankingPage::entries));
    }
};

// The player's own place: `position` 0 when not ranked, with the value the save holds all the same.
struct RankingPosition {
    std::string metric;
    std::string label;
    std::string unit;
    std::int64_t position = 0;
    std::int64_t value = 0;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("metric", &RankingPosition::metric), Field("label", &RankingPosition::label),
            Field("unit", &RankingPosition::unit), Field("position", &RankingPosition::position),
            Field("value", &RankingPosition::value));
    }
};

}  // namespace Velmo::Server
