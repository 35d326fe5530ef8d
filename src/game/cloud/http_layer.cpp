/*
 * Builds the session client's requests and turns replies into outcomes and error text. JsonRequest
 * sets method, body and headers; IsAdmittedPostPath and EscapeUriData deal with the paths and text
 * that go into addresses. On the way back, a transport failure is told apart from an HTTP error
 * status, and Message prefers the server's own words to the standard phrase.
 */
#include "game/cloud/http_layer.h"

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "game/cloud/cloud_records.h"

namespace Velmo::Cloud {
namespace {

std::string_view ReasonPhrase(long status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 413:
            return "Payload Too Large";
        case 422:
            return "Unprocessable Entity";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            // An unlisted code such as 418 ends here, so the text is never empty.
            return "HTTP Error";
    }
}

}  // namespace

// Matches the HTTP client's error texts exactly, so rewording one there would turn this false. Any
// other failure, such as a timeout, may have happened after the server got the request and gives
// false.
bool NeverConnected(const Engine::HttpResponse& response) {
    return response.error == "connection refused" || response.error == "could not connect" ||
           response.error == "host not found";
}

bool HttpSucceeded(const Engine::HttpResponse& response) {
    // Both checks are needed: a request that failed in transport may carry a status of 0, which is
    // also below 400. Statuses in the 300s count as success.
    return response.TransportOk() && response.status < 400;
}

// Surrounding blanks are ignored, but an empty body is not a null reply.
bool IsNullReply(std::string_view body) { return Engine::Trim(body) == "null"; }

std::string ClientErrorText(const Engine::HttpResponse& response) {
    // Comes first because without a completed exchange the status says nothing.
    if (!response.TransportOk()) return response.error;
    if (response.status >= 400) return std::string(ReasonPhrase(response.status));
    return {};
}

// A 409 whose body has the message "old version" gives "409: old version"; with no usable message
// it gives "409 - Conflict".
std::string Message(const Engine::HttpResponse& response) {
    // The server's message is its own text about our request; it never echoes a token or password.
    if (Engine::Result<ApiError> error = Engine::FromJson<ApiError>(response.body);
        error && !Engine::IsBlank(error->message)) {
        return std::to_string(response.status) + ": " + error->message;
    }
    // With no HTTP status the transport's error stands alone, without a meaningless "0 - " before
    // it.
    if (response.status <= 0) return ClientErrorText(response);
    return std::to_string(response.status) + " - " + ClientErrorText(response);
}

Engine::HttpRequest JsonRequest(Engine::HttpMethod method, std::string url, std::optional<std::string> body,
                                std::string_view token, double timeoutSeconds) {
    Engine::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    // A GET drops any body passed in. Other methods without one send an empty JSON object, so that
    // the body still agrees with its content type.
    if (method != Engine::HttpMethod::Get) {
        request.body = body ? std::move(*body) : "{}";
        request.headers.emplace_back("Content-Type", "application/json");
    }
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + std::string(token));
    return request;
}

bool IsAdmittedPostPath(std::string_view path) {
    // Admits every path under this prefix, while the heartbeat below must match in full.
    if (path.starts_with("/api/v20/")) return true;
    if (path == "/api/live/session/heartbeat") return true;
    constexpr std::string_view missions = "/api/v21/missions/";
    constexpr std::string_view claim = "/claim";
    // The length keeps the two from sharing a slash: "/api/v21/missions/claim" names no mission.
    return path.size() >= missions.size() + claim.size() && path.starts_with(missions) &&
           path.ends_with(claim);
}

// Works byte by byte, so "é" in UTF-8 becomes "%C3%A9" and "/" becomes "%2F". The percent sign is
// escaped too: pass raw text once, since "%20" would turn into "%2520".
std::string EscapeUriData(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // As a signed char, a byte above 0x7F would be negative and index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

}  // namespace Velmo::Cloud
