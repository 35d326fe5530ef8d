/*
 * Turns an ISO 8601 text into its UTC time, or into nothing when the engine's parser refuses it.
 */
#include "game/cloud/live_time.h"

#include "engine/core/iso8601.h"

namespace Velmo::Cloud {

std::optional<Engine::DateTime> ReadLiveTime(std::string_view text) {
    const std::optional<Engine::ParsedDateTime> parsed = Engine::ParseIso8601(text);
    if (!parsed) return std::nullopt;
    return parsed->utc;
}

}  // namespace Velmo::Cloud
