#pragma once

// Notifications on the Linux desktop, through the session's notification service (libnotify).
//
// The schedule lives in this object, so notifications come only while the game runs, minimised or not.
// RequestPermission asks the service who it is, which fails at once when none runs or there is no session
// bus; the caller logs that as a warning and the game goes on without notifications. A notification shown
// again under its id replaces the one still on screen instead of piling up. Use from the main thread.

#include <map>

#include "engine/desktop/notification_schedule.h"
#include "engine/desktop/notifier.h"

namespace Velmo::Engine {

class DesktopNotifier final : public Notifier {
public:
    DesktopNotifier() = default;
    ~DesktopNotifier() override;
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    Status RequestPermission() override;
    Status Schedule(int id, const std::string& title, const std::string& body, DateTime fireAtUtc,
                    double repeatSeconds) override;
    Status Cancel(int id) override;
    // A notification the service refuses is logged as one warning, until one gets through again.
    void Update(DateTime nowUtc) override;

private:
    void Show(const ScheduledNotification& notification);

    NotificationSchedule schedule_;
    // NotifyNotification objects by id, kept to replace what is on screen; void keeps libnotify's and
    // GLib's headers out of this one.
    std::map<int, void*> onScreen_;
    bool granted_ = false;
    bool warned_ = false;
};

}  // namespace Velmo::Engine
