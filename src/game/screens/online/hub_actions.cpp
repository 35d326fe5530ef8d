// The hub's four actions: claiming a mail's attachments, registering the day's attendance, sending a
// friend request and accepting one. Each reply counts only while its tab is still the one on show.

#include <utility>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/text_field.h"
#include "game/cloud/http_layer.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/cloud/velmo_live_presence.h"
#include "game/screens/online/hub_records.h"
#include "game/screens/online/hub_tabs.h"
#include "game/screens/online/reply_reading.h"
#include "game/screens/online/velmo_v20_hub.h"

namespace Velmo::Cloud {

namespace {

constexpr std::size_t kShortestName = 3;

}  // namespace

Hub::HubActions VelmoV20Hub::Actions() {
    Hub::HubActions actions;
    actions.claimMail = [this](const std::string& id) { ClaimMail(id); };
    actions.registerAttendance = [this] { RegisterAttendance(); };
    actions.acceptFriend = [this](const std::string& requester) { AcceptFriend(requester); };
    actions.sendInvite = [this](Engine::TextField& name) { SendInvite(name); };
    if (VelmoCloudClient* client = VelmoCloudClient::Instance()) actions.playerId = client->PlayerId();
    return actions;
}

void VelmoV20Hub::ClaimMail(const std::string& mailId) {
    VelmoCloudClient* client = VelmoCloudClient::ReadyInstance();
    if (client == nullptr || !UsableRouteId(mailId)) return;
    SetStatus("Verificando resgate no servidor...", true);
    const auto self = Engine::MakeWeak(this);
    client->Post("/api/v20/mail/" + EscapeUriData(mailId) + "/claim", "{}",
                 [self](bool ok, std::string text) {
                     VelmoV20Hub* hub = self.Get();
                     if (hub == nullptr || !hub->IsCurrent("mail")) return;
                     if (!ok) {
                         hub->ReportFailure(std::move(text));
                         return;
                     }
                     // A claim of Keldrins can lift the account's speed ceiling: the presence reads it again
                     // now.
                     if (auto* presence = hub->GetScene().FindComponent<VelmoLivePresence>(true))
                         presence->RefreshSpeedNow();
                     hub->SelectTab("mail");
                 });
}

void VelmoV20Hub::RegisterAttendance() {
    VelmoCloudClient* client = VelmoCloudClient::ReadyInstance();
    if (client == nullptr) return;
    const auto self = Engine::MakeWeak(this);
    client->Post("/api/v20/presence/claim", "{}", [self](bool ok, std::string text) {
        VelmoV20Hub* hub = self.Get();
        if (hub == nullptr || !hub->IsCurrent("presence")) return;
        if (ok) {
            hub->SelectTab("presence");
        } else {
            hub->ReportFailure(std::move(text));
        }
    });
}

void VelmoV20Hub::SendInvite(Engine::TextField& field) {
    const std::string name = Engine::Trim(field.Text());
    // Counted in characters as the player sees them, not in the bytes that write an accented letter.
    if (Engine::Utf16Length(name) < kShortestName) {
        ReportFailure("Informe um nome válido.");
        return;
    }
    VelmoCloudClient* client = VelmoCloudClient::ReadyInstance();
    if (client == nullptr) return;
    const auto self = Engine::MakeWeak(this);
    client->Post("/api/v20/friends/request", Engine::ToJson(Hub::NameInput{name}),
                 [self](bool ok, std::string text) {
                     VelmoV20Hub* hub = self.Get();
                     if (hub == nullptr || !hub->IsCurrent("friends")) return;
                     if (ok) {
                         hub->SetStatus("Convite enviado.", true);
                     } else {
                         hub->ReportFailure(std::move(text));
                     }
                 });
}

void VelmoV20Hub::AcceptFriend(const std::string& requester) {
    VelmoCloudClient* client = VelmoCloudClient::ReadyInstance();
    if (client == nullptr || !UsableRouteId(requester)) return;
    const auto self = Engine::MakeWeak(this);
    client->Post("/api/v20/friends/" + EscapeUriData(requester) + "/accept", "{}",
                 [self](bool ok, std::string text) {
                     VelmoV20Hub* hub = self.Get();
                     if (hub == nullptr || !hub->IsCurrent("friends")) return;
                     // A refused acceptance changed nothing on the server: the list stays, and the reason is
                     // shown.
                     if (!ok) {
                         hub->ReportFailure(std::move(text));
                         return;
                     }
                     hub->SelectTab("friends");
                 });
}

}  // namespace Velmo::Cloud
