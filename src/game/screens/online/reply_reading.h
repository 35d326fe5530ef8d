#pragma once

// Reading a server reply as a record: a JSON null is no record at all, which the screens tell apart from
// a record of defaults; anything that does not read is the reader's message.

#include <optional>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/result.h"
#include "engine/core/text.h"

namespace Velmo::Cloud {

template <typename T>
Engine::Result<std::optional<T>> ReadReply(std::string_view text) {
    if (Engine::Trim(text) == "null") return std::optional<T>();
    Engine::Result<T> record = Engine::FromJson<T>(text);
    if (!record) return Engine::Fail(record.Error());
    return std::optional<T>(std::move(*record));
}

// An id that can stand inside a route: a blank one, "." or ".." would name another route.
inline bool UsableRouteId(std::string_view id) { return !Engine::IsBlank(id) && id != "." && id != ".."; }

}  // namespace Velmo::Cloud
