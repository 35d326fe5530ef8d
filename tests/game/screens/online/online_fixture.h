#pragma once

// The lobby on its shipped document beside a session client signed in over a fake transport. The server
// side is a table of standing replies per route ("GET /api/v20/mail"), with routes that can be held for
// a late reply by hand; the sign-in itself goes to the fake save server.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/fake_http_client.h"
#include "engine/ui/text_element.h"
#include "fake_save_server.h"
#include "game/cloud/velmo_cloud_client.h"
#include "signed_in_lobby_fixture.h"
#include "support/temp_folder.h"

namespace Velmo::UI::Testing {

class OnlineFixture : public SignedInLobbyFixture {
protected:
    void SetUp() override {
        SignedInLobbyFixture::SetUp();
        server.playerId = "p-7";
        server.save = Cloud::Testing::SaveWithGold(server.playerId, 10);
        server.version = 3;
        http.SetResponder([this](const Engine::HttpRequest& request) -> std::optional<Engine::HttpResponse> {
            const std::string api = Cloud::Testing::kApi;
            const std::string path =
                request.url.rfind(api, 0) == 0 ? request.url.substr(api.size()) : request.url;
            const char* method = request.method == Engine::HttpMethod::Get    ? "GET "
                                 : request.method == Engine::HttpMethod::Post ? "POST "
                                                                              : "PUT ";
            const std::string route = method + path;
            if (path.starts_with("/api/") && !path.starts_with("/api/auth/login")) {
                routes.push_back(route);
                bodies[route] = request.body;
            }
            if (auto held = std::find(holds.begin(), holds.end(), route); held != holds.end()) {
                holds.erase(held);
                waiting[route] = nextId(request);
                return std::nullopt;
            }
            if (auto reply = replies.find(route); reply != replies.end()) return reply->second;
            return server.Answer(request);
        });
        StartSession(true);
        // The player's own saves go to the fixture's session, signed in as the same account.
        SignIn(server.playerId, server.username);
        Player();
        Lobby();
    }
    // A standing reply for every request to the route.
    void Answer(const std::string& route, long status, std::string body) {
        replies[route] = Cloud::Testing::Reply(status, std::move(body));
    }
    // The next request to the route waits until Release gives it its reply.
    void Hold(const std::string& route) { holds.push_back(route); }
    void Release(const std::string& route, long status, std::string body) {
        http.Reply(waiting.at(route), Cloud::Testing::Reply(status, std::move(body)));
        waiting.erase(route);
    }
    int Count(const std::string& route) const {
        return static_cast<int>(std::count(routes.begin(), routes.end(), route));
    }

    // Texts of every text element below `element`, in tree order.
    static std::vector<std::string> TextsIn(Engine::Element& element) {
        std::vector<std::string> texts;
        element.ForEach([&](Engine::Element& e) {
            if (auto* text = dynamic_cast<Engine::TextElement*>(&e)) texts.push_back(text->Text());
        });
        return texts;
    }
    static bool Contains(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static int CountOf(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    // The first button below `element` with the text, or nullptr.
    static Engine::Button* ButtonIn(Engine::Element& element, const std::string& text) {
        Engine::Button* found = nullptr;
        element.ForEach([&](Engine::Element& e) {
            auto* button = dynamic_cast<Engine::Button*>(&e);
            if (found == nullptr && button != nullptr && button->Text() == text) found = button;
        });
        return found;
    }

    std::map<std::string, Engine::HttpResponse> replies;
    std::vector<std::string> holds;
    std::map<std::string, Engine::RequestId> waiting;
    std::vector<std::string> routes;
    std::map<std::string, std::string> bodies;

private:
    // The id the fake client gives the request being sent now.
    Engine::RequestId nextId(const Engine::HttpRequest&) const { return http.Sent().back().id; }
};

}  // namespace Velmo::UI::Testing
