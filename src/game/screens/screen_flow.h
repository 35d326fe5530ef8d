#pragma once

// What the screens need of the screen flow, which sits above them: the four screen roots and the moves
// between them. Every move but the one to the start screen needs a signed-in player; without one the
// start screen is shown instead. The screen-flow controller implements it and registers itself as the
// one instance; a scene search for this interface finds it too.

namespace Velmo::Engine {
class GameObject;
}

namespace Velmo::Screens {

class ScreenFlow {
public:
    virtual ~ScreenFlow() = default;

    // Sets the roots' active flags in this order; a root already in the wanted state is left alone.
    virtual void SetMainRoots(bool startScreen, bool characterSelect, bool lobby, bool rift) = 0;
    virtual void ShowStartScreen() = 0;
    virtual void ShowCharacterSelect() = 0;
    virtual void ShowLobby() = 0;
    virtual void ShowRift() = 0;
    // Loads the signed-in save into the player state and opens the account's first screen: the hero
    // selection for an account without a hero, else the lobby. False when there is no usable save.
    virtual bool ContinueSingleSave() = 0;
    // Shows the lobby and asks it for the last run's report.
    virtual void OnRiftReturnedToLobby() = 0;
    // The same as ShowLobby, for a first hero just chosen.
    virtual void OnStarterCharacterChosen() = 0;

    // The roots, each nullptr while there is none.
    virtual Engine::GameObject* StartScreenRoot() const = 0;
    virtual Engine::GameObject* CharacterSelectRoot() const = 0;
    virtual Engine::GameObject* LobbyRoot() const = 0;
    virtual Engine::GameObject* RiftRoot() const = 0;

    // The registered screen flow, or nullptr.
    static ScreenFlow* Instance();
    // nullptr unregisters whichever was set.
    static void SetInstance(ScreenFlow* flow);
};

// Registers a screen flow for the lifetime of this object; unregisters only if it is still the one.
class ScreenFlowRegistration {
public:
    explicit ScreenFlowRegistration(ScreenFlow& flow);
    ~ScreenFlowRegistration();
    ScreenFlowRegistration(const ScreenFlowRegistration&) = delete;
    ScreenFlowRegistration& operator=(const ScreenFlowRegistration&) = delete;

private:
    ScreenFlow* flow_;
};

}  // namespace Velmo::Screens
