/*
 * Lets a test run screens without any real flow: the object registers itself as the flow while it
 * lives, turns the calls the tests look at into counters, and answers the rest with nothing or
 * null.
 */
#pragma once

// A screen flow that only counts what the screens ask of it.

#include "game/screens/screen_flow.h"

namespace Velmo::Screens::Testing {

class FakeScreenFlow final : public ScreenFlow {
public:
    FakeScreenFlow() : registration_(*this) {}

    bool continueAnswer = true;
    int continued = 0;
    int lobbyShown = 0;
    int starterChosen = 0;

    void SetMainRoots(bool, bool, bool, bool) override {}
    void ShowStartScreen() override {}
    void ShowCharacterSelect() override {}
    void ShowLobby() override { ++lobbyShown; }
    void ShowRift() override {}
    bool ContinueSingleSave() override {
        // The call is counted even when the answer is set to false, so a refused continue still
        // shows.
        ++continued;
        return continueAnswer;
    }
    void OnRiftReturnedToLobby() override {}
    void OnStarterCharacterChosen() override { ++starterChosen; }
    Engine::GameObject* StartScreenRoot() const override { return nullptr; }
    Engine::GameObject* CharacterSelectRoot() const override { return nullptr; }
    Engine::GameObject* LobbyRoot() const override { return nullptr; }
    Engine::GameObject* RiftRoot() const override { return nullptr; }

private:
    // Declared last, so the counters are ready before the flow is registered and the registration
    // ends before they go.
    ScreenFlowRegistration registration_;
};

}  // namespace Velmo::Screens::Testing
