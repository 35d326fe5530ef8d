/*
 * Runs the sign-in form from the moment it is shown until a save opens. Enabling shows the
 * document and schedules a bind, which repeats until the cloud client exists, then looks up the
 * fields, wires them, adds the profile block and probes the server. The login and register
 * buttons, the Enter key and a tapped profile with a stored password all end in Submit, whose
 * answer comes back through OnSignInAnswer. Two flags guard this path: bound_ says the fields are
 * wired, busy_ that a sign-in is under way.
 */
#include "game/screens/start/start_screen.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/document_builder.h"
#include "engine/ui/layout_document.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/cloud/velmo_credential_vault.h"
#include "game/cloud/velmo_profile_memory.h"
#include "game/screens/screen_flow.h"
#include "game/screens/screen_size_classes.h"
#include "game/screens/start/profile_selector.h"

namespace Velmo::Core {
namespace {

using Cloud::VelmoCloudClient;
using Engine::Key;

constexpr std::string_view kLogPrefix = "[Velmo 0.1.2] ";

}  // namespace

StartScreen::StartScreen(Engine::Element* document, Services services)
    : document_(Engine::MakeWeak(document)), services_(services) {}

// The handlers are not wired here but in BindWhenReady, which the scheduler runs later. Without a
// document the screen logs the error and stays unbound.
void StartScreen::OnEnable() {
    Engine::Element* document = document_.Get();
    if (document == nullptr) {
        Engine::Log::Error(std::string(kLogPrefix) + "A tela inicial não tem documento de interface.");
        return;
    }
    root_ = document_;
    document->Show();
    sizeClasses_ = Screens::FollowScreenSize(*document);
    binding_ = document->Schedule([this] { BindWhenReady(); }).StartingIn(1);
}

// Cancelling the scheduled bind comes first, so that a pending retry can't wire the hidden screen
// again. A sign-in already sent is not cancelled; its answer finds the screen disabled and is
// dropped.
void StartScreen::OnDisable() {
    binding_.Cancel();
    sizeClasses_.Remove();
    Unbind();
    busy_ = false;
    if (Engine::Element* root = root_.Get()) root->Hide();
}

void StartScreen::BindWhenReady() {
    Engine::Element* root = root_.Get();
    if (!ActiveAndEnabled() || root == nullptr) return;
    if (VelmoCloudClient::Instance() == nullptr) {
        // The new handle replaces the old one in binding_, so OnDisable can cancel whichever try
        // is pending.
        binding_ = root->Schedule([this] { BindWhenReady(); }).StartingIn(100);
        return;
    }
    // Drops the handlers and profile block of an earlier bind, or one click would act twice. It
    // also clears bound_, so if an element is missing below, the screen stays unbound and Submit,
    // TestServer and PickProfile return at once.
    Unbind();

    auto* username = root->Q<Engine::TextField>("auth-username");
    auto* password = root->Q<Engine::TextField>("auth-password");
    auto* status = root->Q<Engine::Label>("auth-status");
    auto* login = root->Q<Engine::Button>("login-button");
    auto* registering = root->Q<Engine::Button>("register-button");
    if (!username || !password || !status || !login || !registering) {
        Engine::Log::Error(
            std::string(kLogPrefix) +
            "O documento da tela inicial está desatualizado: falta auth-username ou auth-password.");
        return;
    }
    usernameField_ = Engine::MakeWeak(username);
    passwordField_ = Engine::MakeWeak(password);
    status_ = Engine::MakeWeak(status);
    loginButton_ = Engine::MakeWeak(login);
    registerButton_ = Engine::MakeWeak(registering);

    username->SetTextWithoutNotify(VelmoCloudClient::Instance()->RememberedUsername());
    password->SetTextWithoutNotify("");
    password->SetPassword(true);

    loginClick_ = login->OnClick([this] { Login(); });
    registerClick_ = registering->OnClick([this] { Register(); });
    passwordKeys_ = password->On(Engine::EventType::KeyDown, [this](Engine::Event& event) {
        if (event.key != Key::Enter) return;
        event.StopPropagation();
        Submit(false);
    });

    busy_ = false;
    bound_ = true;
    // Clearing the flag alone is not enough: if the screen was disabled during a sign-in, its two
    // buttons are still greyed out, and this enables them again.
    SetBusy(false);
    CreateProfileSelector();
    TestServer();
}

void StartScreen::Unbind() {
    loginClick_.Remove();
    registerClick_.Remove();
    passwordKeys_.Remove();
    if (Engine::Element* selector = profileSelect_.Get()) selector->RemoveFromHierarchy();
    profileSelect_ = {};
    bound_ = false;
}

void StartScreen::TestServer() {
    VelmoCloudClient* client = VelmoCloudClient::Instance();
    if (busy_ || !bound_ || client == nullptr) return;
    ShowStatus("Verificando conexão...", "");
    client->CheckServer([this, alive = Token()](bool ok, const std::string&) {
        // The answer may arrive after the screen is destroyed, so the token is tested before any
        // member is read. The busy_ test keeps a late probe result from overwriting the message of
        // a sign-in started meanwhile.
        if (!alive || !ActiveAndEnabled() || !bound_ || busy_) return;
        if (ok) {
            ShowStatus("Servidor disponível.", "ok");
        } else {
            ShowStatus("Servidor temporariamente indisponível.", "error");
        }
    });
}

// The busy_ test matters even with the buttons disabled, because the Enter key and the profile
// buttons get here without them.
void StartScreen::Submit(bool registering) {
    VelmoCloudClient* client = VelmoCloudClient::Instance();
    if (busy_ || !bound_ || client == nullptr) return;
    Engine::TextField* username = usernameField_.Get();
    Engine::TextField* password = passwordField_.Get();
    if (username == nullptr || password == nullptr) return;
    SetBusy(true);
    ShowStatus(
        registering ? "Criando conta e save na nuvem..." : "Autenticando e carregando save na nuvem...", "");
    // Kept exactly as typed: the vault stores what the server accepted.
    std::string name = username->Text();
    std::string secret = password->Text();
    // The callback carries its own copies of the name and password. Tapping another profile during
    // the request changes the fields, yet the vault must receive the pair that was sent.
    client->Authenticate(name, secret, registering,
                         [this, alive = Token(), name, secret](bool ok, const std::string& message) {
                             if (!alive) return;
                             OnSignInAnswer(name, secret, ok, message);
                         });
}

// Clears busy_ before the early return, so an answer to a disabled screen can't leave it locked.
// The password field is emptied on success and failure alike. A vault that fails to store is only
// logged and the sign-in goes on; an error is shown when there is no flow or it can't open the
// save.
void StartScreen::OnSignInAnswer(const std::string& username, const std::string& password, bool ok,
                                 const std::string& message) {
    busy_ = false;
    if (!ActiveAndEnabled() || !bound_) return;
    SetBusy(false);
    if (Engine::TextField* field = passwordField_.Get()) field->SetTextWithoutNotify("");
    if (!ok) {
        ShowStatus(message, "error");
        return;
    }
    if (!Cloud::VelmoCredentialVault(services_.vault).Store(username, password)) {
        Engine::Log::Info("[Velmo V24] Cofre indisponível; senha não foi salva.");
    }
    Screens::ScreenFlow* flow = Screens::ScreenFlow::Instance();
    if (flow != nullptr && flow->ContinueSingleSave()) return;
    ShowStatus("Conta autenticada, mas o GameFlowController não conseguiu abrir o save.", "error");
}

// The two classes are set independently from the state, so "" clears both and gives the neutral
// look, while "ok" also removes an earlier "error".
void StartScreen::ShowStatus(std::string_view message, std::string_view state) {
    Engine::Label* status = status_.Get();
    if (status == nullptr) return;
    status->SetText(std::string(message));
    status->EnableClass(kStatusOk, state == "ok");
    status->EnableClass(kStatusError, state == "error");
}

// Only login and register are switched; the profile buttons stay tappable, and Submit turns away a
// sign-in they would start.
void StartScreen::SetBusy(bool busy) {
    busy_ = busy;
    if (Engine::Button* login = loginButton_.Get()) login->SetEnabled(!busy);
    if (Engine::Button* registering = registerButton_.Get()) registering->SetEnabled(!busy);
}

// A document without "auth-panel" simply gets no profile block, and the typed sign-in still works.
void StartScreen::CreateProfileSelector() {
    if (Engine::Element* old = profileSelect_.Get()) old->RemoveFromHierarchy();
    profileSelect_ = {};
    Engine::Element* root = root_.Get();
    Engine::Element* panel = root ? root->Q<Engine::Element>("auth-panel") : nullptr;
    if (panel == nullptr) return;

    const Cloud::VelmoCredentialVault vault(services_.vault);
    ProfileSelector built =
        BuildProfileSelector(Cloud::VelmoProfileMemory(services_.preferences).Read(), vault.Supported());
    Engine::Element& selector = panel->Insert(0, std::move(built.root));
    profileSelect_ = selector.Handle();
    // The name is copied into the handler because built ends with this function, while the button
    // lives on in the panel.
    for (auto& [button, name] : built.profiles) {
        button->OnClick([this, name = name] { PickProfile(name); });
    }
    built.forget->OnClick([this] { ForgetPassword(); });
}

// With a stored password the tap signs in directly. Without one, or with an empty one, it only
// fills in the name and moves the focus to the password field.
void StartScreen::PickProfile(const std::string& username) {
    // A tap always fills the fields; only the sign-in it may start waits for one that is under way.
    if (!bound_) return;
    Engine::TextField* user = usernameField_.Get();
    Engine::TextField* password = passwordField_.Get();
    if (user == nullptr || password == nullptr) return;
    user->SetTextWithoutNotify(username);
    const std::optional<std::string> stored = Cloud::VelmoCredentialVault(services_.vault).Read(username);
    if (stored && !stored->empty()) {
        password->SetTextWithoutNotify(*stored);
        Submit(false);
        return;
    }
    if (Engine::Panel* owner = password->OwnerPanel()) owner->Focus(password);
}

// Acts on the name now in the field, not on the last profile tapped. The password field is emptied
// even if the vault fails to delete.
void StartScreen::ForgetPassword() {
    Engine::TextField* user = usernameField_.Get();
    const std::string name = user ? user->Text() : std::string();
    const bool deleted = Cloud::VelmoCredentialVault(services_.vault).Delete(name);
    if (Engine::TextField* password = passwordField_.Get()) password->SetTextWithoutNotify("");
    if (deleted) {
        ShowStatus("Senha lembrada apagada deste dispositivo para " + name + ".", "ok");
    } else {
        ShowStatus("Não foi possível apagar a senha lembrada deste dispositivo para " + name +
                       ". O cofre do dispositivo não respondeu.",
                   "error");
    }
}

// Parsing and building both finish before the panel is touched, so a failure returns its error and
// leaves no half-made screen behind. The document is added hidden, and OnEnable shows it. The
// panel owns the document; the component keeps only a weak handle.
Engine::Result<StartScreen*> AddStartScreen(Engine::GameObject& object, Engine::Panel& panel,
                                            const std::filesystem::path& contentFolder,
                                            StartScreen::Services services) {
    Engine::Result<Engine::LayoutDocument> parsed =
        Engine::LoadLayoutDocument(contentFolder / StartScreen::kDocumentPath);
    if (!parsed) return Engine::Fail(parsed.Error());
    Engine::Result<std::unique_ptr<Engine::Element>> built = Engine::BuildDocument(*parsed);
    if (!built) return Engine::Fail(built.Error());
    Engine::Element& document = panel.Root().Add(std::move(built.Value())).Hide();
    return object.AddComponent<StartScreen>(&document, services);
}

}  // namespace Velmo::Core
