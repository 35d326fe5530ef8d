/*
 * Holds reminders in a NotificationSchedule and, on Update, moves those that have come due into an
 * in-memory list instead of showing them.
 */
#include "engine/desktop/memory_notifier.h"

namespace Velmo::Engine {

Status MemoryNotifier::RequestPermission() {
    granted_ = answer_;
    if (!granted_) return Fail("notifications: permission refused");
    return Status::Success();
}

Status MemoryNotifier::Schedule(int id, const std::string& title, const std::string& body, DateTime fireAtUtc,
                                double repeatSeconds) {
    return schedule_.Add({id, title, body, fireAtUtc, repeatSeconds});
}

Status MemoryNotifier::Cancel(int id) {
    schedule_.Remove(id);
    return Status::Success();
}

void MemoryNotifier::Update(DateTime nowUtc) {
    // TakeDue has already dropped or advanced these entries, so one that falls due before
    // permission is lost, not kept for later.
    for (auto& due : schedule_.TakeDue(nowUtc)) {
        if (granted_) shown_.push_back({due.id, std::move(due.title), std::move(due.body), nowUtc});
    }
}

}  // namespace Velmo::Engine
