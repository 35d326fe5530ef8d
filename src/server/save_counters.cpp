/*
 * Parses a save document once and keeps its counters as whole numbers, to be looked up by metric
 * name. Read fills one slot per row of kCounters, and Value finds a metric's row and returns the
 * slot of the same index, so the vector has meaning only together with that table.
 * CounterUnitsPerTargetUnit gives the factor between a mission's target and the unit the save
 * keeps.
 */
#include "server/save_counters.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <boost/json.hpp>

#include "engine/core/numbers.h"

namespace Velmo::Server {

namespace {

struct Counter {
    std::string_view metric;
    std::string_view saveKey;
};

// Two metrics may share one save key: both play time rows read totalPlayTimeSeconds, so Value
// returns seconds for "play_time_hours" too. A new row needs no change elsewhere, as the loop and
// the vector take their size from the table.
constexpr Counter kCounters[] = {
    {"enemies_defeated", "enemiesDefeated"},
    {"bosses_defeated", "bossesDefeated"},
    {"runs_started", "runsStarted"},
    {"runs_finished", "runsFinished"},
    {"runs_won", "runsWon"},
    {"natural_twenties", "naturalTwenties"},
    {"barrier_layers_broken", "barrierLayersBroken"},
    {"successful_dodges", "successfulDodges"},
    {"successful_counter_attacks", "successfulCounterAttacks"},
    {"items_found", "itemsFound"},
    {"gold_earned", "goldEarned"},
    {"slot_spins", "totalSlotSpins"},
    {"gacha_rolls", "gachaRolls"},
    {"play_time_seconds", "totalPlayTimeSeconds"},
    {"play_time_hours", "totalPlayTimeSeconds"},
    // Standing values rather than counters; rankings read them, and a mission could.
    {"player_level", "playerLevel"},
    {"highest_power_level", "highestPowerLevel"},
    {"best_run_level", "bestRunLevel"},
    {"gold", "gold"},
    {"damage_dealt", "totalDamageDealt"},
    {"mission_level", "missionLevel"},
};

// Strings, booleans, nulls and containers give no number, which leaves the metric without a value
// instead of at 0.
std::optional<std::int64_t> WholeNumber(const boost::json::value& value) {
    if (value.is_int64()) return value.get_int64();
    if (value.is_uint64()) return std::numeric_limits<std::int64_t>::max();  // beyond int64 only
    if (value.is_double()) return Engine::SaturatingCast<std::int64_t>(value.get_double());
    return std::nullopt;
}

}  // namespace

SaveCounters SaveCounters::Read(std::string_view document) {
    SaveCounters counters;
    // Sized before parsing, so a document that fails to parse still leaves a slot for every row,
    // each of them empty.
    counters.values_.resize(std::size(kCounters));
    boost::json::error_code error;
    const boost::json::value root = boost::json::parse(document, error);
    if (error || !root.is_object()) return counters;
    const boost::json::object& save = root.get_object();
    for (std::size_t index = 0; index < std::size(kCounters); ++index) {
        if (const boost::json::value* field = save.if_contains(kCounters[index].saveKey)) {
            // A counter only grows; a negative one is a broken save and counts as nothing done.
            if (auto number = WholeNumber(*field))
                counters.values_[index] = std::max<std::int64_t>(*number, 0);
        }
    }
    return counters;
}

std::optional<std::int64_t> SaveCounters::Value(std::string_view metric) const {
    const auto found = std::find_if(std::begin(kCounters), std::end(kCounters),
                                    [metric](const Counter& counter) { return counter.metric == metric; });
    // The vector is empty only in a SaveCounters that did not come from Read; without this test
    // the index below would run past its end.
    if (found == std::end(kCounters) || values_.empty()) return std::nullopt;
    return values_[static_cast<std::size_t>(found - std::begin(kCounters))];
}

// A target of 2 on "play_time_hours" is 2 * 3600 = 7200 counted seconds; other metrics, unknown
// ones included, count one to one.
std::int64_t CounterUnitsPerTargetUnit(std::string_view metric) {
    return metric == "play_time_hours" ? 3600 : 1;
}

}  // namespace Velmo::Server
