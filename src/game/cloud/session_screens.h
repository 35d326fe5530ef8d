#pragma once

// What the session client needs of the screen flow, which sits above it: going back to the start screen
// at sign-out, and the lobby's root, where the online add-ons attach. The flow controller implements it;
// the client finds it by a scene search for this interface.

namespace Velmo::Engine {
class GameObject;
}

namespace Velmo::Cloud {

class SessionScreens {
public:
    virtual ~SessionScreens() = default;
    virtual void ShowStartScreen() = 0;
    // The lobby's root object, or nullptr while there is none.
    virtual Engine::GameObject* LobbyRoot() const = 0;
};

}  // namespace Velmo::Cloud
