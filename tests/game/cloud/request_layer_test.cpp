/*
 * Runs the request helpers under the cloud client against tables of inputs, then drives the client
 * itself over a scripted server. The helper tests need no server: they pin how replies become
 * text, how requests are built, which POST routes and addresses are admitted, and how the manifest
 * yields the API address. The client tests share the fixture's client, server and record of sent
 * requests. In them a call goes out at once, but its answer arrives when Run advances the frames,
 * so checks on answers come after Run, except where the client refuses without sending.
 */
#include <gtest/gtest.h>

#include "cloud_client_fixture.h"
#include "game/cloud/endpoint_discovery.h"
#include "game/cloud/http_layer.h"

namespace Velmo::Cloud::Testing {
namespace {

// The separator tells where the text came from: a message in the body gives "409: ...", while the
// status alone gives "404 - Not Found". A blank message or a body that is not JSON falls back to
// the status, and a status without a known phrase, such as 418, reads "HTTP Error". With no reply
// at all, the transport's own error stands alone.
TEST(ErrorMessage, PrefersTheServersMessageThenTheStatus) {
    struct Case {
        Engine::HttpResponse response;
        std::string text;
    };
    const Case cases[] = {
        {Reply(409, R"({"message":"versão antiga","currentVersion":4})"), "409: versão antiga"},
        {Reply(404), "404 - Not Found"},
        {Reply(418, R"({"message":"  "})"), "418 - HTTP Error"},
        {Reply(500, "<html>oops</html>"), "500 - Internal Server Error"},
        {Lost("timed out"), "timed out"},
    };
    for (const Case& c : cases) EXPECT_EQ(Message(c.response), c.text) << c.response.body;
    // Success covers more than 200: a 204 with no body counts too.
    EXPECT_TRUE(HttpSucceeded(Reply(204)));
    EXPECT_FALSE(HttpSucceeded(Reply(400)));
}

TEST(JsonRequest, CarriesJsonBodiesAndTheBearerToken) {
    // A POST without a body still sends an empty JSON object, so its content type stays true.
    const Engine::HttpRequest post =
        JsonRequest(Engine::HttpMethod::Post, "https://a/x", std::nullopt, "tok", 15);
    EXPECT_EQ(post.body, "{}");
    EXPECT_EQ(post.timeoutSeconds, 15);
    using Header = std::pair<std::string, std::string>;
    // The vector comparison fixes the order as well: the token comes last, and a later test reads
    // it through headers.back().
    EXPECT_EQ(post.headers,
              (std::vector<Header>{{"Content-Type", "application/json"}, {"Authorization", "Bearer tok"}}));
    // A GET drops the body it is given and with it the content type. The empty token leaves out
    // Authorization, so no header remains.
    const Engine::HttpRequest get = JsonRequest(Engine::HttpMethod::Get, "https://a/x", "ignored", "", 15);
    EXPECT_TRUE(get.headers.empty());
    EXPECT_TRUE(get.body.empty());
}

TEST(PostRoutes, AdmitTheHubTheHeartbeatAndMissionClaimsOnly) {
    // The hub is matched by prefix including its final slash, the heartbeat as a whole path, and
    // both with case. A mission claim needs one segment between "missions" and "claim"; the
    // escaped slash in daily%2F1 keeps that id a single segment.
    const std::pair<const char*, bool> cases[] = {
        {"/api/v20/mail/abc/claim", true},
        {"/api/v20/", true},
        {"/api/v20", false},
        {"/API/v20/mail", false},
        {"/api/live/session/heartbeat", true},
        {"/api/live/session/heartbeat/", false},
        {"/api/v21/missions/daily%2F1/claim", true},
        {"/api/v21/missions", false},
        {"/api/v21/missions/claim", false},
        {"/api/v21/missions/x/Claim", false},
        {"/api/save", false},
        {"", false},
    };
    for (const auto& [path, admitted] : cases) EXPECT_EQ(IsAdmittedPostPath(path), admitted) << path;
    // Escaping works on UTF-8 bytes, so ç becomes two escapes, %C3%A7. A space becomes %20 rather
    // than a plus sign, and the slash is escaped so that an id cannot add a path segment.
    EXPECT_EQ(EscapeUriData("a b/ç~"), "a%20b%2F%C3%A7~");
}

TEST(Settings, HoldTheIntervalAndTimeOutWithinTheirRanges) {
    // Without settings the defaults apply: a 3 second interval and a 15 second limit.
    EXPECT_EQ(SyncInterval(nullptr), 3.0f);
    EXPECT_EQ(RequestTimeout(nullptr), 15);
    VelmoCloudSettings settings;
    // NaN compares false with both bounds, so a plain clamp would hand it through; it has to end
    // at the minimum of 1 instead.
    for (const auto& [asked, interval] : {std::pair{0.2f, 1.0f}, {7.5f, 7.5f}, {std::nanf(""), 1.0f}}) {
        settings.syncIntervalSeconds = asked;
        EXPECT_EQ(SyncInterval(&settings), interval);
    }
    // The limit is held between 5 and 60 seconds: 2 rises to 5, 30 stays, and 90 drops to 60.
    for (const auto& [asked, timeout] : {std::pair{2, 5}, {30, 30}, {90, 60}}) {
        settings.requestTimeoutSeconds = asked;
        EXPECT_EQ(RequestTimeout(&settings), timeout);
    }
}

TEST(AddressRule, AllowsHttpsAndPlainHttpToThisMachineOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"https://api.example.com", true},
        {"HTTPS://API.example.com/v1", true},
        {"http://localhost:5000", true},
        {"http://127.0.0.1", true},
        {"http://[::1]:8080/api", true},
        {"http://api.example.com", false},
        {"http://localhost.evil.example", false},
        {"http://localhost@evil.example", false},
        {"http://evil.example#@localhost", false},
        {"https://user:pw@api.example.com", false},
        {"https://user@api.example.com", false},
        {"ftp://api.example.com", false},
        {"api.example.com", false},
        {"", false},
    };
    for (const auto& [url, safe] : cases) EXPECT_EQ(IsSafeUrl(url), safe) << url;
    // The explicit length keeps the NUL inside the string. Built from the bare literal, it would
    // end after ".com" and pass as an ordinary HTTPS address.
    EXPECT_FALSE(IsSafeUrl(std::string("https://api.example.com\0.evil", 30)));
}

