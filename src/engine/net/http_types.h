#pragma once

// One HTTP exchange as the engine sees it: what to send, and what came back or why nothing did.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Engine {

enum class HttpMethod { Get, Post, Put };

// Names a request sent through an HttpClient; 0 is never handed out.
using RequestId = std::uint64_t;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent as given. Names and values may not hold line breaks; such a request fails without being sent.
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent with Post and Put; give its Content-Type among the headers.
    std::string body;
    // For the whole exchange, redirects included. Zero, negative or NaN take the default.
    double timeoutSeconds = 30.0;
    // A longer reply is abandoned as "reply too large".
    std::size_t maxResponseBytes = std::size_t{8} * 1024 * 1024;
};

struct HttpResponse {
    // The last HTTP status received, 0 when no HTTP answer came.
    long status = 0;
    // Empty whenever error is set, so a cut-off reply is never mistaken for a whole one.
    std::string body;
    // The reply's Content-Type, as sent.
    std::string contentType;
    // Empty when the exchange completed; a short text fit for a log line otherwise ("timed out",
    // "connection refused", "certificate not trusted", "reply too large", "redirect refused", ...).
    std::string error;

    // True when a whole HTTP reply came, whatever its status.
    bool TransportOk() const { return error.empty(); }
};

}  // namespace Velmo::Engine
