// The cloud panel's profile page: the account lines, the server's dates and the player's statistics.

#include <map>
#include <string>

#include "engine/core/text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_element.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/screens/online/cloud_statistics.h"
#include "game/screens/online/reply_reading.h"
#include "game/screens/online/velmo_cloud_lobby_ui.h"

namespace Velmo::Cloud {

// Shows what the client already knows at once, then asks the server for the rest. Both requests
// carry the serial of this new view, and the handlers drop a reply whose view is no longer the
// current one.
void VelmoCloudLobbyUI::OpenProfile() {
    if (popup_.Get() == nullptr) return;
    showingProfile_ = true;
    const std::uint64_t serial = NewView();
    if (auto* title = title_.Get()) title->SetText("MEU PERFIL — NUVEM");
    if (auto* list = metricList_.Get()) list->Clear();
    // The profile has no pages, so both paging buttons stay off until a ranking page arrives and
    // UpdatePaging sets them again.
    if (auto* back = back_.Get()) back->SetEnabled(false);
    if (auto* forward = forward_.Get()) forward->SetEnabled(false);
    SetMessage("Buscando perfil e estatísticas...");
    VelmoCloudClient* client = VelmoCloudClient::Instance();
    if (auto* content = content_.Get()) {
        content->Clear();
        content->Add(MakeLabel("USUÁRIO: " + (client != nullptr ? client->Username() : std::string()), 16,
                               Gold, true));
        content->Add(
            MakeLabel("ID: " + (client != nullptr ? client->PlayerId() : std::string()), 11, Subtle, false));
        content->Add(MakeLabel(
            "SAVE CLOUD VERSÃO: " + std::to_string(client != nullptr ? client->ServerSaveVersion() : 0), 11,
            Subtle, false));
    }
    if (client == nullptr) return;
    // The two replies are independent and each appends its lines when it arrives, so either block
    // may come first on the page.
    client->Get("/api/auth/me", Reply(serial, &VelmoCloudLobbyUI::OnAccount));
    client->Get("/api/players/me/stats", Reply(serial, &VelmoCloudLobbyUI::OnStatistics));
}

void VelmoCloudLobbyUI::OnAccount(std::uint64_t serial, bool ok, const std::string& text) {
    if (!IsView(serial) || !showingProfile_) return;
    if (!ok) {
        SetMessage(text);
        return;
    }
    Engine::Result<std::optional<Account>> read = ReadReply<Account>(text);
    auto* content = content_.Get();
    // Three separate cases end here: a reply that could not be read, one that held no account, and
    // a page whose content is gone. None of them touches the message line.
    if (!read || !*read || content == nullptr) return;
    content->Add(MakeLabel("Conta criada em: " + (*read)->createdAt, 11, Subtle, false));
    content->Add(MakeLabel("Último login: " + (*read)->lastLoginAt, 11, Subtle, false));
}

// Names each statistic with the label from the categories last fetched for the rankings; a key
// with no match there is shown as the server wrote it.
void VelmoCloudLobbyUI::OnStatistics(std::uint64_t serial, bool ok, const std::string& text) {
    if (!IsView(serial) || !showingProfile_) return;
    if (!ok) {
        SetMessage(text);
        return;
    }
    std::map<std::string, std::string> labels;
    for (const Metric& metric : metrics_) {
        if (metric.key.empty()) continue;
        // Lower-casing both sides makes the match ignore case, so "TotalGold" finds "totalgold".
        // Of two keys that differ only in case, the later one wins.
        labels[Engine::ToLowerInvariant(metric.key)] = metric.label.value_or("");
    }
    int added = 0;
    if (auto* content = content_.Get()) {
        for (const StatisticPair& pair : ScanStatistics(text)) {
            auto label = labels.find(Engine::ToLowerInvariant(pair.key));
            // The number is printed as the text the scan found, with no grouping applied.
            content->Add(MakeLabel((label != labels.end() ? label->second : pair.key) + ": " + pair.number,
                                   12, Ivory, false));
            ++added;
        }
    }
    SetMessage("Perfil atualizado • " + std::to_string(added) + " estatísticas consultadas.");
}

}  // namespace Velmo::Cloud
