#pragma once

// The times the live catalogue and its maintenance notice carry. They are ISO 8601; one without a zone
// is read as UTC, so the lobby's banner, the box on every screen and the visibility of an entry agree on
// every device whatever its zone. Anything else is no time at all.

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"

namespace Velmo::Cloud {

std::optional<Engine::DateTime> ReadLiveTime(std::string_view text);

}  // namespace Velmo::Cloud
