/*
 * Drives a real local server over HTTP and checks what its clients rely on: accounts, sessions,
 * versioned saves, refusals and what is left on disk. SetUp starts a server for each test on a
 * temporary folder and a hand-moved clock, so times can be compared exactly and a session's week
 * passes at once. Requests go through ServerClient, and failures are mostly checked by
 * ExpectError, which holds them to one JSON shape. Tests that restart or stop the server rely on
 * the data folder outliving it.
 */
#include "server/local_server.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include "engine/core/iso8601.h"
#include "engine/core/manual_clock.h"
#include "racing_requests.h"
#include "server_client.h"
#include "support/temp_folder.h"

namespace Velmo::Server {
namespace {

using Testing::Answer;
using Testing::RaceRequests;
using Testing::ServerClient;

// The life of a session in seconds, 604800. The tests check it both as the expiry a registration
// reports and as the moment a token stops working.
constexpr double kWeek = 7 * 24 * 60 * 60;
constexpr std::string_view kNotSignedIn = "Sessão inválida ou expirada. Faça login novamente.";

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

class LocalServerTest : public testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start() {
        auto started = LocalServer::Start({.dataDirectory = DataDirectory(), .port = 0, .clock = &clock_});
        // A fatal failure during SetUp keeps the test body from running, so it does not meet a
        // null server_.
        ASSERT_TRUE(started) << started.Error();
        server_ = std::move(started).Value();
    }
    void Restart() {
        // The old server must be gone before the new one opens the same data folder. The port is
        // chosen afresh, so a client made before this call may hold a stale address.
        server_.reset();
        Start();
    }

    std::filesystem::path DataDirectory() const { return folder_ / "data"; }
    ServerClient Client() const { return ServerClient(server_->BaseUrl()); }
    std::string Now() const { return Engine::FormatIso8601(clock_.UtcNow()); }

    // Every failure answers an ApiError in JSON.
    static void ExpectError(const Answer& answer, int status, std::string_view message = {}) {
        EXPECT_EQ(answer.status, status) << answer.body;
        EXPECT_EQ(answer.contentType, "application/json; charset=utf-8");
        // Without an expected message the reply must still carry one that is not empty.
        if (message.empty()) {
            EXPECT_FALSE(answer.Text("message").empty()) << answer.body;
        } else {
            EXPECT_EQ(answer.Text("message"), message);
        }
    }

