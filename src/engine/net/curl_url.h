#pragma once

// libcurl's address parser as the folder's readers of addresses use it, so that every rule judges an
// address in the parts curl itself will send it by. Private to the folder: it needs curl's header.

#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

namespace Velmo::Engine {

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

// nullopt when the address has no such part.
inline std::optional<std::string> UrlPart(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || text == nullptr) return std::nullopt;
    std::string copy(text);
    curl_free(text);
    return copy;
}

}  // namespace Velmo::Engine
