/*
 * Takes the client through sign-in from end to end against the scripted server. The order of
 * requests is manifest, login, fetching the save and, where there is no usable save, uploading a
 * first one. Replies queued on a route replace the server's usual answer, which lets a test fail
 * one chosen step. The session becomes ready, and the save is installed, only when the whole chain
 * has succeeded. A refusal on the client's side happens before the first request.
 */
#include <gtest/gtest.h>

#include "cloud_client_fixture.h"
#include "engine/core/json.h"
#include "game/cloud/velmo_profile_memory.h"
#include "support/log_expectations.h"

namespace Velmo::Cloud::Testing {
namespace {

using Engine::LogLevel;
using SignInTest = CloudClientTest;

TEST_F(SignInTest, AFreshAccountGetsAFirstSaveUploadedOnVersionZero) {
    const Outcome outcome = SignIn();

    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.message, "");
    ASSERT_TRUE(VelmoCloudClient::SessionReady());
    EXPECT_EQ(Count("PUT /api/save"), 1);
    // Version 0 tells the server that no save is expected to exist yet. The receipt then moves the
    // client and its cache to version 1.
    EXPECT_NE(sent.back().body.find(R"("expectedVersion":0)"), std::string::npos);
    EXPECT_EQ(client->ServerSaveVersion(), 1);
    EXPECT_EQ(client->Endpoint(), kApi);
    std::optional<Save::PlayerSaveData> installed = Save::SaveSystem::Load();
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->accountId, server.playerId);
    EXPECT_EQ(installed->playerName, server.username);
    const std::optional<Cache> cache = CacheOnDisk();
    ASSERT_TRUE(cache);
    EXPECT_FALSE(cache->pending);
    EXPECT_EQ(cache->baseVersion, 1);
    EXPECT_EQ(client->RememberedUsername(), server.username);
    EXPECT_EQ(VelmoProfileMemory(preferences).Read(), std::vector<std::string>{server.username});
    // The login carried the password, and nothing else the client wrote did.
    EXPECT_NE(sent[1].body.find("password-1"), std::string::npos);
    for (const std::string& name : folder.Entries()) EXPECT_EQ(name.find("password"), std::string::npos);
}

TEST_F(SignInTest, AnExistingSaveIsInstalledWithoutUpload) {
    server.save = SaveWithGold(server.playerId, 777);
    server.version = 4;

    EXPECT_TRUE(SignIn().ok);

    // The server's save is taken as it stands with its version 4, so nothing is left to sync.
    EXPECT_EQ(Count("PUT /api/save"), 0);
    EXPECT_EQ(client->ServerSaveVersion(), 4);
    EXPECT_EQ(Save::SaveSystem::Load()->gold, 777);
    EXPECT_FALSE(client->IsSyncPending());
}

TEST_F(SignInTest, ASaveOfAnOlderSchemaIsReplacedOnItsVersion) {
    // Either schema number being 11 is enough to replace the save. The first pass makes the record
    // old and the save current, the second the other way round, so a check of just one of them
    // would fail a pass.
    for (const bool recordIsOld : {true, false}) {
        SCOPED_TRACE(recordIsOld ? "record schema 11" : "save schema 11");
        StartClient();
        sent.clear();
        server.save = SaveWithGold(server.playerId, 500);
        server.save->velmoBuildSchemaVersion = recordIsOld ? 12 : 11;
        server.schemaVersion = recordIsOld ? 11 : 12;
        server.version = 6;

        EXPECT_TRUE(SignIn().ok);

        ASSERT_EQ(Count("PUT /api/save"), 1);
        // The new save goes up on the version it replaces, 6, rather than on 0 as for a fresh
        // account, and the server moves to 7. The old 500 gold is not carried over.
        EXPECT_NE(sent.back().body.find(R"("expectedVersion":6)"), std::string::npos);
        EXPECT_EQ(Save::SaveSystem::Load()->gold, 0);
        EXPECT_EQ(client->ServerSaveVersion(), 7);
        client->Logout();
    }
}

