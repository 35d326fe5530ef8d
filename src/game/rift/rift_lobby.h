#pragma once

// What the run needs of the lobby, which lives in a higher room: when the run hands the screen back
// without a screen flow, it asks the lobby component it finds to show the last run's report.

namespace Velmo::Combat {

class RiftLobby {
public:
    virtual ~RiftLobby() = default;

    // Shows the report of PlayerData's last run once the lobby is ready, or closes any open page.
    virtual void ShowLastRiftResult() = 0;
};

}  // namespace Velmo::Combat
