#pragma once

// Small rules that the server's content files share.

#include <string_view>

namespace Velmo::Server {

// Ids travel in request paths and mail texts, so they keep to a small alphabet: a-z, digits, "_" and "-".
bool IsPlainId(std::string_view text);
// ISO 8601 with "Z" or an offset, so that it means the same moment on every device.
bool IsZonedTime(std::string_view text);
// Dot-separated numbers ("0.2.0").
bool IsDottedVersion(std::string_view text);

}  // namespace Velmo::Server
