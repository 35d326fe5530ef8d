#pragma once

// What the game tells the server about the build it runs: its version string and the platform's name.

#include <string_view>

namespace Velmo::Cloud {

std::string_view AppVersion();
std::string_view PlatformName();

}  // namespace Velmo::Cloud
