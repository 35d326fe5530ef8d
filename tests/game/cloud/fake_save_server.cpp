/*
 * Plays the save service for the cloud tests, deciding each reply from the request's route and the
 * public fields a test has set. A request passes through the stages in order: a hold, then a
 * queued reply, then the server's own behaviour, with 404 for an unknown route. Only an accepted
 * PUT changes the stored save and version, so held requests and queued replies leave both as they
 * were.
 */
#include "fake_save_server.h"

#include "engine/core/json.h"
#include "game/cloud/cloud_records.h"
#include "game/save/save_json.h"
#include "game/save/save_system.h"

namespace Velmo::Cloud::Testing {
namespace {

std::string MethodName(Engine::HttpMethod method) {
    switch (method) {
        case Engine::HttpMethod::Get:
            return "GET";
        case Engine::HttpMethod::Post:
            return "POST";
        case Engine::HttpMethod::Put:
            return "PUT";
    }
    return "?";
}

}  // namespace

Engine::HttpResponse Reply(long status, std::string body) {
    Engine::HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

// Sets an error and no status, which is how a test stands in for a reply that never arrived.
Engine::HttpResponse Lost(std::string error) {
    Engine::HttpResponse response;
    response.error = std::move(error);
    return response;
}

Save::PlayerSaveData SaveWithGold(const std::string& playerId, std::int32_t gold) {
    Save::PlayerSaveData save = *Save::SaveSystem::MakeFreshCloudSave("Aline", playerId);
    save.gold = gold;
    return save;
}

std::optional<Engine::HttpResponse> FakeSaveServer::Answer(const Engine::HttpRequest& request) {
    std::string path = request.url;
    // Only the API prefix is cut off; a URL elsewhere, such as the manifest's, stays whole in the
    // route.
    if (path.rfind(kApi, 0) == 0) path = path.substr(std::string(kApi).size());
    const std::string route = MethodName(request.method) + " " + path;
    // A hold is used up by one request and comes before queued replies, which stay for the next
    // one.
    if (held_.erase(route) > 0) return std::nullopt;
    if (auto queued = queued_.find(route); queued != queued_.end() && !queued->second.empty()) {
        Engine::HttpResponse response = std::move(queued->second.front());
        queued->second.pop_front();
        return response;
    }
    if (request.url == kManifestUrl) return Reply(200, std::string(R"({"apiUrl":")") + kApi + R"("})");
    // The password is not looked at: any login or registration yields the configured account.
    if (route == "POST /api/auth/login" || route == "POST /api/auth/register") {
        LoginResult login;
        login.accessToken = token;
        login.player = Account{playerId, username, "", ""};
        return Reply(200, Engine::ToJson(login));
    }
    if (route == "GET /api/save") {
        if (!save) return Reply(404, R"({"message":"no save"})");
        return Reply(200, R"({"version":)" + std::to_string(version) + R"(,"schemaVersion":)" +
                              std::to_string(schemaVersion) + R"(,"updatedAt":"","save":)" +
                              Save::WriteSaveJson(*save) + "}");
    }
    if (route == "PUT /api/save") {
        const auto start = request.body.find(R"("expectedVersion":)");
        // 18 is the length of the key with its quotes and colon; stoi stops at the first character
        // after the number.
        const std::int32_t expected = std::stoi(request.body.substr(start + 18));
        if (expected != version)
            return Reply(
                409, R"({"message":"version conflict","currentVersion":)" + std::to_string(version) + "}");
        // The save must be the last member of the body: 7 skips its key, and 8 also drops the
        // closing brace. In {"expectedVersion":5,"save":{}} the size is 31 and saveAt is 21, which
        // leaves the 2 characters of {}.
        const auto saveAt = request.body.find(R"("save":)");
        Engine::Result<Save::PlayerSaveData> stored = Save::ReadSaveJson(
            std::string_view(request.body).substr(saveAt + 7, request.body.size() - saveAt - 8));
        if (!stored) return Reply(400, R"({"message":"bad save"})");
        save = *stored;
        ++version;
        ++uploadsStored;
        // The loss comes after the store. With version 5 raised to 6, a client that repeats the
        // upload expecting 5 gets a 409 naming 6.
        if (loseNextUploadReply) {
            loseNextUploadReply = false;
            return Lost();
        }
        return Reply(200, R"({"version":)" + std::to_string(version) + R"(,"updatedAt":""})");
    }
    return Reply(404);
}

}  // namespace Velmo::Cloud::Testing
