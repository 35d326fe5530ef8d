#pragma once

// A plain HTTP client for the local server's tests, with the few JSON reads they need.

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Testing {

struct Answer {
    int status = 0;  // 0 when the request did not reach the server
    std::string body;
    std::string contentType;

    // A member of the JSON body by a dotted path ("player.id"); empty or 0 when absent or of another type.
    std::string Text(std::string_view path) const;
    std::int64_t Number(std::string_view path) const;
};

class ServerClient {
public:
    explicit ServerClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

    // `authorization` is the whole header value; none is sent when it is empty.
    Answer Send(std::string_view method, std::string_view path, std::string_view body = {},
                std::string_view authorization = {}) const;

    Answer Get(std::string_view path, std::string_view token = {}) const;
    Answer Register(std::string_view username, std::string_view password) const;
    Answer Login(std::string_view username, std::string_view password) const;
    Answer PutSave(std::string_view token, std::int64_t expectedVersion, std::string_view save) const;

    // Registers the account and gives its token.
    std::string SignUp(std::string_view username, std::string_view password = "senha-secreta-1") const;

private:
    std::string baseUrl_;
};

std::string CredentialsJson(std::string_view username, std::string_view password);

}  // namespace Velmo::Testing
