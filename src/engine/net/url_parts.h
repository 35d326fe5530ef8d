#pragma once

// An absolute address taken apart by the same parser the HTTP client sends with, so that a rule checked
// on the parts (scheme, host) holds for the request that actually goes out. Hand-written splitting of
// addresses such as "http://localhost@evil.example" or "http://localhost.evil.example" is where such rules
// go wrong.

#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Engine {

struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // lower case; an IPv6 literal keeps its brackets ("[::1]")
    bool hasUserInfo = false;
};

// nullopt when the text is no absolute address with a scheme and a host.
std::optional<UrlParts> ParseAbsoluteUrl(std::string_view text);

}  // namespace Velmo::Engine
