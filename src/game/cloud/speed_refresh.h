#pragma once

// What the player hub needs of the presence, which keeps the server's combat-speed ceiling: a new reading
// at once, after a claim that may have changed it. The presence implements it; the hub finds it by a scene
// search for this interface.

namespace Velmo::Cloud {

class SpeedRefresh {
public:
    virtual ~SpeedRefresh() = default;
    // Makes the next speed-ceiling fetch due on the next frame.
    virtual void RefreshSpeedNow() = 0;
};

}  // namespace Velmo::Cloud
