#pragma once

// The hourly return reminder: while a player is signed in and the game waits in the background, one
// notification stays scheduled an hour ahead, repeating every hour, and it is cancelled when the game
// comes back. The shell drives it from the app's pause, focus and quit events.
//
// On the desktop the schedule lives in the notifier inside this process: reminders show while the game is
// minimised, and none can come once it has quit. The notification service answers whether it can show
// anything at all; the player is never asked, so the permission flag only records the first launch that
// asked the service. The app installs its notifier and preference store; without them every call does
// nothing.

#include <string_view>

namespace Velmo::Engine {
class Notifier;
class PreferenceStore;
}  // namespace Velmo::Engine

namespace Velmo::Core {

class VelmoOfflineReminders {
public:
    static constexpr std::string_view NotificationIdKey = "velmo.v24.reminder.id";
    static constexpr std::string_view PermissionAskedKey = "velmo.v24.permission.asked";
    static constexpr std::string_view Channel = "velmo_return_v24";
    static constexpr std::string_view Title = "Velmo \u2013 Orvandel";
    static constexpr std::string_view Text = "Uma nova aventura aguarda você em Quelmar!";
    // The id the reminder is scheduled under; the one kept in the store is what gets cancelled.
    static constexpr int ReminderId = 24;
    static constexpr double RepeatSeconds = 3600.0;

    // Asks the notification service once per launch whether it can show reminders.
    static void RequestPermissionOnLaunch();
    // Replaces any pending reminder with a fresh one, for a signed-in player where reminders can show.
    static void ScheduleIfAllowed();
    // Cancels the stored reminder and forgets its id.
    static void CancelPending();

    // Both must outlive their use; nullptr removes them. Installing a notifier forgets its answer.
    static void Install(Engine::Notifier* notifier, Engine::PreferenceStore* preferences);
};

}  // namespace Velmo::Core
