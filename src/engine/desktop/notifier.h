#pragma once

// Reminders shown by the system while the game waits in the background ("the energy is full").
//
// Phones keep such a schedule in the system; the desktop has none, so every notifier here keeps its own
// and shows what is due from Update(), which the app calls every frame, minimised too. A notification
// scheduled again under the same id replaces the earlier one.

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/result.h"

namespace Velmo::Engine {

class Notifier {
public:
    virtual ~Notifier() = default;
    // Asks to be allowed to show notifications; fails where they cannot be shown at all. Until it has
    // succeeded, due notifications pass unseen.
    virtual Status RequestPermission() = 0;
    // Title and body are UTF-8. With repeatSeconds above zero the notification comes back that often after
    // fireAtUtc; zero means once. Negative or non-finite intervals are refused.
    virtual Status Schedule(int id, const std::string& title, const std::string& body, DateTime fireAtUtc,
                            double repeatSeconds) = 0;
    // Also succeeds for an id that is not scheduled.
    virtual Status Cancel(int id) = 0;
    virtual void Update(DateTime nowUtc) = 0;
};

}  // namespace Velmo::Engine
