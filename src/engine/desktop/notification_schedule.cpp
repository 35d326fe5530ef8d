#include "engine/desktop/notification_schedule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace Velmo::Engine {
namespace {

// The first time after `now` on the notification's grid of repeats.
DateTime NextAfter(const ScheduledNotification& notification, DateTime now) {
    const double periods =
        std::floor(now.SecondsSince(notification.fireAt) / notification.repeatSeconds) + 1.0;
    DateTime next = notification.fireAt.AddSeconds(periods * notification.repeatSeconds);
    // Intervals shorter than a tick, or rounding at the edge of a period, must still move forward.
    if (next <= now) next = now.AddTicks(1);
    return next;
}

}  // namespace

Status NotificationSchedule::Add(ScheduledNotification notification) {
    // Notification services reject text that is not UTF-8, and GLib aborts on it in places.
    if (!IsValidUtf8(notification.title) || !IsValidUtf8(notification.body)) {
        return Fail("notification: the title or body is not UTF-8");
    }
    if (!std::isfinite(notification.repeatSeconds) || notification.repeatSeconds < 0.0) {
        return Fail("notification: the repeat interval must be zero or a positive number of seconds");
    }
    const int id = notification.id;
    pending_.insert_or_assign(id, std::move(notification));
    return Status::Success();
}

std::vector<ScheduledNotification> NotificationSchedule::TakeDue(DateTime now) {
    std::vector<ScheduledNotification> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        ScheduledNotification& notification = it->second;
        if (notification.fireAt > now) {
            ++it;
            continue;
        }
        due.push_back(notification);
        if (notification.repeatSeconds > 0.0 && now < DateTime::Max()) {
            notification.fireAt = NextAfter(notification, now);
            ++it;
        } else {
            it = pending_.erase(it);
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.fireAt < b.fireAt; });
    return due;
}

const ScheduledNotification* NotificationSchedule::Find(int id) const {
    const auto found = pending_.find(id);
    return found != pending_.end() ? &found->second : nullptr;
}

}  // namespace Velmo::Engine