    // The folder and the clock come before server_ so that they outlive it on destruction.
    Testing::TempFolder folder_;
    Engine::ManualClock clock_;
    std::unique_ptr<LocalServer> server_;
};

TEST_F(LocalServerTest, TheManifestPointsAtTheServer) {
    const ServerClient client = Client();
    EXPECT_EQ(server_->ManifestUrl(), server_->BaseUrl() + "/endpoint.json");
    const Answer manifest = client.Get(LocalServer::kManifestPath);
    EXPECT_EQ(manifest.status, 200);
    EXPECT_EQ(manifest.Text("apiUrl"), "http://127.0.0.1:" + std::to_string(server_->Port()));
    EXPECT_EQ(manifest.Text("apiBaseUrl"), server_->BaseUrl());
    EXPECT_EQ(client.Get("/health/ready").status, 200);
    ExpectError(client.Get("/api/nothing"), 404);

    // A port in use is refused, never shared.
    Testing::TempFolder other;
    // The second server has a data folder of its own, so the shared port is the only thing that
    // can stop it.
    const auto second = LocalServer::Start({.dataDirectory = other / "data", .port = server_->Port()});
    EXPECT_FALSE(second);
}

TEST_F(LocalServerTest, RegisterLoginAndMe) {
    const ServerClient client = Client();
    const Answer registered = client.Register("Ayla_01", "senha-secreta-1");
    ASSERT_EQ(registered.status, 200) << registered.body;
    const std::string token = registered.Text("accessToken");
    const std::string id = registered.Text("player.id");
    EXPECT_FALSE(token.empty());
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(registered.Text("tokenType"), "Bearer");
    EXPECT_EQ(registered.Text("expiresAt"), Engine::FormatIso8601(clock_.UtcNow().AddSeconds(kWeek)));
    EXPECT_EQ(registered.Text("player.username"), "Ayla_01");
    EXPECT_EQ(registered.Text("player.createdAt"), Now());

    const Answer me = client.Get("/api/auth/me", token);
    EXPECT_EQ(me.status, 200);
    EXPECT_EQ(me.Text("id"), id);
    EXPECT_EQ(me.Text("username"), "Ayla_01");

    // Moves time on so that the login time differs from the creation time; otherwise a server that
    // returned createdAt as lastLoginAt would pass.
    clock_.Advance(60);
    const Answer login = client.Login("Ayla_01", "senha-secreta-1");
    ASSERT_EQ(login.status, 200) << login.body;
    EXPECT_NE(login.Text("accessToken"), token);
    EXPECT_EQ(login.Text("player.id"), id);
    EXPECT_EQ(login.Text("player.lastLoginAt"), Now());
    EXPECT_EQ(client.Get("/api/auth/me", login.Text("accessToken")).Text("id"), id);
    EXPECT_EQ(client.Get("/api/auth/me", token).status, 200) << "an earlier session stays valid";

    // A wrong password and an unknown name are refused alike.
    const Answer wrong = client.Login("Ayla_01", "senha-errada-1");
    ExpectError(wrong, 401, "Usuário ou senha inválidos.");
    // Whole bodies are compared, so a reply cannot tell whether the name exists.
    EXPECT_EQ(client.Login("Ninguem", "senha-secreta-1").body, wrong.body);
    // An empty password gets 401, not 400: login does not report the length rules that
    // registration applies.
    ExpectError(client.Login("Ayla_01", ""), 401);
}

TEST_F(LocalServerTest, RegistrationChecksNamesAndPasswords) {
    const std::string good = "senha-secreta-1";
    struct Case {
        std::string username;
        std::string password;
        int status;
    };
    // The cases sit on both sides of each limit. Names of 2 and 25 characters fail and names of 3
    // and 24 pass; passwords of 9 and 129 units fail and those of 10 and 128 pass. Accepted names
    // all differ, so no case meets a 409. For the emoji, 64 make 128 units and pass, while 65 make
    // 130 and fail.
    const Case cases[] = {
        {"ab", good, 400},
        {std::string(25, 'a'), good, 400},
        {"com espaco", good, 400},
        {"jo\xc3\xa3o", good, 400},
        {" Ayla", good, 400},
        {"abc", "0123456789", 200},
        {std::string(24, 'z'), std::string(128, 'p'), 200},
        {"A-b_9", "012345678", 400},
        {"A-b_8", std::string(129, 'p'), 400},
        // Lengths count UTF-16 units, not bytes or characters: nine "ç" are too short, a die emoji counts
        // twice.
        {"cedilha9", Repeat("\xc3\xa7", 9), 400},
        {"cedilha10", Repeat("\xc3\xa7", 10), 200},
        {"euro128", Repeat("\xe2\x82\xac", 128), 200},
        {"emoji64", Repeat("\xf0\x9f\x8e\xb2", 64), 200},
        {"emoji65", Repeat("\xf0\x9f\x8e\xb2", 65), 400},
    };
    const ServerClient client = Client();
    for (const Case& c : cases) {
        const Answer answer = client.Register(c.username, c.password);
        EXPECT_EQ(answer.status, c.status) << c.username << ": " << answer.body;
        if (c.status == 400) {
            EXPECT_FALSE(answer.Text("message").empty());
        }
    }
    // The last body is well-formed JSON with a number for the name; a wrong type gets the same
    // answer as text that does not parse.
    for (const char* body : {"", "{", "[]", R"({"username":5,"password":"senha-secreta-1"})"}) {
        ExpectError(client.Send("POST", "/api/auth/register", body), 400, "JSON inválido.");
        ExpectError(client.Send("POST", "/api/auth/login", body), 400, "JSON inválido.");
    }
}

TEST_F(LocalServerTest, UserNamesAreUniqueInAnyLetterCase) {
    const ServerClient client = Client();
    ASSERT_EQ(client.Register("Ayla", "senha-secreta-1").status, 200);
    for (const char* name : {"Ayla", "ayla", "AYLA", "aYlA"}) {
        ExpectError(client.Register(name, "outra-senha-22"), 409);
    }
    // Login ignores letter case too, but the reply keeps the spelling used at registration.
    const Answer login = client.Login("aYLA", "senha-secreta-1");
    EXPECT_EQ(login.status, 200);
    EXPECT_EQ(login.Text("player.username"), "Ayla");
    // This is the password the refused registrations sent; none of them may have replaced the
    // first one.
    ExpectError(client.Login("ayla", "outra-senha-22"), 401);
}

TEST_F(LocalServerTest, SavesComeBackByteForByteWithRisingVersions) {
    const ServerClient client = Client();
    const std::string token = client.SignUp("Ayla");
    ExpectError(client.Get("/api/save", token), 404);

    // Parsing and writing this text again would change it: uneven spaces, a line break, 1e2, a
    // 30-digit number, and one letter both as raw UTF-8 and as an escape. It comes back intact
    // only if the server keeps the text itself.
    const std::string first =
        "{ \"playerName\" : \"Ayla\",\n  \"gold\": 1e2, \"big\": 123456789012345678901234567890,"
        " \"list\": [1, 2 ,3], \"texto\": \"a\xc3\xa7\xc3\xa3o \\u00e7 \\\"}\" }";
    const Answer created = client.PutSave(token, 0, first);
    ASSERT_EQ(created.status, 200) << created.body;
    EXPECT_EQ(created.Number("version"), 1);
    EXPECT_EQ(created.Text("updatedAt"), Now());
    const Answer fetched = client.Get("/api/save", token);
    EXPECT_EQ(fetched.status, 200);
    // The whole reply is compared as text, since comparing parsed values would miss a changed
    // space or number form.
    EXPECT_EQ(fetched.body,
              R"({"version":1,"schemaVersion":12,"updatedAt":")" + Now() + R"(","save":)" + first + "}");

    clock_.Advance(30);
    const std::string second = R"({"playerName":"Ayla","gold":250})";
    const Answer updated = client.PutSave(token, 1, second);
    EXPECT_EQ(updated.status, 200) << updated.body;
    EXPECT_EQ(updated.Number("version"), 2);

    // Only the current version may be replaced.
    for (const int stale : {1, 0, 3, 99}) {
        // The server holds version 2 here, so 1 and 0 are behind it and 3 and 99 ahead; each is
        // refused with the current number, from which a client can recover.
        const Answer refused = client.PutSave(token, stale, R"({"gold":0})");
        ExpectError(refused, 409, "Versão do save desatualizada.");
        EXPECT_EQ(refused.Number("currentVersion"), 2);
    }
    const Answer latest = client.Get("/api/save", token);
    EXPECT_EQ(latest.Number("version"), 2);
    EXPECT_EQ(latest.Text("updatedAt"), Now());
    // Still 250: none of the refused uploads, which carried 0, was stored.
    EXPECT_EQ(latest.Number("save.gold"), 250);
}

TEST_F(LocalServerTest, MissingBadAndExpiredTokensAreRefused) {
    const ServerClient client = Client();
    const std::string token = client.SignUp("Ayla");
    // The same refusal is expected on reading the account, reading the save and writing it, so no
    // route may skip the check. The PUT body is well formed, which leaves the token as the only
    // reason to refuse.
    const auto expectRefused = [&](const std::string& authorization) {
        ExpectError(client.Send("GET", "/api/auth/me", {}, authorization), 401, kNotSignedIn);
        ExpectError(client.Send("GET", "/api/save", {}, authorization), 401, kNotSignedIn);
        ExpectError(client.Send("PUT", "/api/save", R"({"expectedVersion":0,"schemaVersion":12,"save":{}})",
                                authorization),
                    401, kNotSignedIn);
    };
    // In turn: no header, a scheme without a token, an unknown token, the wrong scheme, a token
    // without a scheme, a real token one character too long and one too short, and a very long
    // one.
    for (const std::string& authorization :
         {std::string(), std::string("Bearer"), std::string("Bearer nada"), "Basic " + token, token,
          "Bearer " + token + "x", "Bearer " + token.substr(1), "Bearer " + std::string(4000, 'a')}) {
        SCOPED_TRACE(authorization);
        expectRefused(authorization);
    }

    // The bound is exact: the token works at 604799 seconds and is refused at 604800. The
    // successful request in between does not extend the session.
    clock_.Advance(kWeek - 1);
    EXPECT_EQ(client.Get("/api/auth/me", token).status, 200);
    clock_.Advance(1);
    expectRefused("Bearer " + token);
    const Answer again = client.Login("Ayla", "senha-secreta-1");
    EXPECT_EQ(client.Get("/api/auth/me", again.Text("accessToken")).status, 200);
}

TEST_F(LocalServerTest, AnAccountNeverReachesAnotherAccountsSave) {
    const ServerClient client = Client();
    const std::string ayla = client.SignUp("Ayla");
    const std::string bruno = client.SignUp("Bruno");
    ASSERT_EQ(client.PutSave(ayla, 0, R"({"owner":"Ayla"})").status, 200);
    // A second upload takes this account to version 2, so a version count shared between accounts
    // would show in the other's first save.
    ASSERT_EQ(client.PutSave(ayla, 1, R"({"owner":"Ayla"})").status, 200);

    ExpectError(client.Get("/api/save", bruno), 404);
    // Bruno's first save is his own version 1, not a conflict with Ayla's version 2.
    const Answer own = client.PutSave(bruno, 0, R"({"owner":"Bruno"})");
    EXPECT_EQ(own.Number("version"), 1) << own.body;
    EXPECT_EQ(client.Get("/api/save", ayla).Text("save.owner"), "Ayla");
    EXPECT_EQ(client.Get("/api/save", bruno).Text("save.owner"), "Bruno");
    EXPECT_EQ(client.Get("/api/auth/me", bruno).Text("username"), "Bruno");
}

TEST_F(LocalServerTest, BadBodiesAreRefused) {
    const ServerClient client = Client();
    const std::string token = client.SignUp("Ayla");
    // The filler alone is as long as the limit, so the text around it takes the body past it.
    const std::string huge = R"({"filler":")" + std::string(LocalServer::kMaxBodyBytes, 'x') + R"("})";
    ExpectError(client.PutSave(token, 0, huge), 413);
    ExpectError(client.Send("POST", "/api/auth/login", huge), 413);
    // The save is broken JSON inside the request, while the next one is valid JSON but an array,
    // not an object; both are refused.
    ExpectError(client.PutSave(token, 0, R"({"gold":})"), 400, "JSON inválido.");
    ExpectError(client.PutSave(token, 0, "[1,2]"), 400);
    ExpectError(client.Send("PUT", "/api/save", "{{{", "Bearer " + token), 400, "JSON inválido.");
    // Still 404, so no refused body left a save behind.
    ExpectError(client.Get("/api/save", token), 404);

    // A large save well inside the bound is fine.
    const std::string large = R"({"filler":")" + std::string(LocalServer::kMaxBodyBytes / 2, 'x') + R"("})";
    EXPECT_EQ(client.PutSave(token, 0, large).status, 200);
    EXPECT_EQ(client.Get("/api/save", token).Text("save.filler").size(), LocalServer::kMaxBodyBytes / 2);
}

TEST_F(LocalServerTest, ARangeHeaderNeverCutsAReply) {
    const ServerClient client = Client();
    const std::string token = client.SignUp("Ayla");
    ASSERT_EQ(client.PutSave(token, 0, R"({"gold":5})").status, 200);
    // A plain HTTP client is used here to add the Range header by hand.
    httplib::Client http(server_->BaseUrl());
    // Covers a public reply, a signed-in one, a missing token and an unknown route, so errors are
    // held to the rule as well as successes.
    const std::pair<std::string, std::string> requests[] = {
        {"/endpoint.json", ""}, {"/api/save", token}, {"/api/save", ""}, {"/api/nothing", ""}};
    for (const auto& [path, bearer] : requests) {
        const Answer plain = client.Get(path, bearer);
        httplib::Headers headers{{"Range", "bytes=0-5"}};
        if (!bearer.empty()) headers.emplace("Authorization", "Bearer " + bearer);
        const httplib::Result ranged = http.Get(path, headers);
        ASSERT_TRUE(ranged) << path;
        // Comparing with the same request sent without Range catches both a 206 status and a body
        // cut to six bytes.
        EXPECT_EQ(ranged->status, plain.status) << path;
        EXPECT_EQ(ranged->body, plain.body) << path;
        EXPECT_FALSE(ranged->has_header("Content-Range")) << path;
    }
}

TEST_F(LocalServerTest, ARestartKeepsAccountsSessionsAndSaves) {
    std::string token;
    {
        const ServerClient client = Client();
        token = client.SignUp("Ayla");
        ASSERT_EQ(client.PutSave(token, 0, R"({"gold": 7})").status, 200);
    }
    Restart();
    // A new client is needed, as the restarted server may listen on another port. The token from
    // before the restart must still work.
    const ServerClient client = Client();
    const Answer saved = client.Get("/api/save", token);
    EXPECT_EQ(saved.status, 200);
    EXPECT_EQ(saved.Number("version"), 1);
    EXPECT_EQ(saved.Number("save.gold"), 7);
    EXPECT_EQ(client.Login("Ayla", "senha-secreta-1").status, 200);
    // The name is still taken, in any letter case, and the upload below continues from version 1
    // to 2, so both rules rest on stored data.
    ExpectError(client.Register("ayla", "senha-secreta-1"), 409);
    EXPECT_EQ(client.PutSave(token, 1, "{}").Number("version"), 2);
}

TEST_F(LocalServerTest, TheDatabaseHoldsNoSecretAndOnlyItsOwnerReadsIt) {
    const ServerClient client = Client();
    const std::string password = "senha-muito-secreta";
    const std::string token = client.SignUp("Ayla", password);
    const std::string login = client.Login("Ayla", password).Text("accessToken");
    ASSERT_EQ(client.PutSave(token, 0, R"({"gold":1})").status, 200);
    // The server is stopped before its files are read, and the count at the end then expects the
    // database to be the only file left.
    server_.reset();

    struct stat status {};
    ASSERT_EQ(::stat(DataDirectory().c_str(), &status), 0);
    // The mask keeps the permission bits: 0700 lets only the owner enter the folder, and 0600
    // below lets only the owner read or write the file.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataDirectory())) {
        ++files;
        ASSERT_EQ(::stat(entry.path().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u) << entry.path();
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The name must be found in plain bytes. This shows the search works on the right file,
        // without which the three "not found" checks below would prove little.
        EXPECT_NE(bytes.find("Ayla"), std::string::npos) << "the file is the database";
        EXPECT_EQ(bytes.find(password), std::string::npos);
        EXPECT_EQ(bytes.find(token), std::string::npos);
        EXPECT_EQ(bytes.find(login), std::string::npos);
    }
    EXPECT_EQ(files, 1);
}

TEST_F(LocalServerTest, OfConcurrentUploadsOfOneVersionExactlyOneWins) {
    const ServerClient client = Client();
    const std::string token = client.SignUp("Ayla");
    constexpr int kUploads = 8;
    for (int version = 0; version < 3; ++version) {
        // Eight uploads name the same expected version at once. In the first round they all send
        // 0: one is stored as version 1, and seven get 409 with current version 1.
        const std::vector<Answer> answers = RaceRequests(kUploads, [&](int i) {
            return client.PutSave(token, version, R"({"writer":)" + std::to_string(i) + "}");
        });
        // Counting a success only with the right new version also catches two writers both
        // answered 200 or a version that jumped.
        const auto stored = std::count_if(answers.begin(), answers.end(), [&](const Answer& answer) {
            return answer.status == 200 && answer.Number("version") == version + 1;
        });
        const auto refused = std::count_if(answers.begin(), answers.end(), [&](const Answer& answer) {
            return answer.status == 409 && answer.Number("currentVersion") == version + 1;
        });
        EXPECT_EQ(stored, 1);
        EXPECT_EQ(refused, kUploads - 1);
    }
    // Three rounds with one winner each leave version 3; a higher number would mean that a refused
    // upload had been counted.
    EXPECT_EQ(client.Get("/api/save", token).Number("version"), 3);
}

}  // namespace
}  // namespace Velmo::Server
