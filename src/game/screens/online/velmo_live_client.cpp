// Binding to the lobby's document, the snapshot poll and its reply, the maintenance banner and the toast.

#include "game/screens/online/velmo_live_client.h"

#include <set>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/element.h"
#include "game/cloud/live_time.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/screens/lobby/city_rpg_menu.h"
#include "game/screens/screen_document.h"

namespace Velmo::Cloud {

namespace {

constexpr const char* kSnapshotPath = "/api/live/snapshot";
constexpr double kBindRetrySeconds = 0.5;

// What tells an entry apart from every other in the catalogue, visibility aside.
std::string Identity(const LiveEntry& entry) { return entry.kind + "/" + entry.slug.value_or(""); }

}  // namespace

VelmoLiveClient::~VelmoLiveClient() = default;

void VelmoLiveClient::AttachTo(Engine::GameObject& lobbyRoot, Services services) {
    if (lobbyRoot.GetComponent<VelmoLiveClient>() == nullptr)
        lobbyRoot.AddComponent<VelmoLiveClient>(services);
}

// The lobby root's own component wins; its children are searched only when it has none.
UI::CityRPGMenu* VelmoLiveClient::FindLobby() const {
    if (auto* lobby = Object().GetComponent<UI::CityRPGMenu>()) return lobby;
    return Object().GetComponentInChildren<UI::CityRPGMenu>(true);
}

void VelmoLiveClient::OnEnable() {
    // A deadline of 0 lets the first bound frame with a ready session poll at once instead of
    // waiting out the rest of an old interval.
    nextPoll_ = 0.0;
    TryBind();
}

// Disabling stops timers and downloads and takes the widgets away, but keeps the snapshot, the
// bound player and the session assets; ResetSession and OnDestroy release those assets.
void VelmoLiveClient::OnDisable() {
    bindRetry_.Cancel();
    toastHide_.Cancel();
    CancelDownloads();
    Unbind();
}

void VelmoLiveClient::OnDestroy() {
    CancelDownloads();
    ReleaseSessionAssets();
}

void VelmoLiveClient::Unbind() {
    Close();
    for (Engine::Element* element :
         {static_cast<Engine::Element*>(liveButton_.Get()), static_cast<Engine::Element*>(bannerLabel_.Get()),
          static_cast<Engine::Element*>(toastLabel_.Get())}) {
        if (element != nullptr) element->RemoveFromHierarchy();
    }
    liveButton_ = {};
    bannerLabel_ = {};
    toastLabel_ = {};
    // The orphan banner is freed only after the loop above has finished with the label handles,
    // since one of them may point to it.
    orphanBanner_.reset();
    root_ = {};
    bound_ = false;
}

void VelmoLiveClient::TryBind() {
    if (!ActiveAndEnabled() || bound_) return;
    auto* document = Object().GetComponent<Screens::ScreenDocument>();
    if (document == nullptr) document = Object().GetComponentInChildren<Screens::ScreenDocument>(true);
    Engine::Element* root = document != nullptr ? document->DocumentRoot() : nullptr;
    Engine::Element* rankings = root != nullptr && root->OwnerPanel() != nullptr
                                    ? root->Q<Engine::Button>("cloud-rankings-button")
                                    : nullptr;
    // The rankings button standing in a parent is the sign that the document is ready. Until then
    // binding is tried again every half second, and Update does nothing.
    if (rankings == nullptr || rankings->Parent() == nullptr) {
        bindRetry_ = CallAfter(kBindRetrySeconds, &VelmoLiveClient::TryBind);
        return;
    }
    root_ = root->Handle();
    bound_ = true;

    auto banner = std::make_unique<Engine::Label>();
    banner->Name("velmo-liveops-banner")
        .Bold()
        .FontSize(10)
        .TextColor(Gold)
        .MarginTop(2)
        .MarginLeft(10)
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .Hide();
    auto& toast = root->Add(std::make_unique<Engine::Label>())
                      .Name("velmo-liveops-toast")
                      .Hide()
                      .Absolute()
                      .Top(100)
                      .Right(28)
                      .BackgroundColor(Panel)
                      .TextColor(Gold)
                      .Padding(11, 16)
                      .BorderTopWidth(2)
                      .BorderTopColor(Gold);
    toastLabel_ = Engine::MakeWeak(toast);
    // Either way the banner has one owner and a live weak handle, so later code can update it
    // without knowing whether a header holds it.
    if (Engine::Element* header = root->QClass<Engine::Element>("cloud-header-line")) {
        bannerLabel_ = Engine::MakeWeak(header->Add(std::move(banner)));
    } else {
        // Never shown: with no header line to stand in, the banner has nowhere to go.
        orphanBanner_ = std::move(banner);
        bannerLabel_ = Engine::MakeWeak(*orphanBanner_);
    }
    BuildSpotlight();
}

void VelmoLiveClient::Update() {
    if (!bound_) return;
    VelmoCloudClient* client = VelmoCloudClient::Instance();
    if (client != nullptr && client->IsSessionReady()) {
        const std::string playerId = client->PlayerId();
        // The second test matters for an empty player id: an unset player also reads as "", so the
        // comparison alone would not bind it.
        if (boundPlayer_.value_or("") != playerId || !boundPlayer_) {
            if (boundPlayer_) ResetSession();
            boundPlayer_ = playerId;
            nextPoll_ = 0.0;
        }
        // A request counts as in flight only within its own session epoch. With a request from
        // epoch 3 outstanding, a session at epoch 4 may already poll.
        const bool inFlight = loading_ && *loading_ == client->SessionEpoch();
        if (Time().RealtimeSinceStart() >= nextPoll_ && !inFlight) {
            // The next deadline is set before the request goes out: a poll at 100 s sets 185 s. If
            // its reply fails at 102 s, OnSnapshotReply moves that to 122 s.
            nextPoll_ = Time().RealtimeSinceStart() + PollSeconds;
            Refresh();
        }
    } else if (boundPlayer_) {
        // Runs once per lost session, because the reset clears the bound player that this branch
        // tests.
        ResetSession();
    }
}

void VelmoLiveClient::Refresh() {
    VelmoCloudClient* client = VelmoCloudClient::ReadyInstance();
    if (client == nullptr) return;
    // Refresh is public and can be called outside the poll, so it repeats the in-flight check
    // itself.
    if (loading_ && *loading_ == client->SessionEpoch()) return;
    loading_ = client->SessionEpoch();
    // The callback holds a bare pointer to this client; the token must be tested before any member
    // is touched. The player is captured at request time so the reply can be matched to whoever is
    // bound when it arrives.
    const Engine::LifetimeToken alive = Token();
    client->Get(kSnapshotPath,
                [this, alive, requester = boundPlayer_.value_or("")](bool ok, const std::string& body) {
                    if (!alive) return;
                    OnSnapshotReply(requester, ok, body);
                });
}

void VelmoLiveClient::OnSnapshotReply(const std::string& requester, bool ok, const std::string& body) {
    loading_.reset();
    // A reply is dropped when the client is disabled, the session is no longer ready or another
    // player has been bound since the request.
    if (!ActiveAndEnabled() || !VelmoCloudClient::SessionReady() || boundPlayer_.value_or("") != requester)
        return;
    if (!ok) {
        if (auto* banner = bannerLabel_.Get()) banner->Hide();
        // A failed poll is retried after 20 s instead of 85 s. The last snapshot stays, so an open
        // panel keeps its content.
        nextPoll_ = Time().RealtimeSinceStart() + RetrySeconds;
        return;
    }
    Engine::Result<Snapshot> read = Engine::FromJson<Snapshot>(body);
    // An unreadable body or one without entries changes nothing, and the regular deadline stands.
    // Later code relies on this check when it dereferences the entries.
    if (!read || !read->entries) return;
    Snapshot fresh = std::move(*read);

    const std::string key = std::string(KnownVersionPref) + boundPlayer_.value_or("");
    const std::string stored = services_.preferences.GetString(key, "");
    // The first reply of a session is compared with the version stored for this player, so a
    // change since the last run can raise a toast; later replies use the version in memory.
    const std::string known = hasEverLoaded_ ? lastVersion_ : stored;
    // The decision must come before the new snapshot replaces the old one, because it compares the
    // two.
    const std::optional<std::string> toast = DecideToast(fresh, known);

    snapshot_ = std::move(fresh);
    ApplyRuntimeCatalog();
    UpdateSpotlight();
    lastVersion_ = snapshot_->version.value_or("");
    hasEverLoaded_ = true;
    // A missing key and a stored empty version both read as "", so HasKey tells them apart. An
    // unchanged version is not written again.
    if (!services_.preferences.HasKey(key) || stored != lastVersion_) {
        services_.preferences.SetString(key, lastVersion_);
        (void)services_.preferences.Save();
    }
    UpdateMaintenance();
    if (toast) Toast(*toast);
    if (PanelOpen()) RenderPage();
}

// An empty known version means there is nothing to compare with, so no toast is shown, as with an
// equal one. Without an earlier snapshot the change can't be counted and the general text is used.
std::optional<std::string> VelmoLiveClient::DecideToast(const Snapshot& fresh,
                                                        const std::string& known) const {
    const std::string version = fresh.version.value_or("");
    if (known.empty() || known == version) return std::nullopt;
    if (!snapshot_ || !snapshot_->entries) return "✦ O MUNDO DE VELMO FOI ATUALIZADO";
    // Entries are matched by kind and slug. If "a/x" and "a/y" were known and the new list holds
    // "a/x" and "a/z", one is counted as new; removals and edits alone give the general text.
    std::set<std::string> before;
    for (const std::optional<LiveEntry>& entry : *snapshot_->entries) {
        if (entry) before.insert(Identity(*entry));
    }
    int added = 0;
    for (const std::optional<LiveEntry>& entry : *fresh.entries) {
        if (entry && !before.contains(Identity(*entry))) ++added;
    }
    if (added > 0) return "✦ CONTEÚDO NOVO DISPONÍVEL · " + std::to_string(added) + " novidade(s)";
    return "✦ O MUNDO DE VELMO FOI ATUALIZADO";
}

// Drops what belongs to the player but leaves the client bound: the labels and button stay in the
// document, at most hidden, ready for the next sign-in. The stored version is kept too.
void VelmoLiveClient::ResetSession() {
    Close();
    snapshot_.reset();
    lastVersion_.clear();
    boundPlayer_.reset();
    loading_.reset();
    hasEverLoaded_ = false;
    CancelDownloads();
    ReleaseSessionAssets();
    if (auto* banner = bannerLabel_.Get()) banner->Hide();
    if (auto* button = liveButton_.Get()) button->Hide();
}

void VelmoLiveClient::UpdateMaintenance() {
    Engine::Label* banner = bannerLabel_.Get();
    if (banner == nullptr) return;
    if (!snapshot_ || !snapshot_->maintenance) {
        banner->Hide();
        return;
    }
    const Maintenance& maintenance = *snapshot_->maintenance;
    // Active maintenance wins over any start time. Otherwise only a start still in the future is
    // announced; a missing, unreadable or past one hides the banner.
    if (maintenance.active) {
        banner->Text("SERVIDOR EM MANUTENÇÃO").Show();
        return;
    }
    const std::optional<Engine::DateTime> starts = ReadLiveTime(maintenance.startsAt);
    if (starts && *starts > Engine::Clock::Current().UtcNow()) {
        const Engine::CivilTime at = starts->ToCivil();
        char text[32];
        // Day comes before month: 5 March at 14:07 gives "05/03 14:07", followed by the UTC mark.
        std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", at.day, at.month, at.hour, at.minute);
        banner->Text("MANUTENÇÃO: " + std::string(text) + " UTC").Show();
        return;
    }
    banner->Hide();
}

void VelmoLiveClient::Toast(std::string text) {
    Engine::Label* toast = toastLabel_.Get();
    if (toast == nullptr) return;
    toast->Text(std::move(text)).Show();
    // Without cancelling, the earlier timer would cut a newer toast short: shown at 10 s and
    // replaced at 14 s, it should hide at 21 s, not 17 s.
    toastHide_.Cancel();
    toastHide_ = CallAfter(ToastSeconds, &VelmoLiveClient::ClearToast);
}

void VelmoLiveClient::ClearToast() {
    if (Engine::Label* toast = toastLabel_.Get()) toast->Hide();
}

}  // namespace Velmo::Cloud
