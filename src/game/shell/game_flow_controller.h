#pragma once

// The screen flow: the only code that switches the game's four screen roots (the start screen, the
// first-hero selection, the lobby and the rift). Every move shows exactly one root, and every screen
// but the start screen needs a signed-in player; without one the start screen is shown instead. It turns
// a finished sign-in into the account's first screen and hands the lobby the last run's report when a
// run comes back.
//
// One controller lives in the scene; a second destroys its own object. It is the registered screen flow
// of the screens and of the run, and the session client finds it by a scene search. On waking it adds the
// mobile shell to its own object. Which screen is current is nothing but the roots' active flags.
//
// The scene assembly sets the roots, as an editor would. A root left unset is the object carrying the
// first screen of its kind in the scene: the sign-in screen, the hero selection, the lobby component (the
// run's RiftLobby) and the combat manager. One that cannot be found stays empty.

#include <functional>
#include <optional>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "game/cloud/session_screens.h"
#include "game/rift/rift_screen_flow.h"
#include "game/screens/screen_flow.h"

namespace Velmo::Player {
class PlayerData;
}

namespace Velmo::Core {

struct GameFlowSettings {
    Player::PlayerData* playerData = nullptr;
    Engine::GameObject* startScreenRoot = nullptr;
    Engine::GameObject* characterSelectRoot = nullptr;
    Engine::GameObject* lobbyRoot = nullptr;
    Engine::GameObject* riftRoot = nullptr;
    // On the controller's first frame, show the start screen alone.
    bool alwaysOpenStartScreenOnBoot = true;
    // Adds the lobby's cloud panel to the lobby root when the root has none; called each time the lobby
    // is shown to a signed-in player. Empty while the game has no cloud panel.
    std::function<void(Engine::GameObject& lobbyRoot)> attachCloudPanel;
};

class GameFlowController final : public Engine::Component,
                                 public Screens::ScreenFlow,
                                 public Combat::RiftScreenFlow,
                                 public Cloud::SessionScreens {
public:
    static constexpr int kPriority = -900;

    explicit GameFlowController(GameFlowSettings settings = {});
    ~GameFlowController() override;

    // The live controller, or nullptr.
    static GameFlowController* Instance();

    void SetMainRoots(bool startScreen, bool characterSelect, bool lobby, bool rift) override;
    void ShowStartScreen() override;
    void ShowCharacterSelect() override;
    void ShowLobby() override;
    void ShowRift() override;
    bool ContinueSingleSave() override;
    void OnRiftReturnedToLobby() override;
    void OnStarterCharacterChosen() override { ShowLobby(); }

    Engine::GameObject* StartScreenRoot() const override { return startScreenRoot_.Get(); }
    Engine::GameObject* CharacterSelectRoot() const override { return characterSelectRoot_.Get(); }
    Engine::GameObject* LobbyRoot() const override { return lobbyRoot_.Get(); }
    Engine::GameObject* RiftRoot() const override { return riftRoot_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ResolveReferences();
    static bool SessionReady();

    Engine::Weak<Player::PlayerData> playerData_;
    Engine::Weak<Engine::GameObject> startScreenRoot_;
    Engine::Weak<Engine::GameObject> characterSelectRoot_;
    Engine::Weak<Engine::GameObject> lobbyRoot_;
    Engine::Weak<Engine::GameObject> riftRoot_;
    bool alwaysOpenStartScreenOnBoot_;
    std::function<void(Engine::GameObject&)> attachCloudPanel_;
    std::optional<Screens::ScreenFlowRegistration> screenFlow_;
    std::optional<Combat::RiftScreenFlowRegistration> riftFlow_;
};

}  // namespace Velmo::Core
