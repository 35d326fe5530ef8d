#pragma once

// CSS's collapsing of white space, done before the text reaches Pango (which keeps every blank it gets).

#include <string>
#include <string_view>

namespace Velmo::Engine {

// Every run of spaces, tabs and line breaks becomes one space; leading and trailing runs go. Other
// spaces (no-break, thin) are content and stay.
std::string CollapseWhiteSpace(std::string_view text);

}  // namespace Velmo::Engine
