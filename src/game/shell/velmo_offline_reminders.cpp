/*
 * Keeps one return reminder pending through the installed notifier and remembers its id in the
 * preference store, which is how a later cancel finds it. Install comes first, then
 * RequestPermissionOnLaunch, whose answer lands in the shared `allowed` flag; until it is true,
 * ScheduleIfAllowed returns without touching anything. Notifier and store failures are logged as
 * warnings and go no further, so callers get no result to check.
 */
#include "game/shell/velmo_offline_reminders.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/desktop/notifier.h"
#include "game/save/cloud_session.h"

namespace Velmo::Core {
namespace {

Engine::Notifier* notifier = nullptr;
Engine::PreferenceStore* preferences = nullptr;
bool allowed = false;

void Flush(std::string_view prefix) {
    if (const auto saved = preferences->Save(); !saved)
        Engine::Log::Warning(std::string(prefix) + saved.Error());
}

bool SignedIn() {
    const auto* session = Save::CloudSession::Instance();
    return session != nullptr && session->IsSessionReady();
}

}  // namespace

void VelmoOfflineReminders::Install(Engine::Notifier* installedNotifier, Engine::PreferenceStore* store) {
    notifier = installedNotifier;
    preferences = store;
    // A newly installed notifier has given no answer yet, so scheduling stays off until permission
    // is requested again.
    allowed = false;
}

void VelmoOfflineReminders::RequestPermissionOnLaunch() {
    if (notifier == nullptr || preferences == nullptr) return;
    if (preferences->GetInt(PermissionAskedKey, 0) != 1) {
        preferences->SetInt(PermissionAskedKey, 1);
        Flush("[Velmo V24] Permissão: ");
    }
    const auto answer = notifier->RequestPermission();
    allowed = answer.Ok();
    if (!answer) Engine::Log::Warning("[Velmo V24] Permissão: " + answer.Error());
}

void VelmoOfflineReminders::ScheduleIfAllowed() {
    if (notifier == nullptr || preferences == nullptr) return;
    if (!SignedIn() || !allowed) return;
    // Clearing first means that when Schedule fails below, the store is left without an id instead
    // of naming the old reminder.
    CancelPending();
    const auto fireAt = Engine::Clock::Current().UtcNow().AddSeconds(RepeatSeconds);
    const auto scheduled =
        notifier->Schedule(ReminderId, std::string(Title), std::string(Text), fireAt, RepeatSeconds);
    if (!scheduled) {
        Engine::Log::Warning("[Velmo V24] Notificação: " + scheduled.Error());
        return;
    }
    preferences->SetInt(NotificationIdKey, ReminderId);
    Flush("[Velmo V24] Notificação: ");
}

void VelmoOfflineReminders::CancelPending() {
    if (notifier == nullptr || preferences == nullptr) return;
    // -1 stands for no stored id, so 0 would still be cancelled as a real one.
    const auto id = preferences->GetInt(NotificationIdKey, -1);
    if (id >= 0) {
        if (const auto cancelled = notifier->Cancel(id); !cancelled) {
            Engine::Log::Warning("[Velmo V24] Cancelamento: " + cancelled.Error());
        }
    }
    preferences->DeleteKey(NotificationIdKey);
    Flush("[Velmo V24] Cancelamento: ");
}

}  // namespace Velmo::Core
