/*
 * Splits an address into lower-case scheme and host with curl's parser, and notes whether it
 * carries login details.
 */
#include "engine/net/url_parts.h"

#include "engine/core/text.h"
#include "engine/net/curl_global.h"
#include "engine/net/curl_url.h"

namespace Velmo::Engine {

std::optional<UrlParts> ParseAbsoluteUrl(std::string_view text) {
    // A NUL would cut the text short for curl and let it judge another address than the one given.
    if (text.empty() || text.find('\0') != std::string_view::npos || !EnsureCurlReady()) return std::nullopt;
    CurlUrl url(curl_url());
    // With no flags curl guesses no scheme, so "localhost/x" is refused rather than read as http.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    std::optional<std::string> scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    std::optional<std::string> host = UrlPart(url.get(), CURLUPART_HOST);
    // An address may parse and still name no host; it is refused, so a returned host is never
    // empty.
    if (!scheme || !host || host->empty()) return std::nullopt;
    UrlParts parts;
    parts.scheme = ToLowerInvariant(*scheme);
    parts.host = ToLowerInvariant(*host);
    // Any one of the three is enough, so a user name without a password counts too.
    parts.hasUserInfo = UrlPart(url.get(), CURLUPART_USER).has_value() ||
                        UrlPart(url.get(), CURLUPART_PASSWORD).has_value() ||
                        UrlPart(url.get(), CURLUPART_OPTIONS).has_value();
    return parts;
}

}  // namespace Velmo::Engine
