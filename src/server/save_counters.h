#pragma once

// The lifetime counters of an account's stored save that server missions count, each under the API's
// name for it (its metric): "enemies_defeated" is the save's enemiesDefeated. The server reads them from
// the document the client uploaded, so a metric the save does not carry, or one the server does not know,
// has no value and its missions are reported as unsupported.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmo::Server {

class SaveCounters {
public:
    // A document that is no JSON object, or no document at all, has no counters.
    static SaveCounters Read(std::string_view document);

    // Whole units of the counter; a counter kept as a fraction (play time) is cut to whole seconds.
    std::optional<std::int64_t> Value(std::string_view metric) const;

private:
    // One entry per known metric, in the order of the table in the source.
    std::vector<std::optional<std::int64_t>> values_;
};

// How many of the counter's units one unit of a mission's target is: play time is counted in seconds,
// and a mission on "play_time_hours" sets its target in hours.
std::int64_t CounterUnitsPerTargetUnit(std::string_view metric);

}  // namespace Velmo::Server
