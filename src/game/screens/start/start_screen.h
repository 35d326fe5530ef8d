#pragma once

// The sign-in screen, where every session begins: the game boots into it and comes back to it after a
// sign-out. It binds the start document (content/ui/start.xml), checks that the server answers, offers the
// accounts remembered on this device as one-tap buttons, and signs the player in or registers a new
// account through the session client. After a sign-in it keeps the password in the device vault and hands
// over to the screen flow, which opens the hero selection or the lobby.
//
// The document is given to the component: it shows while the component is enabled and hides while it is
// not, so the flow controller only switches the object's active flag. Binding waits for the document to
// be on screen (1 ms) and then for the session client to exist (every 100 ms).

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/preferences.h"
#include "engine/desktop/credential_vault.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "engine/ui/panel.h"
#include "engine/ui/scheduler.h"
#include "engine/ui/text_element.h"
#include "engine/ui/text_field.h"
#include "game/screens/screen_document.h"

namespace Velmo::Core {

class StartScreen final : public Engine::Component, public Screens::ScreenDocument {
public:
    static constexpr std::string_view kDocumentPath = "ui/start.xml";
    static constexpr std::string_view kStatusOk = "auth-status-ok";
    static constexpr std::string_view kStatusError = "auth-status-error";

    // What the screen reaches of the device. The vault may be null (no keyring): remembered passwords are
    // then neither offered nor kept. Both must outlive the component.
    struct Services {
        Engine::CredentialVault* vault = nullptr;
        Engine::PreferenceStore& preferences;
    };

    // `document` is the start document's root element; without one the screen logs an error when enabled
    // and never binds.
    StartScreen(Engine::Element* document, Services services);

    bool Bound() const { return bound_; }
    bool Busy() const { return busy_; }
    Engine::Element* DocumentRoot() const override { return ActiveAndEnabled() ? root_.Get() : nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindWhenReady();
    void Unbind();
    void TestServer();
    void Login() { Submit(false); }
    void Register() { Submit(true); }
    void Submit(bool registering);
    void OnSignInAnswer(const std::string& username, const std::string& password, bool ok,
                        const std::string& message);
    void ShowStatus(std::string_view message, std::string_view state);
    void SetBusy(bool busy);
    void CreateProfileSelector();
    void PickProfile(const std::string& username);
    void ForgetPassword();

    Engine::Weak<Engine::Element> document_;
    Services services_;
    Engine::Weak<Engine::Element> root_;
    Engine::Weak<Engine::TextField> usernameField_;
    Engine::Weak<Engine::TextField> passwordField_;
    Engine::Weak<Engine::Element> profileSelect_;
    Engine::Weak<Engine::Label> status_;
    Engine::Weak<Engine::Button> loginButton_;
    Engine::Weak<Engine::Button> registerButton_;
    Engine::EventHandle loginClick_;
    Engine::EventHandle registerClick_;
    Engine::EventHandle passwordKeys_;
    Engine::EventHandle sizeClasses_;
    Engine::ScheduledTask binding_;
    bool busy_ = false;
    bool bound_ = false;
};

// Reads the start document from the content folder into the panel's root, hidden, and adds the screen to
// the object (which becomes the start-screen root). Fails when the document cannot be read; the
// component is not added then.
Engine::Result<StartScreen*> AddStartScreen(Engine::GameObject& object, Engine::Panel& panel,
                                            const std::filesystem::path& contentFolder,
                                            StartScreen::Services services);

}  // namespace Velmo::Core
