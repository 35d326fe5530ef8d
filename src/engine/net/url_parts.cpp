#include "engine/net/url_parts.h"

#include <memory>

#include <curl/curl.h>

#include "engine/core/text.h"
#include "engine/net/curl_global.h"

namespace Velmo::Engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) return std::nullopt;
    std::string copy(text);
    curl_free(text);
    return copy;
}

}  // namespace

std::optional<UrlParts> ParseAbsoluteUrl(std::string_view text) {
    // A NUL would cut the text short for curl and let it judge another address than the one given.
    if (text.empty() || text.find('\0') != std::string_view::npos || !EnsureCurlReady()) return std::nullopt;
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    std::optional<std::string> scheme = Part(url.get(), CURLUPART_SCHEME);
    std::optional<std::string> host = Part(url.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty()) return std::nullopt;
    UrlParts parts;
    parts.scheme = ToLowerInvariant(*scheme);
    parts.host = ToLowerInvariant(*host);
    parts.hasUserInfo = Part(url.get(), CURLUPART_USER).has_value() ||
                        Part(url.get(), CURLUPART_PASSWORD).has_value() ||
                        Part(url.get(), CURLUPART_OPTIONS).has_value();
    return parts;
}

}  // namespace Velmo::Engine
