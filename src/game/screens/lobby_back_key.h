#pragma once

// The lobby's share of the back key. The shell reads the key in one place and, while the lobby is on
// show, offers it to the lobby first, which closes whatever of its own is open.

namespace Velmo::Screens {

class LobbyBackKey {
public:
    virtual ~LobbyBackKey() = default;
    // True when the lobby closed something itself; false when it had nothing open.
    virtual bool TryHandleBackV23() = 0;
};

}  // namespace Velmo::Screens