TEST_F(SignInTest, InputRulesRefuseBeforeAnyRequest) {
    struct Case {
        std::string name;
        std::string password;
        bool registering;
        std::string message;
    };
    const std::string badName = "Usuário: 3 a 24 caracteres (letras, números, _ ou -).";
    const std::string badPassword = "Senha: de 10 a 128 caracteres.";
    // The name is checked before the password, so the short passwords in the first rows go
    // unmentioned. Letters mean ASCII letters, which is why "joão" is refused. The lengths 9 and
    // 129 sit just outside the register limits.
    const Case cases[] = {
        {"ab", "x", false, badName},
        {std::string(25, 'a'), "x", false, badName},
        {"ana maria", "x", false, badName},
        {"joão", "x", false, badName},
        {"aline", std::string(9, 'x'), true, badPassword},
        {"aline", std::string(129, 'x'), true, badPassword},
        {"aline", "", false, "Digite a senha."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + std::to_string(c.password.size()));
        auto outcome = Authenticate(c.name, c.password, c.registering);
        // No frame has run, so the callback must have come from within the call itself.
        EXPECT_TRUE(outcome->called);
        EXPECT_FALSE(outcome->ok);
        EXPECT_EQ(outcome->message, c.message);
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(client->SigningIn());

    // What passes: surrounding blanks go before the checks and are not sent; the register limits are
    // inclusive; a login password has no length rule.
    for (const auto& [name, password, registering] : {std::tuple{"  Aline  ", std::string(3, 'x'), false},
                                                      {"Aline", std::string(10, 'x'), true},
                                                      {"Aline", std::string(128, 'x'), true}}) {
        auto outcome = Authenticate(name, password, registering);
        Run(0.5);
        EXPECT_TRUE(outcome->ok) << outcome->message;
        client->Logout();
    }
    // Nothing had been sent before the loop, so index 1 is the login of its first pass, the one
    // typed with blanks around the name.
    EXPECT_NE(sent[1].body.find(R"("username":"Aline")"), std::string::npos);
}

// The refusal reaches only the second caller, and at once; the first sign-in keeps its callback
// and finishes.
TEST_F(SignInTest, ASecondSignInWhileOneRunsIsRefusedWithoutDisturbingIt) {
    auto first = Authenticate("Aline", "password-1");
    auto second = Authenticate("Aline", "password-1");

    EXPECT_EQ(second->message, "Autenticação já em andamento.");
    Run(0.5);
    EXPECT_TRUE(first->ok);
}

TEST_F(SignInTest, EachFailedRequestEndsTheSignInWithItsMessage) {
    struct Case {
        std::string route;
        Engine::HttpResponse reply;
        std::string message;  // a prefix for parse failures
        bool prefixOnly = false;
    };
    // Rows follow the order of the requests. Login failures show the bare text, while failures on
    // the save carry a prefix naming the step. A reply that cannot be parsed gets a message ending
    // in the parser's detail, and one that parses but lacks a needed field gets a fixed message. A
    // version of 0 in the upload receipt counts as a failed creation.
    const Case cases[] = {
        {kManifestUrl, Lost("connection refused"),
         "Não foi possível consultar JSONStorage: connection refused"},
        {kManifestUrl, Reply(503), "Não foi possível consultar JSONStorage: Service Unavailable"},
        {kManifestUrl, Reply(200, "not json"), "JSON inválido: ", true},
        {kManifestUrl, Reply(200, R"({"apiUrl":"http://api.test"})"), "JSONStorage sem apiUrl HTTPS válida."},
        {"POST /api/auth/login", Reply(401, R"({"message":"Usuário ou senha inválidos."})"),
         "401: Usuário ou senha inválidos."},
        {"POST /api/auth/login", Reply(500), "500 - Internal Server Error"},
        {"POST /api/auth/login", Reply(409, R"({"message":"Conta bloqueada."})"), "409: Conta bloqueada."},
        {"POST /api/auth/login", Lost("timed out"), "timed out"},
        {"POST /api/auth/login", Reply(200, "<html>"), "Resposta inválida de login: ", true},
        {"POST /api/auth/login", Reply(200, R"({"accessToken":"t","player":{"id":" "}})"),
         "Resposta de autenticação incompleta."},
        {"POST /api/auth/login", Reply(200, R"({"player":{"id":"p-7"}})"),
         "Resposta de autenticação incompleta."},
        // A JSON null is a reply without a record, not an unreadable one.
        {"POST /api/auth/login", Reply(200, "null"), "Resposta de autenticação incompleta."},
        {"GET /api/save", Reply(500), "Não foi possível obter o save: 500 - Internal Server Error"},
        {"GET /api/save", Reply(409), "Não foi possível obter o save: 409 - Conflict"},
        {"GET /api/save", Lost("timed out"), "Não foi possível obter o save: timed out"},
        {"GET /api/save", Reply(401, R"({"message":"token"})"), "Não foi possível obter o save: 401: token"},
        {"GET /api/save", Reply(200, "{"), "Save remoto inválido: ", true},
        {"GET /api/save", Reply(200, R"({"version":3,"schemaVersion":12})"), "Save remoto inválido."},
        {"GET /api/save", Reply(200, "null"), "Save remoto inválido."},
        {"PUT /api/save", Reply(409, R"({"message":"conflito"})"),
         "Não foi possível criar o save 0.1.2: 409: conflito"},
        {"PUT /api/save", Reply(200, "garbage"), "", true},
        {"PUT /api/save", Reply(200, R"({"version":0})"), "Criação do save falhou."},
        {"PUT /api/save", Reply(200, "null"), "Criação do save falhou."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route + " " + std::to_string(c.reply.status) + " " + c.reply.body);
        StartClient();
        // With no save on the server, sign-in goes on to the first upload, so the PUT rows have a
        // request to fail. The new client keeps one row's state from reaching the next.
        server.save.reset();
        // Manifest rows hold the bare address, while the server's routes start with the method.
        server.Queue(c.route == kManifestUrl ? std::string("GET ") + kManifestUrl : c.route, c.reply);
        const Outcome outcome = SignIn();

        EXPECT_FALSE(outcome.ok);
        if (c.prefixOnly) {
            EXPECT_EQ(outcome.message.rfind(c.message, 0), 0u) << outcome.message;
            // Some detail must follow the prefix. For the row with an empty prefix, this is the
            // check that matters: the message must not be empty.
            EXPECT_GT(outcome.message.size(), c.message.size());
        } else {
            EXPECT_EQ(outcome.message, c.message);
        }
        // Messages are shown to the player, so the token must not appear in them, even when a step
        // after the login fails.
        EXPECT_EQ(outcome.message.find(server.token), std::string::npos);
        // A sign-in that stops halfway leaves no trace of itself: no ready session, no player id,
        // no installed save, and no running flag that would block the next attempt.
        EXPECT_FALSE(VelmoCloudClient::SessionReady());
        EXPECT_FALSE(client->SigningIn());
        EXPECT_EQ(client->PlayerId(), "");
        EXPECT_FALSE(Save::SaveSystem::Load());
    }
}

TEST_F(SignInTest, AFailedSignInOverAReadySessionLeavesItOnlyWhenTheServerWasFound) {
    ASSERT_TRUE(SignIn().ok);
    // Failing at the manifest, the new attempt has not yet touched the earlier session, which
    // stays ready.
    server.Queue(std::string("GET ") + kManifestUrl, Lost());
    EXPECT_FALSE(SignIn().ok);
    EXPECT_TRUE(VelmoCloudClient::SessionReady());

    // Here the manifest answers and the login is refused. By then the earlier session has been
    // given up, so the player ends signed out.
    server.Queue("POST /api/auth/login", Reply(401));
    EXPECT_FALSE(SignIn().ok);
    EXPECT_FALSE(VelmoCloudClient::SessionReady());
}

TEST_F(SignInTest, AManifestAddressThatFailsTheAddressRuleIsNeverFetched) {
    // The manifest address obeys the same rule as the API address. The rows are plain HTTP to
    // another machine, a host that merely begins with localhost, localhost as user information,
    // and user information over HTTPS.
    for (const char* address :
         {"http://manifest.test/endpoint.json", "http://localhost.evil.test/e.json",
          "http://localhost@evil.test/e.json", "https://user:pw@manifest.test/e.json"}) {
        SCOPED_TRACE(address);
        sent.clear();
        preferences.SetString(kManifestPref, address);
        const Outcome outcome = SignIn();
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, "Endereço do manifesto inseguro: use HTTPS.");
        // The rule is applied before the fetch, so not even the manifest request goes out.
        EXPECT_TRUE(sent.empty());
    }
}

TEST_F(SignInTest, ABlankUserNameFromTheServerEndsTheSignIn) {
    server.username = "";
    // The typed name passes the input rules, so the refusal can only come from the blank name in
    // the server's reply.
    auto outcome = Authenticate("Aline", "password-1");
    Run(0.5);
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(outcome->message, "Resposta de autenticação incompleta.");
    EXPECT_FALSE(client->SigningIn());
    // Sign-in ends before a first save could be created under a blank name.
    EXPECT_EQ(Count("PUT /api/save"), 0);
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
