#pragma once

// ISO 8601 date and time text as the save format and the server write it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Velmo::Engine {

struct ParsedDateTime {
    // Converted to UTC when the text carried "Z" or an offset; otherwise the time exactly as written.
    DateTime utc;
    bool hadOffset = false;
};

// Accepts "YYYY-MM-DD", optionally followed by 'T' or one space and "HH:MM", ":SS" and a fraction of one
// or more digits (the first seven count, the rest are cut off), then nothing, "Z", "z" or an offset
// "+HH:MM", "+HHMM" or "+HH" (or '-'; hours up to 23, minutes up to 59). Anything else, including
// impossible dates, hour 24, second 60 and results outside the years 1..9999, gives nullopt.
std::optional<ParsedDateTime> ParseIso8601(std::string_view text);

// "YYYY-MM-DDTHH:MM:SS.fffffffZ", always with seven decimals.
std::string FormatIso8601(DateTime utc);
// "YYYY-MM-DD", the date alone.
std::string FormatIsoDate(DateTime utc);

}  // namespace Velmo::Engine
