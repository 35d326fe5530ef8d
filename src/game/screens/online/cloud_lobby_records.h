/*
 * Gives the JSON replies about categories, rankings and the player's own place a typed form. Each
 * struct defined here pairs its JSON names with its members in Fields(), so a new member must be
 * listed there as well or the reader has no way to fill it. Where a member is optional, the panel
 * reads it through value_or and supplies its own fallback text or an empty list.
 */
#pragma once

// The records the cloud panel reads from the server's rankings and account routes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/cloud/cloud_records.h"

namespace Velmo::Cloud::CloudLobby {

struct Metric {
    // Used both as a segment of the ranking route and, in lower case, to find the label of a
    // statistic on the profile page.
    std::string key;
    std::optional<std::string> label;
    std::string unit;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("key", &Metric::key),
                                    Engine::Field("label", &Metric::label),
                                    Engine::Field("unit", &Metric::unit));
    }
};

// The categories' reply is a bare array; it is read wrapped as {"values": reply}.
struct MetricList {
    std::vector<Metric> values;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("values", &MetricList::values));
    }
};

struct RankingEntry {
    std::int64_t position = 0;
    // Compared with the signed-in player's id, ignoring case, to mark the player's own row.
    std::string playerId;
    std::optional<std::string> username;
    std::int64_t value = 0;

    static constexpr auto Fields() {
        using R = RankingEntry;
        return Engine::RecordFields(
            Engine::Field("position", &R::position), Engine::Field("playerId", &R::playerId),
            Engine::Field("username", &R::username), Engine::Field("value", &R::value));
    }
};

struct RankingPage {
    std::string metric;
    std::string label;
    std::string unit;
    std::int32_t page = 0;
    std::int32_t pageSize = 0;
    // Counts the ranked players across all pages, not the entries in this one; paging is worked
    // out from it.
    std::int64_t total = 0;
    // None and empty both read "nobody scored".
    std::optional<std::vector<RankingEntry>> entries;

    static constexpr auto Fields() {
        using R = RankingPage;
        return Engine::RecordFields(Engine::Field("metric", &R::metric), Engine::Field("label", &R::label),
                                    Engine::Field("unit", &R::unit), Engine::Field("page", &R::page),
                                    Engine::Field("pageSize", &R::pageSize),
                                    Engine::Field("total", &R::total), Engine::Field("entries", &R::entries));
    }
};

struct RankingPosition {
    std::string metric;
    std::string label;
    std::string unit;
    // Zero or less is shown as not ranked.
    std::int64_t position = 0;
    std::int64_t value = 0;

    static constexpr auto Fields() {
        using R = RankingPosition;
        return Engine::RecordFields(Engine::Field("metric", &R::metric), Engine::Field("label", &R::label),
                                    Engine::Field("unit", &R::unit), Engine::Field("position", &R::position),
                                    Engine::Field("value", &R::value));
    }
};

// The profile's account reply is the account as sign-in names it.
using Account = Cloud::Account;

}  // namespace Velmo::Cloud::CloudLobby
