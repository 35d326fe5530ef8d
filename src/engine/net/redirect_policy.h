#pragma once

// Which redirects the engine follows, and how the request changes on the way.
//
// Requests often carry a bearer token or a password, in a header or in the body, so a redirect is followed
// only where that secret was meant to go: to the same scheme, host and port, or from http up to https on
// the same host. Anything else (another host or port, https down to http, a scheme other than these two,
// an address with credentials of its own) is refused rather than followed without the secret, because a
// caller would read the reply of a server it never asked.

#include <string_view>

#include "engine/core/result.h"
#include "engine/net/http_types.h"

namespace Velmo::Engine {

// Hops followed before a request fails with "too many redirects".
inline constexpr int kMaxRedirects = 5;

// 301, 302, 303, 307 and 308.
bool IsRedirectStatus(long status);

// The request to send after `current` got a redirect status with this location (absolute, or relative to
// current.url). As browsers do, 303, and 301 or 302 after a Post, turn into a Get without body or
// Content-Type; 307 and 308 keep method and body. Fails with "redirect refused".
Result<HttpRequest> FollowRedirect(const HttpRequest& current, long status, std::string_view location);

}  // namespace Velmo::Engine
