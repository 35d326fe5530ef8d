#pragma once

// The two readings every progression definition applies to its texts: ids are trimmed and lower-cased
// (blank means none), and display names are trimmed with a fixed fallback when blank.

#include <string>
#include <string_view>

namespace Velmo::RPG {

// Empty for a blank text, else trimmed and lower-cased, the same on every device.
std::string NormalizedId(std::string_view text);

// The text trimmed, or the fallback when the text is blank.
std::string TrimmedOr(std::string_view text, std::string_view fallback);

}  // namespace Velmo::RPG
