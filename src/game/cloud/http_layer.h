#pragma once

// The request layer every call to the server goes through: JSON requests with an optional bearer token,
// what counts as success, how a reply is read as a record, the error text shown for a failed request, and
// the routes the generic POST admits.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/result.h"
#include "engine/net/http_types.h"

namespace Velmo::Cloud {

// A whole reply with a status below 400. The HTTP client delivers 4xx and 5xx replies whole; the game
// counts them as failures, as it counts a lost connection.
bool HttpSucceeded(const Engine::HttpResponse& response);

// What the HTTP client says went wrong: its own error text, or for a whole reply of 400 or more the status
// line's reason ("Not Found"). Empty for a success.
std::string ClientErrorText(const Engine::HttpResponse& response);

// A body that is the JSON null: a reply without a record, told apart from one that cannot be read.
bool IsNullReply(std::string_view body);

// A reply body read as a record: none for a JSON null, which callers tell apart from a record of defaults;
// a body that does not read fails with the reader's message.
template <typename T>
Engine::Result<std::optional<T>> ReadReply(std::string_view body) {
    if (IsNullReply(body)) return std::optional<T>();
    Engine::Result<T> record = Engine::FromJson<T>(body);
    if (!record) return Engine::Fail(record.Error());
    return std::optional<T>(std::move(*record));
}

// The error text of a failed request: "409: <the server's message>" when its body is an error record with
// a message, the client's error text alone when no reply came, else "404 - Not Found".
std::string Message(const Engine::HttpResponse& response);

// True when the request never reached a server: no connection could be made (refused, unreachable, or a
// host that does not resolve, as the HTTP client words them). Every other failure may have been handled.
bool NeverConnected(const Engine::HttpResponse& response);

// A request ready to send. Anything but Get carries the body ("{}" when none) as application/json. The
// token, when not empty, goes in an Authorization bearer header.
Engine::HttpRequest JsonRequest(Engine::HttpMethod method, std::string url, std::optional<std::string> body,
                                std::string_view token, double timeoutSeconds);

// The paths the generic POST sends to, compared exactly: everything under "/api/v20/", the presence
// heartbeat, and the server missions' claims.
bool IsAdmittedPostPath(std::string_view path);

// Percent-encodes all but the unreserved characters, for a metric or an id inside a path.
std::string EscapeUriData(std::string_view text);

}  // namespace Velmo::Cloud
