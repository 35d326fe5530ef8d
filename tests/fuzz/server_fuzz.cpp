// The local server's routes, each request dispatched by the HTTP library's own request handling over an
// in-memory stream, against a real store in a folder of its own. The input is a request written plainly:
//
//     PUT /api/save
//     Authorization: Bearer $TOKEN
//
//     {"expectedVersion":0,"save":{}}
//
// The request line takes HTTP/1.1, the body its length, and $TOKEN becomes the session of the account
// signed up at start, so that the routes behind a sign-in are reached. Every reply must be whole, and
// every JSON reply valid JSON.

#include <httplib.h>

#include "engine/core/clock.h"
#include "engine/core/json_tree.h"
#include "fuzz_support.h"
#include "server/api_records.h"
#include "server/database.h"
#include "server/password_hash.h"
#include "server/routes.h"
#include "server/schema.h"

namespace {

using namespace Velmo;

// The library's request handling is kept for its servers' connections; this one hands it a stream.
class StreamServer final : public httplib::Server {
public:
    using Server::process_request;
};

struct Harness {
    std::unique_ptr<Server::Database> database;
    std::unique_ptr<Server::ServerState> state;
    StreamServer http;
    std::string token;
};

Harness* harness = nullptr;

// The reply's status and body, or aborts when the library wrote no whole reply.
std::pair<int, std::string> Dispatch(std::string request) {
    httplib::detail::BufferStream stream;
    stream.write(request.data(), request.size());
    bool closed = false;
    std::string method;
    (void)harness->http.process_request(stream, true, closed,
                                        [&method](httplib::Request& parsed) { method = parsed.method; });
    const std::string reply = stream.get_buffer().substr(request.size());
    const std::size_t end = reply.find("\r\n\r\n");
    Fuzz::Require(reply.rfind("HTTP/1.1 ", 0) == 0 && end != std::string::npos);
    const std::string head = reply.substr(0, end);
    const std::string body = reply.substr(end + 4);
    const int status = std::stoi(reply.substr(9, 3));
    // A reply to HEAD keeps the headers of the body it leaves out; the library takes a request for HEAD
    // even where the rest of its line does not parse.
    const bool headOnly = method == "HEAD" || (method.empty() && body.empty());
    const bool json = head.find("Content-Type: application/json") != std::string::npos;
    // Every failure, the library's own included, answers an error record.
    Fuzz::Require(status < 400 || json);
    if (!headOnly && json) {
        Engine::JsonDetail::Node tree;
        Engine::JsonIssue issue;
        Fuzz::Require(Engine::JsonDetail::ParseTree(body, tree, issue));
        Fuzz::Require(status < 400 || body.find("\"message\":\"") != std::string::npos);
    }
    return {status, body};
}

std::string Compose(std::string_view input) {
    std::size_t split = input.find("\n\n");
    const std::string_view head = input.substr(0, split);
    const std::string_view body =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 2);
    const std::size_t lineEnd = head.find('\n');
    std::string request = std::string(head.substr(0, lineEnd)) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::string headers =
        lineEnd == std::string_view::npos ? std::string() : std::string(head.substr(lineEnd + 1));
    for (std::size_t at = headers.find("$TOKEN"); at != std::string::npos; at = headers.find("$TOKEN", at))
        headers.replace(at, 6, harness->token);
    for (std::size_t at = headers.find('\n'); at != std::string::npos; at = headers.find('\n', at + 2))
        headers.replace(at, 1, "\r\n");
    if (!headers.empty()) request += headers + "\r\n";
    return request + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::DropLog();
    Fuzz::Require(Server::InitialiseCrypto().Ok());
    harness = new Harness;
    auto database = Server::Database::Open(Fuzz::ScratchFolder("orvandel-server-fuzz") / "server.db");
    Fuzz::Require(database.Ok() && Server::PrepareSchema(**database).Ok());
    harness->database = std::move(database).Value();
    Server::Database& db = *harness->database;
    const std::filesystem::path content = ORVANDEL_CONTENT;
    harness->state.reset(
        new Server::ServerState{Server::AccountStore(db), Server::SaveStore(db), Server::MissionStore(db),
                                Server::MissionCatalog::Load(content), Server::RankingStore(db),
                                Server::MailStore(db), Server::WalletStore(db), Server::AttendanceStore(db),
                                Server::FriendStore(db), Server::PresenceStore(db), Server::LoadoutStore(db),
                                Server::ServerContent(content), Engine::Clock::Current()});
    harness->state->content.ReadAll();
    Server::ConfigureServer(harness->http);
    Server::AddRoutes(harness->http, *harness->state, "http://127.0.0.1:1");

    auto [status, body] =
        Dispatch(Compose("POST /api/auth/register\n\n"
                         R"({"username":"fuzzer","password":"fuzzer-password"})"));
    auto login = Engine::FromJson<Server::LoginResult>(body);
    Fuzz::Require(status == 200 && login.Ok() && !login->accessToken.empty());
    harness->token = login->accessToken;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)Dispatch(Compose(Fuzz::Text(data, size)));
    return 0;
}
