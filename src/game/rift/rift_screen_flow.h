#pragma once

// What the run needs of the screen flow, which lives in a higher room: show the rift screen when a run
// starts, and show the lobby with the last run's report when it ends. The screen-flow controller
// implements it on a component and registers itself as the one instance; a scene search for this
// interface finds it too.

namespace Velmo::Combat {

class RiftScreenFlow {
public:
    virtual ~RiftScreenFlow() = default;

    // Shows the rift root alone while a player is signed in, otherwise the start screen.
    virtual void ShowRift() = 0;
    // Shows the lobby and asks it for the last run's report.
    virtual void OnRiftReturnedToLobby() = 0;

    // The registered screen flow, or nullptr.
    static RiftScreenFlow* Instance();
    // nullptr unregisters whichever was set.
    static void SetInstance(RiftScreenFlow* flow);
};

// Registers a screen flow for the lifetime of this object; unregisters only if it is still the one.
class RiftScreenFlowRegistration {
public:
    explicit RiftScreenFlowRegistration(RiftScreenFlow& flow);
    ~RiftScreenFlowRegistration();
    RiftScreenFlowRegistration(const RiftScreenFlowRegistration&) = delete;
    RiftScreenFlowRegistration& operator=(const RiftScreenFlowRegistration&) = delete;

private:
    RiftScreenFlow* flow_;
};

}  // namespace Velmo::Combat
