#pragma once

// A notifier that records what it would have shown, for tests and the test driver.

#include <vector>

#include "engine/desktop/notification_schedule.h"
#include "engine/desktop/notifier.h"

namespace Velmo::Engine {

struct ShownNotification {
    int id = 0;
    std::string title;
    std::string body;
    // The Update time it was shown at.
    DateTime shownAt;
};

class MemoryNotifier final : public Notifier {
public:
    Status RequestPermission() override;
    Status Schedule(int id, const std::string& title, const std::string& body, DateTime fireAtUtc,
                    double repeatSeconds) override;
    Status Cancel(int id) override;
    void Update(DateTime nowUtc) override;

    // What the player would answer when asked; granted unless set otherwise.
    void SetPermissionAnswer(bool granted) { answer_ = granted; }
    bool PermissionGranted() const { return granted_; }

    const std::vector<ShownNotification>& Shown() const { return shown_; }
    const NotificationSchedule& Pending() const { return schedule_; }

private:
    NotificationSchedule schedule_;
    std::vector<ShownNotification> shown_;
    bool answer_ = true;
    bool granted_ = false;
};

}  // namespace Velmo::Engine
