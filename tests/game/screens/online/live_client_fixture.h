/*
 * Sends each request of the fake HTTP client down one of three paths: snapshots come from a queue,
 * pictures from a map, and the rest goes to the fake save server. SetUp installs that responder
 * before the session starts, since signing in already needs it. A test then queues a body with
 * Serve, calls Live once to build and bind, and calls Poll or Wait for later snapshots. The clock
 * moves with the frames, so timers and dates in the snapshots agree.
 */
#pragma once

// The lobby on its shipped document with a live client on its root, a session client signed in to a fake
// save server, and a live server of the test's own behind the same FakeHttpClient: the snapshot it
// answers and the pictures under "/live-media/" are the test's to set.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/iso8601.h"
#include "engine/net/fake_http_client.h"
#include "fake_save_server.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/screens/online/velmo_live_client.h"
#include "signed_in_lobby_fixture.h"
#include "support/png_bytes.h"
#include "support/temp_folder.h"

namespace Velmo::Cloud::Testing {

inline constexpr const char* kSnapshotRoute = "GET /api/live/snapshot";

// Copies by range, so zero bytes inside a picture do not cut it short.
inline std::string Bytes(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// An entry of the snapshot; `document` is the inside of its document object.
inline std::string Entry(const std::string& kind, const std::string& slug, const std::string& document) {
    // Pieces are joined without escaping, so each must already be valid inside JSON.
    return R"({"kind":")" + kind + R"(","slug":")" + slug + R"(","document":{)" + document + "}}";
}
inline std::string Snapshot(const std::string& version, const std::vector<std::string>& entries,
                            const std::string& extra = "") {
    std::string list;
    // A comma goes before every entry but the first. `extra` brings its own leading comma, as in
    // `,"maintenance":{...}`.
    for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
    return R"({"version":")" + version + R"(","entries":[)" + list + "]" + extra + "}";
}

class LiveClientFixture : public UI::Testing::SignedInLobbyFixture {
protected:
    void SetUp() override {
        SignedInLobbyFixture::SetUp();
        clock.SetUtcNow(Engine::ParseIso8601("2026-03-10T12:00:00Z")->utc);
        server.playerId = session.playerId;
        server.save = SaveWithGold(server.playerId, 10);
        server.version = 1;
        http.SetResponder([this](const Engine::HttpRequest& request) -> std::optional<Engine::HttpResponse> {
            // An address outside the API keeps its full URL, which is then also its key in
            // `pictures`.
            const std::string path =
                request.url.rfind(kApi, 0) == 0 ? request.url.substr(std::string(kApi).size()) : request.url;
            const std::string route = (request.method == Engine::HttpMethod::Get ? "GET " : "POST ") + path;
            routes.push_back(route);
            if (route == kSnapshotRoute) {
                // No value leaves the request open until a test replies to it by id.
                if (holdSnapshot) return std::nullopt;
                if (!snapshots.empty()) {
                    Engine::HttpResponse reply = snapshots.front();
                    // The last reply is never removed: a queue of A, B answers A, B, B and so on.
                    if (snapshots.size() > 1) snapshots.erase(snapshots.begin());
                    return reply;
                }
                return Reply(200, Snapshot("1", {}));
            }
            if (path.starts_with("/live-media/") || request.url.find("/live-media/") != std::string::npos) {
                pictureRequests.push_back(request);
                const auto found = pictures.find(path);
                if (found == pictures.end()) return Reply(404);
                // A picture over the request's own limit ends as a lost connection, not as a
                // reply; one of exactly that size passes.
                if (found->second.size() > request.maxResponseBytes) return Lost("reply too large");
                return Reply(200, found->second);
            }
            return server.Answer(request);
        });
        StartSession();
    }

    // The lobby and its live client, bound and with the first snapshot taken.
    VelmoLiveClient& Live() {
        // A test may have built its own lobby first, which is then kept.
        if (lobby == nullptr) {
            Player();
            UI::CityRPGMenu::Settings settings;
            settings.itemDatabase = &database;
            Lobby(std::move(settings));
        }
        VelmoLiveClient::AttachTo(*lobbyObject, {http, preferences});
        live = lobbyObject->GetComponent<VelmoLiveClient>();
        Pump(3);
        return *live;
    }

    void BeforeFrame(double seconds) override { clock.Advance(seconds); }
    // Steps of 0.1 s, rounded to the nearest: 1.2 s gives 12 frames.
    void Wait(double seconds) { Pump(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    void Serve(std::string body) { snapshots = {Reply(200, std::move(body))}; }
    int Count(const std::string& route) const {
        return static_cast<int>(std::count(routes.begin(), routes.end(), route));
    }
    // The newest snapshot asked for now, instead of waiting 85 s.
    void Poll() {
        // Needs Live to have run, as `live` is null before it.
        live->Refresh();
        Pump(2);
    }

    // Looked up on each call, because hiding the lobby removes these elements.
    Engine::Label* Banner() { return panel.Root().Q<Engine::Label>("velmo-liveops-banner"); }
    Engine::Button* DockButton() { return panel.Root().Q<Engine::Button>("velmo-liveops-universal-entry"); }
    Engine::Label* ToastLabel() { return panel.Root().Q<Engine::Label>("velmo-liveops-toast"); }
    bool IsShown(Engine::Element* element) {
        panel.UpdateLayout();
        return element != nullptr && element->DisplayedInHierarchy();
    }

    VelmoLiveClient* live = nullptr;
    std::vector<std::string> routes;
    std::vector<Engine::HttpResponse> snapshots;
    // Clearing this affects new requests only; those already open stay open.
    bool holdSnapshot = false;
    std::map<std::string, std::string> pictures;
    std::vector<Engine::HttpRequest> pictureRequests;
};

}  // namespace Velmo::Cloud::Testing
