/*
 * Keeps a schedule and, on each Update, shows what is due through libnotify, with one notification
 * object per id. RequestPermission must have succeeded first: until then due entries are taken
 * from the schedule but not shown. The map holds one GLib reference for each object, given up in
 * Cancel or in the destructor.
 */
#include "engine/desktop/desktop_notifier.h"

#include <mutex>

#include <libnotify/notify.h>

#include "engine/core/log.h"

namespace Velmo::Engine {
namespace {

// libnotify keeps one application name for the process.
bool InitialiseOnce() {
    static std::once_flag once;
    static bool initialised = false;
    // The outcome of the first attempt is kept for the life of the process, so a failed start is
    // not tried again.
    std::call_once(once, [] { initialised = notify_init("Orvandel") != FALSE; });
    return initialised;
}

NotifyNotification* AsNotification(void* object) { return static_cast<NotifyNotification*>(object); }

}  // namespace

DesktopNotifier::~DesktopNotifier() {
    // What is on screen stays there; only our references go.
    for (auto& [id, object] : onScreen_) g_object_unref(AsNotification(object));
}

Status DesktopNotifier::RequestPermission() {
    if (!InitialiseOnce()) return Fail("notifications: libnotify could not start");
    gchar* name = nullptr;
    gchar* vendor = nullptr;
    gchar* version = nullptr;
    gchar* specVersion = nullptr;
    // The one call that reaches the service; it answers at once or there is none.
    granted_ = notify_get_server_info(&name, &vendor, &version, &specVersion) != FALSE;
    // The pointers start as null and g_free ignores null, so these calls are also right when the
    // service gave no answer.
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(specVersion);
    if (!granted_) return Fail("notifications: no notification service answers on the session bus");
    return Status::Success();
}

Status DesktopNotifier::Schedule(int id, const std::string& title, const std::string& body,
                                 DateTime fireAtUtc, double repeatSeconds) {
    return schedule_.Add({id, title, body, fireAtUtc, repeatSeconds});
}

Status DesktopNotifier::Cancel(int id) {
    // Done before the early return below, because a notification that was never shown has an entry
    // only in the schedule.
    schedule_.Remove(id);
    const auto found = onScreen_.find(id);
    if (found == onScreen_.end()) return Status::Success();
    // The pointer is copied out first, since erasing the entry invalidates the iterator.
    NotifyNotification* notification = AsNotification(found->second);
    onScreen_.erase(found);
    GError* error = nullptr;
    // Already closed by the player is as good as closed by us.
    notify_notification_close(notification, &error);
    if (error != nullptr) g_error_free(error);
    g_object_unref(notification);
    return Status::Success();
}

void DesktopNotifier::Update(DateTime nowUtc) {
    for (const auto& due : schedule_.TakeDue(nowUtc)) {
        if (granted_) Show(due);
    }
}

void DesktopNotifier::Show(const ScheduledNotification& due) {
    // An id seen before keeps its object, which is then updated in place. The entry stays even if
    // showing fails, so the next attempt under that id reuses it.
    auto [slot, fresh] = onScreen_.try_emplace(due.id, nullptr);
    if (fresh) {
        slot->second = notify_notification_new(due.title.c_str(), due.body.c_str(), nullptr);
    } else {
        notify_notification_update(AsNotification(slot->second), due.title.c_str(), due.body.c_str(),
                                   nullptr);
    }
    GError* error = nullptr;
    if (notify_notification_show(AsNotification(slot->second), &error)) {
        // A success re-arms the warning, so a later run of failures is logged once more.
        warned_ = false;
        return;
    }
    if (!warned_) {
        Log::Warning(std::string("[Notifications] A notification could not be shown: ") +
                     (error != nullptr ? error->message : "the service refused it"));
        warned_ = true;
    }
    if (error != nullptr) g_error_free(error);
}

}  // namespace Velmo::Engine
