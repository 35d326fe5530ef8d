#include <gtest/gtest.h>

#include "engine/ui/document_builder.h"
#include "engine/ui/layout_document.h"
#include "game/cloud/velmo_credential_vault.h"
#include "game/cloud/velmo_profile_memory.h"
#include "game/screens/start/profile_selector.h"
#include "start_screen_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::Core::Testing {
namespace {

using Engine::LogLevel;
using Velmo::Testing::ExpectLog;

TEST_F(StartScreenTest, BindsOnlyOnceTheSessionClientExistsAndChecksTheServer) {
    StartScreen* screen = AddScreen();
    Run(0.5);
    EXPECT_FALSE(screen->Bound());
    EXPECT_EQ(Requests("/health/ready"), 0);

    preferences.SetString(Cloud::VelmoCloudClient::UsernamePref, "Aline");
    server.Queue("GET /health/ready", Reply(200));
    StartClient();
    Run(0.1);
    ASSERT_TRUE(screen->Bound()) << "bound at the next retry, at most 100 ms later";
    EXPECT_EQ(Get<Engine::TextField>("auth-username").Text(), "Aline");
    EXPECT_TRUE(Get<Engine::TextField>("auth-password").IsPassword());
    Run(0.2);
    EXPECT_EQ(Status(), "Servidor disponível.");
    EXPECT_TRUE(StatusIs("ok"));
}

TEST_F(StartScreenTest, AnUnreachableServerIsSaidButSignInStaysOpen) {
    StartClient();
    AddScreen();
    Run(0.1);
    EXPECT_EQ(Status(), "Verificando conexão...");
    Run(0.2);
    EXPECT_EQ(Status(), "Servidor temporariamente indisponível.");
    EXPECT_TRUE(StatusIs("error"));
    EXPECT_TRUE(Get<Engine::Button>("login-button").IsEnabled());
}

// Documents that lack one required element leave the screen unbound; one without "auth-panel" only loses
// the profile selector.
TEST_F(StartScreenTest, RequiredElementsBindTheScreenAndTheOptionalPanelOnlyTheSelector) {
    StartClient();
    const std::string fields =
        R"(<text-field name="auth-username"/><text-field name="auth-password"/><label name="auth-status"/>)"
        R"(<button name="login-button"/><button name="register-button"/>)";
    struct Case {
        std::string name;
        std::string removed;
        bool binds;
    };
    const std::vector<Case> cases = {{"complete", "", true},
                                     {"no user field", R"(<text-field name="auth-username"/>)", false},
                                     {"no password field", R"(<text-field name="auth-password"/>)", false},
                                     {"no status", R"(<label name="auth-status"/>)", false},
                                     {"no login", R"(<button name="login-button"/>)", false},
                                     {"no register", R"(<button name="register-button"/>)", false}};
    for (const Case& c : cases) {
        for (const bool withPanel : {true, false}) {
            std::string inner = fields;
            if (!c.removed.empty()) inner.erase(inner.find(c.removed), c.removed.size());
            const std::string text =
                withPanel ? "<document><element name=\"auth-panel\">" + inner + "</element></document>"
                          : "<document>" + inner + "</document>";
            auto parsed = Engine::ParseLayoutDocument(text, "case.xml");
            ASSERT_TRUE(parsed) << parsed.Error();
            auto built = Engine::BuildDocument(*parsed);
            ASSERT_TRUE(built);
            Engine::Element& document = panel.Root().Add(std::move(built.Value()));
            Engine::GameObject& object = scene->CreateObject(c.name);
            std::optional<ExpectLog> error;
            if (!c.binds)
                error.emplace(LogLevel::Error,
                              "[Velmo 0.1.2] O documento da tela inicial está desatualizado");
            auto* screen =
                object.AddComponent<StartScreen>(&document, StartScreen::Services{&vault, preferences});
            Run(0.05);
            EXPECT_EQ(screen->Bound(), c.binds) << c.name;
            EXPECT_EQ(document.Q<Engine::Element>(kProfileSelectorName) != nullptr, c.binds && withPanel)
                << c.name;
            scene->Destroy(object);
            Run(0.05);
            panel.Root().Remove(document);
        }
    }
}

TEST_F(StartScreenTest, WithoutADocumentTheScreenSaysSoAndNeverBinds) {
    StartClient();
    ExpectLog error(LogLevel::Error, "[Velmo 0.1.2] A tela inicial não tem documento de interface.");
    auto* screen = scene->CreateObject("start").AddComponent<StartScreen>(
        nullptr, StartScreen::Services{&vault, preferences});
    Run(0.3);
    EXPECT_FALSE(screen->Bound());
}

TEST_F(StartScreenTest, ASignInKeepsThePasswordInTheVaultAndHandsOverToTheFlow) {
    StartClient();
    AddScreen();
    Run(0.3);
    Type("auth-username", "Aline");
    Type("auth-password", "segredo-1");
    Click("login-button");
    EXPECT_EQ(Status(), "Autenticando e carregando save na nuvem...");
    EXPECT_FALSE(Get<Engine::Button>("login-button").IsEnabled());
    EXPECT_FALSE(Get<Engine::Button>("register-button").IsEnabled());
    Run(0.5);
    EXPECT_EQ(flow.continued, 1);
    EXPECT_EQ(Cloud::VelmoCredentialVault(&vault).Read("aline"), "segredo-1");
    EXPECT_EQ(Get<Engine::TextField>("auth-password").Text(), "");
}

TEST_F(StartScreenTest, ASignInTheFlowCannotOpenIsAnError) {
    StartClient();
    AddScreen();
    Run(0.3);
    flow.continueAnswer = false;
    Type("auth-username", "Aline");
    Type("auth-password", "segredo-longo-1");
    Click("register-button");
    EXPECT_EQ(Status(), "Criando conta e save na nuvem...");
    Run(0.5);
    EXPECT_EQ(Status(), "Conta autenticada, mas o GameFlowController não conseguiu abrir o save.");
    EXPECT_TRUE(StatusIs("error"));
    EXPECT_EQ(Requests("/api/auth/register"), 1);
}

TEST_F(StartScreenTest, ARefusedSignInShowsTheReasonAndFreesTheButtons) {
    StartClient();
    AddScreen();
    Run(0.3);
    server.Queue("POST /api/auth/login", Reply(401, R"({"message":"bad"})"));
    Type("auth-username", "Aline");
    Type("auth-password", "errada");
    Click("login-button");
    Run(0.5);
    EXPECT_TRUE(StatusIs("error"));
    EXPECT_FALSE(Status().empty());
    EXPECT_EQ(Get<Engine::TextField>("auth-password").Text(), "");
    EXPECT_TRUE(Get<Engine::Button>("login-button").IsEnabled());
    EXPECT_EQ(flow.continued, 0);
    EXPECT_EQ(Cloud::VelmoCredentialVault(&vault).Read("aline"), std::nullopt);
}

TEST_F(StartScreenTest, EnterSignsInOnceAndALateServerCheckIsNotShown) {
    StartClient();
    server.Hold("GET /health/ready");
    AddScreen();
    Run(0.3);
    const auto check = http.Sent().back().id;
    server.Hold("POST /api/auth/login");
    Type("auth-username", "Aline");
    Type("auth-password", "segredo-1");
    {
        Engine::Scene::Dispatch dispatch(*scene);
        panel.Focus(&Get("auth-password"));
        panel.KeyDown(Engine::Key::Enter);
        panel.KeyDown(Engine::Key::Enter);
        Click("login-button");
    }
    Run(0.2);
    EXPECT_EQ(Requests("/api/auth/login"), 1);
    http.Reply(check, Reply(200));
    Run(0.1);
    EXPECT_EQ(Status(), "Autenticando e carregando save na nuvem...");
}

TEST_F(StartScreenTest, ARememberedProfileWithAStoredPasswordSignsInWithOneTap) {
    Cloud::VelmoProfileMemory(preferences).Remember("Bruno");
    Cloud::VelmoProfileMemory(preferences).Remember("Aline");
    ASSERT_TRUE(Cloud::VelmoCredentialVault(&vault).Store("Aline", "segredo-1"));
    StartClient();
    AddScreen();
    Run(0.3);
    const auto buttons = panel.Root().QueryAll<Engine::Button>(kProfileButtonClass);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->Text(), "ALINE");
    EXPECT_EQ(buttons[1]->Text(), "BRUNO");