TEST(ManifestReply, NamesTheApiOrSaysWhyNot) {
    struct Case {
        Engine::HttpResponse reply;
        std::string address;
        std::string reason;  // a prefix
    };
    // apiUrl comes first and apiBaseUrl steps in when it is blank. Blanks around the address and
    // all slashes at its end are removed, so paths can be appended directly.
    const Case cases[] = {
        {Reply(200, R"({"apiUrl":" https://a.test/ ","apiBaseUrl":"https://b.test"})"), "https://a.test", ""},
        {Reply(200, R"({"apiUrl":"  ","apiBaseUrl":"https://b.test///"})"), "https://b.test", ""},
        {Reply(200, R"({"apiUrl":"http://localhost:8123/"})"), "http://localhost:8123", ""},
        {Reply(200, R"({"apiUrl":"http://b.test"})"), "", "JSONStorage sem apiUrl HTTPS válida."},
        {Reply(200, R"({"apiUrl":"https://u:p@b.test"})"), "", "JSONStorage sem apiUrl HTTPS válida."},
        {Reply(200, R"({"status":"ok"})"), "", "JSONStorage sem apiUrl HTTPS válida."},
        // A JSON null is a manifest naming nothing, not an unreadable one.
        {Reply(200, " null "), "", "JSONStorage sem apiUrl HTTPS válida."},
        {Reply(200, "[1,2]"), "", "JSON inválido: "},
        {Reply(404), "", "Não foi possível consultar JSONStorage: Not Found"},
        {Lost("could not resolve host"), "",
         "Não foi possível consultar JSONStorage: could not resolve host"},
    };
    for (const Case& c : cases) {
        const EndpointResolution resolution = ReadManifestReply(c.reply);
        EXPECT_EQ(resolution.address, c.address) << c.reply.body;
        EXPECT_EQ(resolution.reason.rfind(c.reason, 0), 0u) << resolution.reason;
        // An empty prefix matches any reason, so this line is what proves that an accepted address
        // comes with no reason and a refused one with some.
        EXPECT_EQ(resolution.reason.empty(), c.reason.empty());
    }
}

TEST(ManifestAddress, ThePreferenceOverridesTheSettingsAndBlankMeansTheDefault) {
    Engine::PreferenceStore preferences;
    VelmoCloudSettings settings;
    settings.endpointManifestUrl = "https://settings.test/e.json";
    EXPECT_EQ(ManifestAddress(nullptr, preferences), kDefaultManifestUrl);
    EXPECT_EQ(ManifestAddress(&settings, preferences), "https://settings.test/e.json");
    preferences.SetString(kManifestPref, "  https://pref.test/e.json ");
    EXPECT_EQ(ManifestAddress(&settings, preferences), "https://pref.test/e.json");
    // Blank in the preference falls to the built-in address, not to the settings'.
    preferences.SetString(kManifestPref, " \t");
    EXPECT_EQ(ManifestAddress(&settings, preferences), kDefaultManifestUrl);
}

using ClientRequestTest = CloudClientTest;

TEST_F(ClientRequestTest, GetAndPostNeedASignedInPlayerAndAnAdmittedRoute) {
    std::vector<std::pair<bool, std::string>> answers;
    auto record = [&answers](bool ok, std::string text) { answers.emplace_back(ok, std::move(text)); };
    // Being signed in is checked before the route: /api/save is not an admitted POST path, yet
    // here it gets the sign-in message. Both refusals call back at once, without a frame passing.
    client->Get("/api/auth/me", record);
    client->Post("/api/save", "{}", record);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], (std::pair<bool, std::string>{false, "Entre em uma conta primeiro."}));
    EXPECT_EQ(answers[1], (std::pair<bool, std::string>{false, "Entre em uma conta primeiro."}));

    ASSERT_TRUE(SignIn().ok);
    sent.clear();
    answers.clear();
    client->Post("/api/save", "{}", record);
    EXPECT_EQ(answers.at(0), (std::pair<bool, std::string>{false, "Rota não permitida."}));
    EXPECT_TRUE(sent.empty());

    answers.clear();
    server.Queue("GET /api/auth/me", Reply(200, R"({"id":"p-7"})"));
    server.Queue("POST /api/v20/presence/claim", Reply(403, R"({"message":"já resgatado"})"));
    client->Get("/api/auth/me", record);
    client->Post("/api/v20/presence/claim", std::nullopt, record);
    EXPECT_TRUE(answers.empty());  // replies come with the frame
    Run(0.1);
    ASSERT_EQ(answers.size(), 2u);
    // A success hands over the raw body, while a failure hands over the readable text built from
    // the status and the server's message.
    EXPECT_EQ(answers[0], (std::pair<bool, std::string>{true, R"({"id":"p-7"})"}));
    EXPECT_EQ(answers[1], (std::pair<bool, std::string>{false, "403: já resgatado"}));
    const Engine::HttpRequest& post = http.Sent().back().request;
    EXPECT_EQ(post.body, "{}");
    EXPECT_EQ(post.headers.back().second, "Bearer " + server.token);
}

TEST_F(ClientRequestTest, RepliesOfAnEarlierSessionAreDroppedWithoutACall) {
    ASSERT_TRUE(SignIn().ok);
    // Hold leaves the request unanswered, so the test can deliver the reply by its id after the
    // session has changed.
    server.Hold("GET /api/wallet");
    int calls = 0;
    client->Get("/api/wallet", [&calls](bool, std::string) { ++calls; });
    const Engine::RequestId held = http.Sent().back().id;
    client->Logout();
    // A player is signed in again when the old reply lands, so asking whether anyone is signed in
    // would let it through. The reply must be tied to the session that asked, and its callback is
    // not run even with an error.
    ASSERT_TRUE(SignIn().ok);
    http.Reply(held, Reply(200, "{}"));
    Run(0.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(ClientRequestTest, TheServerCheckFindsTheApiAndItsHealth) {
    struct Case {
        Engine::HttpResponse health;
        bool ok;
        std::string message;
    };
    const Case cases[] = {
        {Reply(204), true, std::string("API ONLINE • Endereço encontrado automaticamente: ") + kApi},
        {Reply(503), false, "A API foi localizada, mas /health/ready não respondeu. 503"},
        {Lost("connection refused"), false,
         "A API foi localizada, mas /health/ready não respondeu. connection refused"},
    };
    // Each pass reads the manifest first and then the health route, all without a sign-in. Any
    // success status will do for health, here 204.
    for (const Case& c : cases) {
        server.Queue("GET /health/ready", c.health);
        std::optional<std::pair<bool, std::string>> answer;
        client->CheckServer(
            [&answer](bool ok, std::string message) { answer.emplace(ok, std::move(message)); });
        Run(0.2);
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, (std::pair<bool, std::string>{c.ok, c.message}));
    }
    // The last request is the health check, and it carries no token or other header.
    EXPECT_TRUE(http.Sent().back().request.headers.empty());
    EXPECT_FALSE(VelmoCloudClient::SessionReady());
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
