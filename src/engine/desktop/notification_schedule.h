#pragma once

// The notifications waiting to be shown, and when: the part every Notifier shares.
//
// A repeating notification that missed several of its times (the computer slept) is shown once, and
// then waits for its next time after now, so a long sleep does not bring a burst.

#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/result.h"

namespace Velmo::Engine {

struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string body;
    DateTime fireAt;
    // 0 for once.
    double repeatSeconds = 0.0;
};

class NotificationSchedule {
public:
    Status Add(ScheduledNotification notification);
    void Remove(int id) { pending_.erase(id); }

    // The notifications due at `now`, earliest first, as they were when due; repeating ones move on to
    // their next time and the others leave the schedule.
    std::vector<ScheduledNotification> TakeDue(DateTime now);

    const ScheduledNotification* Find(int id) const;
    std::size_t Count() const { return pending_.size(); }

private:
    std::map<int, ScheduledNotification> pending_;
};

}  // namespace Velmo::Engine