    server.Hold("POST /api/auth/login");
    {
        Engine::Scene::Dispatch dispatch(*scene);
        Screens::Testing::ClickOn(panel, *buttons[0]);
    }
    Run(0.2);
    auto& password = Get<Engine::TextField>("auth-password");
    EXPECT_EQ(Requests("/api/auth/login"), 1);
    EXPECT_EQ(password.Text(), "segredo-1");
    EXPECT_EQ(password.DisplayText().find("segredo"), std::string::npos);
    // Another profile while the sign-in runs: its name goes in, and no second sign-in starts.
    {
        Engine::Scene::Dispatch dispatch(*scene);
        Screens::Testing::ClickOn(panel, *buttons[1]);
    }
    Run(0.1);
    EXPECT_EQ(Get<Engine::TextField>("auth-username").Text(), "Bruno");
    EXPECT_EQ(Requests("/api/auth/login"), 1);
    http.Reply(http.Sent().back().id, Reply(401, R"({"message":"bad"})"));
    Run(0.1);
    EXPECT_EQ(password.Text(), "");
}

TEST_F(StartScreenTest, AProfileWithoutAStoredPasswordMovesTheFocusToThePassword) {
    Cloud::VelmoProfileMemory(preferences).Remember("Bruno");
    StartClient();
    AddScreen();
    Run(0.3);
    auto* button = panel.Root().QClass<Engine::Button>(kProfileButtonClass);
    ASSERT_NE(button, nullptr);
    {
        Engine::Scene::Dispatch dispatch(*scene);
        Screens::Testing::ClickOn(panel, *button);
    }
    EXPECT_EQ(Get<Engine::TextField>("auth-username").Text(), "Bruno");
    EXPECT_EQ(panel.Focused(), &Get("auth-password"));
    EXPECT_EQ(Requests("/api/auth/login"), 0);
}

