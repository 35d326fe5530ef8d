#pragma once

// Work an element schedules on its panel's clock: once, after a delay, or repeatedly.
//
//     banner.Schedule([&] { banner.Hide(); }).StartingIn(3000);
//     clock.Schedule([&] { clock.Text(Now()); }).Every(1000);
//
// A task runs only while its element is attached to a panel, and its countdown only moves then: a
// detached element's timers wait, a removed element's are dropped. Times are in milliseconds of the real
// seconds the frame loop hands to Panel::Update; a task runs at most once a frame, so a long frame does not
// fire a burst of repeats.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/lifetime.h"

namespace Velmo::Engine {

class Element;
class Panel;

struct ScheduledTaskState {
    Weak<Element> owner;
    std::function<void()> fn;
    double remainingMs = 0.0;
    double intervalMs = 0.0;  // 0: once
    bool paused = false;
    bool done = false;
    // The panel it is registered with, and which registration (an element can leave and come back).
    Panel* panel = nullptr;
    std::uint32_t generation = 0;
};

// A handle on a scheduled task; every call is harmless once the task or its element is gone.
class ScheduledTask {
public:
    ScheduledTask() = default;
    explicit ScheduledTask(std::weak_ptr<ScheduledTaskState> state) : state_(std::move(state)) {}

    ScheduledTask StartingIn(double milliseconds) const;
    ScheduledTask Every(double milliseconds) const;
    void Pause() const;
    void Resume() const;
    void Cancel() const;
    bool IsActive() const;
    bool IsPaused() const;

private:
    std::weak_ptr<ScheduledTaskState> state_;
};

}  // namespace Velmo::Engine
