#pragma once

// What the online screens need to read a server reply: records come through the request layer's
// ReadReply, and an id taken from a reply is checked before it stands inside a route.

#include <string_view>

#include "engine/core/text.h"
#include "game/cloud/http_layer.h"

namespace Velmo::Cloud {

// An id that can stand inside a route: a blank one, "." or ".." would name another route.
inline bool UsableRouteId(std::string_view id) { return !Engine::IsBlank(id) && id != "." && id != ".."; }

}  // namespace Velmo::Cloud