// The vault note shows only where a vault answers; forgetting reports what really happened.
TEST_F(StartScreenTest, TheVaultNoteAndTheForgetButtonTellTheTruth) {
    ASSERT_TRUE(Cloud::VelmoCredentialVault(&vault).Store("aline", "segredo-1"));
    Engine::MemoryVault unreachable;
    unreachable.SetReachable(false);
    struct Case {
        const char* name;
        Engine::CredentialVault* vault;
        const char* typed;
        bool note;
        bool deleted;
    };
    const Case cases[] = {{"vault", &vault, "Aline", true, true},
                          {"vault, empty name", &vault, "", true, true},
                          {"unreachable vault", &unreachable, "Aline", false, false},
                          {"no vault", nullptr, "Aline", false, false}};
    StartClient();
    for (const Case& c : cases) {
        std::optional<ExpectLog> deleteWarning;
        if (!c.deleted) deleteWarning.emplace(LogLevel::Warning, "[Velmo] Exclusão do cofre indisponível");
        StartScreen* screen = AddScreen(c.vault);
        Run(0.3);
        ASSERT_TRUE(screen->Bound()) << c.name;
        EXPECT_EQ(panel.Root().Q<Engine::Label>(kProfileHintName) != nullptr, c.note) << c.name;
        Type("auth-username", c.typed);
        Type("auth-password", "x");
        Click(kForgetPasswordName);
        EXPECT_EQ(Get<Engine::TextField>("auth-password").Text(), "") << c.name;
        if (c.deleted) {
            EXPECT_EQ(Status(),
                      std::string("Senha lembrada apagada deste dispositivo para ") + c.typed + ".");
            EXPECT_TRUE(StatusIs("ok")) << c.name;
        } else {
            EXPECT_EQ(Status().rfind("Não foi possível apagar a senha lembrada", 0), 0u) << c.name;
            EXPECT_TRUE(StatusIs("error")) << c.name;
        }
        scene->Destroy(screen->Object());
        Run(0.05);
        panel.Root().Clear();
    }
    EXPECT_EQ(Cloud::VelmoCredentialVault(&vault).Read("aline"), std::nullopt);
}

TEST_F(StartScreenTest, AnAnswerReachingADisabledScreenChangesNothingOnIt) {
    StartClient();
    StartScreen* screen = AddScreen();
    Run(0.3);
    Type("auth-username", "Aline");
    Type("auth-password", "segredo-1");
    server.Hold("POST /api/auth/login");
    Click("login-button");
    Run(0.1);
    const std::string shown = Status();
    screen->Object().SetActive(false);
    EXPECT_FALSE(screen->Busy());
    http.Reply(http.Sent().back().id,
               Reply(200, R"({"accessToken":"t","player":{"id":"p-7","username":"Aline"}})"));
    Run(0.5);
    EXPECT_EQ(Status(), shown);
    EXPECT_EQ(flow.continued, 0);
    EXPECT_EQ(Cloud::VelmoCredentialVault(&vault).Read("aline"), std::nullopt);
}

}  // namespace
}  // namespace Velmo::Core::Testing
