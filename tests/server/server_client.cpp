/*
 * Turns each call into one HTTP exchange with the server at the base address and hands the outcome
 * back as a plain `Answer`, so that a test can check a refusal as easily as a success. The named
 * calls build a path, a JSON body and a bearer header, and all of them go through `Send`. The
 * reads of an `Answer` go through `Find`, which parses the body anew each time. Calls made from
 * several threads share only the base address, since `Send` makes its own connection.
 */
#include "server_client.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <httplib.h>

namespace Velmo::Testing {

namespace {

// The result points into `root`, so the caller must keep `root` alive while it reads the value. An
// empty path gives the whole document.
const boost::json::value* Find(const std::string& body, std::string_view path, boost::json::value& root) {
    boost::json::error_code error;
    root = boost::json::parse(body, error);
    if (error) return nullptr;
    const boost::json::value* at = &root;
    // For "player.id" the first turn finds `player` and leaves "id"; the second finds `id` and
    // leaves nothing. An array on the way ends the search.
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view key = path.substr(0, dot);
        if (!at->is_object()) return nullptr;
        at = at->get_object().if_contains(key);
        if (at == nullptr) return nullptr;
        // npos + 1 wraps to 0, which would bring the last key back instead of ending the walk.
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return at;
}

}  // namespace

std::string Answer::Text(std::string_view path) const {
    boost::json::value root;
    const boost::json::value* found = Find(body, path, root);
    return found != nullptr && found->is_string() ? std::string(found->get_string()) : std::string();
}

std::int64_t Answer::Number(std::string_view path) const {
    boost::json::value root;
    const boost::json::value* found = Find(body, path, root);
    // A number written as 10.0 is a double and one above the int64 range is unsigned, so both give
    // 0.
    return found != nullptr && found->is_int64() ? found->get_int64() : 0;
}

Answer ServerClient::Send(std::string_view method, std::string_view path, std::string_view body,
                          std::string_view authorization) const {
    httplib::Client client(baseUrl_);
    // A server silent for this long also ends as status 0, though it may have acted on the
    // request.
    client.set_read_timeout(std::chrono::seconds(20));
    httplib::Headers headers;
    if (!authorization.empty()) headers.emplace("Authorization", std::string(authorization));
    const std::string target(path);
    // Any method other than GET and PUT goes out as a POST.
    httplib::Result result = method == "GET" ? client.Get(target, headers)
                             : method == "PUT"
                                 ? client.Put(target, headers, std::string(body), "application/json")
                                 : client.Post(target, headers, std::string(body), "application/json");
    if (!result) return Answer{};
    return Answer{result->status, result->body, result->get_header_value("Content-Type")};
}

Answer ServerClient::Get(std::string_view path, std::string_view token) const {
    return Send("GET", path, {}, token.empty() ? std::string() : "Bearer " + std::string(token));
}

Answer ServerClient::Register(std::string_view username, std::string_view password) const {
    return Send("POST", "/api/auth/register", CredentialsJson(username, password));
}

Answer ServerClient::Login(std::string_view username, std::string_view password) const {
    return Send("POST", "/api/auth/login", CredentialsJson(username, password));
}

Answer ServerClient::PutSave(std::string_view token, std::int64_t expectedVersion,
                             std::string_view save) const {
    // `save` goes in unescaped, so it must be a complete JSON value.
    const std::string body = R"({"expectedVersion":)" + std::to_string(expectedVersion) +
                             R"(,"schemaVersion":12,"save":)" + std::string(save) + "}";
    return Send("PUT", "/api/save", body, "Bearer " + std::string(token));
}

std::string ServerClient::SignUp(std::string_view username, std::string_view password) const {
    const Answer answer = Register(username, password);
    // A fatal ASSERT needs a void function, so a failure is only recorded here and the test goes
    // on with whatever token the answer holds.
    EXPECT_EQ(answer.status, 200) << answer.body;
    return answer.Text("accessToken");
}

std::string CredentialsJson(std::string_view username, std::string_view password) {
    // Built as an object, so that quotes and backslashes in a name or password are escaped.
    boost::json::object credentials;
    credentials["username"] = username;
    credentials["password"] = password;
    return boost::json::serialize(credentials);
}

}  // namespace Velmo::Testing
