/*
 * Holds calls until their time comes and runs the due ones in the order they were scheduled. The
 * queue owns the entries and handles only watch them, so a handle stops being pending once its
 * entry is cancelled or gone. Cancelling just sets a flag; RunDue removes flagged entries after
 * its loop, which keeps its indexes valid while calls run.
 */
#include "engine/scene/delayed_call.h"

#include <algorithm>

namespace Velmo::Engine {

bool DelayedCall::Pending() const {
    auto entry = entry_.lock();
    return entry && !entry->cancelled;
}

void DelayedCall::Cancel() {
    if (auto entry = entry_.lock()) entry->cancelled = true;
}

DelayedCall DelayedCallQueue::Schedule(const Component& owner, LifetimeToken ownerAlive, double due,
                                       bool repeating, double interval, std::function<void()> call) {
    auto entry = std::make_shared<DelayedCallEntry>();
    // Kept for comparing addresses in Drop; whether the owner still lives is asked of the token.
    entry->owner = &owner;
    entry->ownerAlive = std::move(ownerAlive);
    entry->due = due;
    entry->repeating = repeating;
    entry->interval = interval;
    entry->call = std::move(call);
    entries_.push_back(entry);
    return DelayedCall(entry);
}

void DelayedCallQueue::Drop(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->owner == &owner) entry->cancelled = true;
    }
}

void DelayedCallQueue::RunDue(double now) {
    // Calls scheduled by a call wait for the next frame, even when already due.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a call that schedules another may make the vector move its
        // elements.
        std::shared_ptr<DelayedCallEntry> entry = entries_[i];
        if (entry->cancelled || entry->due > now) continue;
        if (!entry->ownerAlive) {
            entry->cancelled = true;
            continue;
        }
        if (entry->repeating) {
            // Stepping from the due time avoids drift. A call due at 10 with interval 1, first run
            // at 13.5, is next due at 11, so it catches up once per pass. An interval of zero or
            // less, or NaN, runs it every pass.
            entry->due = entry->interval > 0.0 ? entry->due + entry->interval : now;
        } else {
            entry->cancelled = true;
        }
        // The entry is held here, so the call may cancel itself or schedule more.
        entry->call();
    }
    std::erase_if(entries_, [](const std::shared_ptr<DelayedCallEntry>& entry) { return entry->cancelled; });
}

void DelayedCallQueue::Clear() {
    for (auto& entry : entries_) entry->cancelled = true;
    entries_.clear();
}

// Cancelled entries can stay in the list until the next RunDue, so its size would count too many.
std::size_t DelayedCallQueue::PendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->cancelled; }));
}

}  // namespace Velmo::Engine
