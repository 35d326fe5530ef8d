/*
 * Adjusts a scheduled task through a weak pointer to its state: each call writes or reads fields
 * there and does nothing once the state is gone.
 */
#include "engine/ui/scheduler.h"

#include <algorithm>

namespace Velmo::Engine {

ScheduledTask ScheduledTask::StartingIn(double milliseconds) const {
    // A negative delay counts as zero.
    if (auto state = state_.lock()) state->remainingMs = std::max(milliseconds, 0.0);
    return *this;
}

ScheduledTask ScheduledTask::Every(double milliseconds) const {
    // An interval of zero would mean "once"; the shortest repeat is one frame.
    if (auto state = state_.lock()) state->intervalMs = std::max(milliseconds, 0.001);
    return *this;
}

void ScheduledTask::Pause() const {
    if (auto state = state_.lock()) state->paused = true;
}

void ScheduledTask::Resume() const {
    if (auto state = state_.lock()) state->paused = false;
}

void ScheduledTask::Cancel() const {
    // The task is only marked here, not removed.
    if (auto state = state_.lock()) state->done = true;
}

bool ScheduledTask::IsActive() const {
    auto state = state_.lock();
    // A paused task still counts as active.
    return state && !state->done && state->owner;
}

bool ScheduledTask::IsPaused() const {
    auto state = state_.lock();
    return state && state->paused;
}

}  // namespace Velmo::Engine
