#pragma once

// A save server on the test's terms, answering through FakeHttpClient: the manifest, login and register,
// and GET and PUT of one account's save with optimistic versioning. A test can queue fixed replies for a
// route ahead of the server's own, and make the server store an upload but lose its reply.

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/net/fake_http_client.h"
#include "game/save/player_save_data.h"

namespace Velmo::Cloud::Testing {

inline constexpr const char* kManifestUrl = "https://manifest.test/endpoint.json";
inline constexpr const char* kApi = "https://api.test";

class FakeSaveServer {
public:
    std::string playerId = "p-7";
    std::string username = "Aline";
    std::string token = "token-secret";
    // None: GET answers 404.
    std::optional<Save::PlayerSaveData> save;
    std::int32_t version = 0;
    std::int32_t schemaVersion = 12;
    // The next PUT is stored but its reply is lost on the way back.
    bool loseNextUploadReply = false;
    int uploadsStored = 0;

    // A fixed reply for the next request to "METHOD path" (such as "PUT /api/save"), ahead of the server.
    void Queue(const std::string& route, Engine::HttpResponse response) {
        queued_[route].push_back(std::move(response));
    }

    // The next request to the route gets no answer until the test gives one with FakeHttpClient::Reply.
    void Hold(const std::string& route) { held_.insert(route); }

    std::optional<Engine::HttpResponse> Answer(const Engine::HttpRequest& request);
    void Install(Engine::FakeHttpClient& http) {
        http.SetResponder([this](const Engine::HttpRequest& request) { return Answer(request); });
    }

private:
    std::map<std::string, std::deque<Engine::HttpResponse>> queued_;
    std::set<std::string> held_;
};

Engine::HttpResponse Reply(long status, std::string body = {});
Engine::HttpResponse Lost(std::string error = "timed out");

// A save of the account with some progress that tells it apart.
Save::PlayerSaveData SaveWithGold(const std::string& playerId, std::int32_t gold);

}  // namespace Velmo::Cloud::Testing
