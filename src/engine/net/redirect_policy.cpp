/*
 * Decides whether a redirect may be followed and builds the request for the next hop.
 * FollowRedirect parses the current address, resolves the location against it, and lets Allowed
 * compare the two by scheme, host and port. A failure at any step gives the same "redirect
 * refused", so a caller can't tell a malformed location from a forbidden one.
 */
#include "engine/net/redirect_policy.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/text.h"
#include "engine/net/curl_global.h"
#include "engine/net/curl_url.h"

namespace Velmo::Engine {

namespace {

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
};

// Schemes and host names ignore case in ASCII alone, as DNS compares them; a Unicode mapping would fold some
// other letters into ASCII ones (the Kelvin sign into "k").
std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// Parses `text`, relative to `base` when one is given.
CurlUrl ParseUrl(std::string_view text, std::string_view base = {}) {
    if (!EnsureCurlReady()) return nullptr;
    CurlUrl url(curl_url());
    if (!url) return nullptr;
    if (!base.empty() && curl_url_set(url.get(), CURLUPART_URL, std::string(base).c_str(), 0) != CURLUE_OK)
        return nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return nullptr;
    return url;
}

std::optional<Origin> OriginOf(CURLU* url) {
    auto scheme = UrlPart(url, CURLUPART_SCHEME);
    auto host = UrlPart(url, CURLUPART_HOST);
    auto port = UrlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) return std::nullopt;
    return Origin{LowerAscii(*scheme), LowerAscii(*host), *port};
}

bool HasCredentials(CURLU* url) {
    return UrlPart(url, CURLUPART_USER).has_value() || UrlPart(url, CURLUPART_PASSWORD).has_value();
}

bool Allowed(CURLU* from, CURLU* to) {
    auto a = OriginOf(from);
    auto b = OriginOf(to);
    if (!a || !b || HasCredentials(to)) return false;
    // Checking the current scheme is enough: the new one must then either equal it or be https.
    if (a->scheme != "http" && a->scheme != "https") return false;
    if (a->host != b->host) return false;
    if (a->scheme == b->scheme) return a->port == b->port;
    // The upgrade may change port: the certificate, checked for this host, vouches for the new one.
    return a->scheme == "http" && b->scheme == "https";
}

}  // namespace

bool IsRedirectStatus(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

Result<HttpRequest> FollowRedirect(const HttpRequest& current, long status, std::string_view location) {
    CurlUrl from = ParseUrl(current.url);
    CurlUrl to = from ? ParseUrl(location, current.url) : nullptr;
    // `to` is null whenever `from` is, so Allowed only ever gets two parsed addresses.
    if (!IsRedirectStatus(status) || !to || !Allowed(from.get(), to.get())) return Fail("redirect refused");
    auto url = UrlPart(to.get(), CURLUPART_URL);
    if (!url) return Fail("redirect refused");

    HttpRequest next = current;
    next.url = std::move(*url);
    // A Put answered with 303 becomes a Get, while a Put answered with 301 or 302 stays a Put with
    // its body.
    const bool toGet = (status == 303 && current.method != HttpMethod::Get) ||
                       ((status == 301 || status == 302) && current.method == HttpMethod::Post);
    if (toGet) {
        next.method = HttpMethod::Get;
        next.body.clear();
        std::erase_if(next.headers,
                      [](const auto& header) { return EqualsIgnoreCase(header.first, "Content-Type"); });
    }
    return next;
}

}  // namespace Velmo::Engine
