#pragma once

// Reads the body of a save upload: {"expectedVersion": N, "schemaVersion": N, "save": {...}}. The save is
// kept as the exact text the client sent, so a download gives back the very bytes that were uploaded; it
// is only checked to be a JSON object. A failure's message is the player's text for the 400 reply.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Server {

struct UploadBody {
    std::int32_t expectedVersion = 0;
    std::int32_t schemaVersion = 0;
    std::string save;
};

Engine::Result<UploadBody> ReadUploadBody(std::string_view body);

}  // namespace Velmo::Server
