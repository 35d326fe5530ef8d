#pragma once

// Identifiers for accounts, saves and requests: random version-4 GUIDs in their usual text form.

#include <string>
#include <string_view>

namespace Velmo::Engine {

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case, y being 8, 9, a or b; 122 bits from the system's
// entropy.
std::string NewGuid();

// True for 32 hex digits (either case) grouped 8-4-4-4-12 by hyphens, of any version.
bool IsGuidText(std::string_view text);

}  // namespace Velmo::Engine
