/*
 * Keeps the lobby's cloud controls attached to the document on display. Enabling retries until the
 * document root has a panel; binding then hooks the document's own rankings button or, without
 * one, builds an action bar. While a session is ready, a timed refresh rewrites the labels and
 * binds again if neither control is in place. Widgets are held through weak handles, so a null
 * check precedes their use. Closing the panel advances the request serials, which makes older
 * replies stale.
 */
#include "game/screens/online/velmo_cloud_lobby_ui.h"

#include <utility>

#include "engine/core/text.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_element.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/screens/online/lobby_document.h"
#include "game/screens/screen_document.h"

namespace Velmo::Cloud {

namespace {

constexpr std::string_view kWarningClass = "cloud-sync-warning";

bool OnDisplay(const Engine::Element* element) {
    return element != nullptr && element->OwnerPanel() != nullptr;
}

}  // namespace

void VelmoCloudLobbyUI::AttachTo(Engine::GameObject& lobbyRoot) {
    if (lobbyRoot.GetComponent<VelmoCloudLobbyUI>() == nullptr) lobbyRoot.AddComponent<VelmoCloudLobbyUI>();
}

void VelmoCloudLobbyUI::Awake() {
    // One per object: a second one leaves at once.
    if (Object().GetComponents<VelmoCloudLobbyUI>().size() > 1) GetScene().Destroy(*this);
}

void VelmoCloudLobbyUI::OnEnable() { BindWhenReady(); }

// Only the bar built here leaves the document; a native button stays and merely loses its click
// handler. Cancelling the retry keeps a pending timer from binding a disabled component.
void VelmoCloudLobbyUI::OnDisable() {
    Close();
    if (auto* bar = actionBar_.Get()) bar->RemoveFromHierarchy();
    actionBar_ = {};
    rankingsClick_.Remove();
    nativeRankingsButton_ = {};
    nativeAccountName_ = {};
    syncStatus_ = {};
    bindRetry_.Cancel();
}

void VelmoCloudLobbyUI::BindWhenReady() {
    // The timer, OnEnable and RefreshStatus all lead here, so a retry still pending is dropped
    // before another can be scheduled.
    bindRetry_.Cancel();
    Screens::ScreenDocument* document = FindLobbyDocument(Object(), document_);
    Engine::Element* root = document != nullptr ? document->DocumentRoot() : nullptr;
    if (!OnDisplay(root)) {
        bindRetry_ = CallAfter(kBindRetrySeconds, &VelmoCloudLobbyUI::BindWhenReady);
        return;
    }
    root_ = root->Handle();
    Bind();
}

void VelmoCloudLobbyUI::Bind() {
    Engine::Element* root = root_.Get();
    if (root == nullptr) return;
    // Rebinding to the same button without removing the old handler would run OpenRankings twice
    // per click.
    rankingsClick_.Remove();
    auto* button = root->Q<Engine::Button>("cloud-rankings-button");
    auto* accountName = root->Q<Engine::Label>("cloud-account-name");
    auto* sync = root->Q<Engine::Label>("cloud-sync-status");
    if (auto* bar = actionBar_.Get()) bar->RemoveFromHierarchy();
    actionBar_ = {};

    // With a native button the two labels are optional: a missing one leaves an empty handle,
    // which RefreshStatus skips.
    if (button != nullptr) {
        nativeRankingsButton_ = Engine::MakeWeak(button);
        rankingsClick_ = button->OnClick([this] { OpenRankings(); });
        nativeAccountName_ =
            accountName != nullptr ? Engine::MakeWeak(accountName) : Engine::Weak<Engine::Label>();
        if (auto* client = VelmoCloudClient::Instance(); client != nullptr && accountName != nullptr)
            accountName->SetText(client->Username());
        syncStatus_ = sync != nullptr ? Engine::MakeWeak(sync) : Engine::Weak<Engine::Label>();
        return;
    }
    nativeRankingsButton_ = {};
    nativeAccountName_ = {};
    auto& bar = root->Emplace<Engine::Element>()
                    .Name("velmo012-cloud-menu")
                    .Absolute()
                    .Top(10)
                    .Right(10)
                    .Row()
                    .BackgroundColor(Panel)
                    .Padding(5, 8);
    bar.Add(MakeButton(
        "PLACARES / PERFIL", [this] { OpenRankings(); }, 150));
    auto& label = bar.Add(MakeLabel("NUVEM OK", 10, Gold, true)).MarginTop(9).MarginLeft(6);
    actionBar_ = bar.Handle();
    syncStatus_ = Engine::MakeWeak(label);
}

void VelmoCloudLobbyUI::Update() {
    if (!VelmoCloudClient::SessionReady()) return;
    const double now = Time().RealtimeSinceStart();
    // The deadline starts at 0, so the first frame with a ready session refreshes at once; a
    // refresh at 10.0 s sets the next for 11.5 s.
    if (now < nextRefresh_) return;
    nextRefresh_ = now + kRefreshSeconds;
    RefreshStatus();
}

void VelmoCloudLobbyUI::RefreshStatus() {
    const Engine::Element* bar = actionBar_.Get();
    // Rebinding needs both controls gone: the native button off any panel, and the own bar absent
    // or detached from its parent.
    if (!OnDisplay(nativeRankingsButton_.Get()) && (bar == nullptr || bar->Parent() == nullptr))
        BindWhenReady();
    VelmoCloudClient* client = VelmoCloudClient::Instance();
    if (client == nullptr) return;
    const bool warned = !Engine::IsBlank(client->LastWarning());
    if (auto* sync = syncStatus_.Get()) {
        SyncLabel label = SyncLabelFor(client->HasConflict(), client->IsSyncPending(), client->LastWarning());
        sync->SetText(std::move(label.text));
        sync->EnableClass(kWarningClass, label.warning);
    }
    if (auto* name = nativeAccountName_.Get()) name->SetText(client->Username());
    // The panel's message is overwritten only by a real warning, so a refresh without one leaves
    // the current text standing.
    if (warned && message_.Get() != nullptr) SetMessage(client->LastWarning());
}

// Conflict outranks pending, which outranks a warning, but the flag ignores pending. A pending
// save with a non-blank warning thus reads "SALVANDO..." and still carries the warning class.
VelmoCloudLobbyUI::SyncLabel VelmoCloudLobbyUI::SyncLabelFor(bool conflict, bool pending,
                                                             std::string_view warning) {
    const bool warned = !Engine::IsBlank(warning);
    return {conflict  ? "CONFLITO DE SAVE"
            : pending ? "SALVANDO..."
            : warned  ? "NUVEM PENDENTE"
                      : "NUVEM OK",
            conflict || warned};
}

void VelmoCloudLobbyUI::OpenRankings() {
    if (VelmoCloudClient::ReadyInstance() == nullptr || root_.Get() == nullptr) return;
    showingProfile_ = false;
    BuildPanel();
    FetchMetrics();
}

void VelmoCloudLobbyUI::SetMessage(std::string text) {
    if (auto* message = message_.Get()) message->SetText(std::move(text));
}

// The first click arms the switch and asks; the second carries it out. Close also disarms it, so a
// reopened panel needs two clicks again.
void VelmoCloudLobbyUI::ConfirmLogout() {
    if (!logoutConfirm_) {
        logoutConfirm_ = true;
        SetMessage(
            "Clique TROCAR CONTA novamente para confirmar. Saves pendentes ficam isolados por usuário.");
        return;
    }
    logoutConfirm_ = false;
    // The panel goes before the session does, so replies to its requests are already stale when
    // the logout runs.
    Close();
    if (auto* client = VelmoCloudClient::Instance()) client->Logout();
}

void VelmoCloudLobbyUI::Close() {
    if (auto* popup = popup_.Get()) popup->RemoveFromHierarchy();
    popup_ = {};
    logoutConfirm_ = false;
    // Whatever is still on its way was asked for by a panel that is gone.
    ++viewSerial_;
    ++metricsSerial_;
}

std::function<void(bool, std::string)> VelmoCloudLobbyUI::Reply(
    std::uint64_t serial, void (VelmoCloudLobbyUI::*reply)(std::uint64_t, bool, const std::string&)) {
    // A reply may arrive after the component is destroyed, hence the weak handle instead of a bare
    // pointer. The serial is only passed along; comparing it is left to the receiving method.
    const auto self = Engine::MakeWeak(this);
    return [self, serial, reply](bool ok, const std::string& text) {
        if (VelmoCloudLobbyUI* ui = self.Get()) (ui->*reply)(serial, ok, text);
    };
}

}  // namespace Velmo::Cloud
