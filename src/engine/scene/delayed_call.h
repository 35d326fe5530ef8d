#pragma once

// Calls a component schedules on itself after some seconds of real time, once or repeating.
//
// The queue belongs to the scene and runs due calls once a frame. A call is dropped when its component
// is disabled, deactivated or destroyed, so it never lands on a component that stopped caring; the handle
// cancels it earlier.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace Velmo::Engine {

class Component;

struct DelayedCallEntry {
    const Component* owner = nullptr;
    LifetimeToken ownerAlive;
    double due = 0.0;
    double interval = 0.0;  // between runs of a repeating call; zero or less: every frame
    bool repeating = false;
    bool cancelled = false;
    std::function<void()> call;
};

// Handle to a scheduled call. Copies refer to the same call.
class DelayedCall {
public:
    DelayedCall() = default;

    // True until the call ran (a single one), was cancelled or was dropped.
    bool Pending() const;
    void Cancel();

private:
    friend class DelayedCallQueue;
    explicit DelayedCall(std::weak_ptr<DelayedCallEntry> entry) : entry_(std::move(entry)) {}
    std::weak_ptr<DelayedCallEntry> entry_;
};

class DelayedCallQueue {
public:
    // A repeating call with an interval of zero or less runs once every frame.
    DelayedCall Schedule(const Component& owner, LifetimeToken ownerAlive, double due, bool repeating,
                         double interval, std::function<void()> call);
    // Drops every call of the component.
    void Drop(const Component& owner);
    // Runs the calls due at `now`, each at most once, in the order they were scheduled. A late repeating
    // call keeps its schedule and catches up one run a frame.
    void RunDue(double now);
    void Clear();
    std::size_t PendingCount() const;

private:
    std::vector<std::shared_ptr<DelayedCallEntry>> entries_;
};

}  // namespace Velmo::Engine
