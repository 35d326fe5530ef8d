/*
 * Binds a player hub to the lobby's layout document and runs it. TryBind retries until the
 * document is on a panel, then adds the dock button and the wallet label; Open builds the overlay,
 * and SelectTab fills its body through ShowTab and Fetch. A reply is drawn only while the tab and
 * viewSerial_ still match what Fetch captured with the request. Elements are held through weak
 * handles, so one that is gone reads as null. OnDisable undoes the binding, and the next enable
 * starts again from TryBind.
 */
#include "game/screens/online/velmo_v20_hub.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_element.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/save/save_system.h"
#include "game/screens/online/hub_kit.h"
#include "game/screens/online/hub_records.h"
#include "game/screens/online/hub_tabs.h"
#include "game/screens/online/lobby_document.h"
#include "game/screens/online/reply_reading.h"
#include "game/screens/screen_document.h"

namespace Velmo::Cloud {

using namespace HubKit;
using Engine::Element;

namespace {

// Open also subtracts this from the tab row's bottom margin, so the two uses have to share one
// value.
constexpr float kPaddingY = 24.0f;

}  // namespace

void VelmoV20Hub::AttachTo(Engine::GameObject& lobbyRoot) {
    if (lobbyRoot.GetComponent<VelmoV20Hub>() == nullptr) lobbyRoot.AddComponent<VelmoV20Hub>();
}

void VelmoV20Hub::Awake() {
    // The count includes this component itself, hence the comparison with 1. It covers a hub added
    // by a way other than AttachTo, which checks beforehand.
    if (Object().GetComponents<VelmoV20Hub>().size() > 1) GetScene().Destroy(*this);
}

void VelmoV20Hub::OnEnable() { TryBind(); }

Engine::Element* VelmoV20Hub::Body() const { return body_.Get(); }

void VelmoV20Hub::TryBind() {
    // binding_ stays true from a finished bind until OnDisable, so a further call cannot add a
    // second dock button or mail handler.
    if (!ActiveAndEnabled() || binding_) return;
    Screens::ScreenDocument* document = FindLobbyDocument(Object(), document_);
    Element* root = document != nullptr ? document->DocumentRoot() : nullptr;
    auto* rankings = root != nullptr ? root->Q<Engine::Button>("cloud-rankings-button") : nullptr;
    // The layout may not be built or on a panel yet, so this tries again every half second. The
    // rankings button needs a parent because that parent stands in when no bottom dock is found.
    if (root == nullptr || root->OwnerPanel() == nullptr || rankings == nullptr ||
        rankings->Parent() == nullptr) {
        bindRetry_ = CallAfter(kBindRetrySeconds, &VelmoV20Hub::TryBind);
        return;
    }
    binding_ = true;
    root_ = root->Handle();

    Element* dock = root->QClass<Element>("bottom-dock");
    if (dock == nullptr) dock = rankings->Parent();
    auto& entry = dock->Add(HubButton("CENTRAL", 103))
                      .Name("velmo020-hub-button")
                      .Class("dock-button")
                      .Class("hub-dock")
                      // The dock centres its row: the kit's bottom margin would lift this one above the rest.
                      .MarginBottom(0);
    entry.OnClick([this] { Open(); });
    entry_ = Engine::MakeWeak(entry);

    // This button belongs to the lobby's layout and stays there when the hub is disabled. The
    // click handle is kept so that OnDisable can remove the handler; otherwise each new bind would
    // add another.
    if (auto* mail = root->Q<Engine::Button>("imperial-mail-button")) {
        mailShortcut_ = Engine::MakeWeak(mail);
        mailClick_ = mail->OnClick([this] { Open(); });
    }

    auto indicator = HubLabel("◆ --", 10, Accent, true);
    indicator->Name("velmo020-keldrins").MarginTop(3);
    // Without a header line the label is never attached and keldrinIndicator_ stays empty; wallet
    // replies then end without showing anything.
    if (Element* line = root->QClass<Element>("cloud-header-line")) {
        auto& shown = line->Add(std::move(indicator));
        keldrinIndicator_ = Engine::MakeWeak(shown);
    }
    nextWalletRefresh_ = 0.0;
    RefreshIndicator();
}

void VelmoV20Hub::RefreshIndicator() {
    // The next due time is set before the request goes out, so a missing client or a slow or
    // failed reply cannot make Update ask again on every frame.
    nextWalletRefresh_ = Time().RealtimeSinceStart() + kWalletRefreshSeconds;
    VelmoCloudClient* client = VelmoCloudClient::Instance();
    if (client == nullptr) return;
    const auto self = Engine::MakeWeak(this);
    client->Get(std::string(Hub::kWalletRoute), [self](bool ok, const std::string& text) {
        VelmoV20Hub* hub = self.Get();
        // The reply may come after the hub was destroyed, disabled or unbound, so all three are
        // checked before the label is touched.
        if (hub == nullptr || !hub->ActiveAndEnabled() || !hub->binding_) return;
        Engine::Label* indicator = hub->keldrinIndicator_.Get();
        if (indicator == nullptr) return;
        // A failed request becomes a failed result, so an error, an unreadable reply and one
        // without a wallet all end in the same "◆ --".
        auto wallet = ok ? ReadReply<Hub::Wallet>(text)
                         : Engine::Result<std::optional<Hub::Wallet>>(Engine::Fail(text));
        indicator->SetText(wallet && *wallet ? "◆ " + Grouped((*wallet)->total) : std::string("◆ --"));
    });
}

void VelmoV20Hub::Update() {
    // While the session is not ready an expired due time simply stands, and the refresh runs on
    // the first update after it becomes ready.
    if (binding_ && VelmoCloudClient::SessionReady() && Time().RealtimeSinceStart() >= nextWalletRefresh_)
        RefreshIndicator();
}

// Takes back what TryBind added, along with a retry still pending and an open overlay. Clearing
// binding_ lets the next OnEnable bind afresh and makes late wallet replies drop out.
void VelmoV20Hub::OnDisable() {
    bindRetry_.Cancel();
    Close();
    mailClick_.Remove();
    mailShortcut_ = {};
    if (auto* entry = entry_.Get()) entry->RemoveFromHierarchy();
    if (auto* indicator = keldrinIndicator_.Get()) indicator->RemoveFromHierarchy();
    entry_ = {};
    keldrinIndicator_ = {};
    binding_ = false;
}

void VelmoV20Hub::Open() {
    if (!VelmoCloudClient::SessionReady() || !binding_) return;
    Element* root = root_.Get();
    if (root == nullptr) return;
    // Opening again replaces the overlay instead of stacking a second one, and starts over at the
    // mail tab.
    if (auto* old = overlay_.Get()) old->RemoveFromHierarchy();

    auto& overlay = root->Emplace<Element>()
                        .Name("velmo020-liveops-panel")
                        .Absolute()
                        .Top(0)
                        .Left(0)
                        .Right(0)
                        .Bottom(0)
                        .BackgroundColor(Base)
                        .Padding(kPaddingY, 20);
    overlay_ = overlay.Handle();
    auto& header = overlay.Add(Row());
    header.AlignItems(Engine::Align::Center).FlexShrink(0);
    header_ = header.Handle();
    header.Add(HubLabel("VELMO  /  CENTRAL DO JOGADOR", 23, Accent, true)).FlexGrow(1);
    header.Add(HubButton("FECHAR", 92)).OnClick([this] { Close(); });

    auto& status = overlay.Add(HubLabel("", 12, Muted)).Name("velmo020-hub-status");
    status_ = Engine::MakeWeak(status);

    // The tabs and the body stop above the shell's toolbar, which stands in the screen's bottom right corner.
    auto& row = overlay.Add(Row());
    // The margin is 86 + 48 - 24 = 110; with the overlay's own 24 of bottom padding the row ends
    // 134 units up, level with the toolbar's top edge. The minimum height of 0 lets the row shrink
    // below its content, so the scroll views scroll instead of pushing it taller.
    row.FlexGrow(1).MinHeight(0).MarginBottom(Screens::kToolbarBottom + Screens::kToolbarHeight - kPaddingY);
    auto& tabs =
        row.Emplace<Engine::ScrollView>().Width(185).MinWidth(150).BackgroundColor(Panel).MarginRight(13);
    tabs.Content().AlignItems(Engine::Align::Center).PaddingTop(4);
    for (const Hub::TabInfo& tab : Hub::kTabs) {
        // Each handler captures its own copy of the id, since it outlives this loop.
        const std::string id(tab.id);
        tabs.Add(HubButton(std::string(tab.button), 180))
            .MarginTop(4)
            .MarginBottom(4)
            .MarginRight(0)
            .OnClick([this, id] { SelectTab(id); });
    }
    auto& body = row.Emplace<Engine::ScrollView>().Name("velmo020-hub-body").FlexGrow(1);
    body_ = Engine::MakeWeak(body);
    // Has to come after body_ is set: without a body SelectTab returns before it loads anything.
    SelectTab("mail");
}

void VelmoV20Hub::Close() {
    if (auto* overlay = overlay_.Get()) overlay->RemoveFromHierarchy();
    overlay_ = {};
    body_ = {};
    header_ = {};
    status_ = {};
    currentTab_.clear();
    // Replies still on their way now fail IsCurrent, and would still fail it if the hub were
    // opened again on the same tab.
    ++viewSerial_;
}

void VelmoV20Hub::SetStatus(std::string text, bool success) {
    Engine::Label* status = status_.Get();
    if (status == nullptr) return;
    status->SetText(std::move(text));
    status->TextColor(success ? Accent : Failure);
    // A success does not clear this flag here; SelectTab resets it for the next view.
    if (!success) viewFailed_ = true;
}

void VelmoV20Hub::ReportSynced() {
    // The shop sends two requests for one view: if the wallet fails and the catalogue then
    // succeeds, the wallet's failure stays on show.
    if (!viewFailed_) SetStatus("Conta sincronizada • VELMO 0.2.0", true);
}

void VelmoV20Hub::ReportFailure(std::string text) { SetStatus(std::move(text), false); }

bool VelmoV20Hub::IsCurrent(std::string_view id) const {
    return overlay_.Get() != nullptr && body_.Get() != nullptr && currentTab_ == id;
}

bool VelmoV20Hub::IsCurrent(std::string_view id, std::uint64_t serial) const {
    return IsCurrent(id) && serial == viewSerial_;
}

void VelmoV20Hub::SelectTab(std::string id) {
    currentTab_ = std::move(id);
    Engine::ScrollView* body = body_.Get();
    if (body == nullptr) return;
    // Raised even when the same tab is picked again: if a request went out under serial 4, the
    // second click makes it 5 and the reply for 4 is dropped.
    const std::uint64_t serial = ++viewSerial_;
    viewFailed_ = false;
    body->Clear();
    if (Engine::Label* status = status_.Get())
        status->SetText("Carregando " + Engine::ToUpperInvariant(currentTab_) + "...");
    // ShowTab receives a reference to currentTab_ itself, so the member must not change during the
    // call. Fetch takes its id by value, as the reply needs it later.
    ShowTab(currentTab_, serial);
}

void VelmoV20Hub::ShowTab(const std::string& id, std::uint64_t serial) {
    const Hub::TabInfo* tab = Hub::FindTab(id);
    Engine::ScrollView* body = body_.Get();
    if (tab == nullptr || body == nullptr) return;
    Heading(*body, std::string(tab->heading), std::string(tab->subheading));
    if (id == "report") {
        // This tab reads the save and sends no request, so no ReportSynced follows and the status
        // is set here.
        std::optional<Save::PlayerSaveData> save = Save::SaveSystem::Load();
        if (Hub::RenderReport(*body, save ? &*save : nullptr))
            SetStatus("Resumo da última incursão carregado.", true);
        return;
    }
    if (id == "shop") {
        // Both replies render into the same body under one serial, and nothing here fixes their
        // order. Passing false makes Fetch choose the renderer by route instead of by tab.
        Fetch(std::string(Hub::kWalletRoute), id, serial, false);
        Fetch(std::string(Hub::kCatalogRoute), id, serial, false);
        return;
    }
    // Added before the request, so the form is there while the list loads and also if it fails.
    if (id == "friends") Hub::AddFriendForm(*body, Actions());
    Fetch(std::string(Hub::TabRoute(id)), id, serial, true);
}

void VelmoV20Hub::Fetch(const std::string& route, std::string id, std::uint64_t serial, bool useRenderer) {
    VelmoCloudClient* client = VelmoCloudClient::Instance();
    if (client == nullptr || route.empty()) return;
    const auto self = Engine::MakeWeak(this);
    // Worked out now because the callback does not capture the route.
    const bool wallet = route == Hub::kWalletRoute;
    client->Get(
        route, [self, id = std::move(id), serial, useRenderer, wallet](bool ok, const std::string& text) {
            VelmoV20Hub* hub = self.Get();
            if (hub == nullptr || !hub->IsCurrent(id, serial)) return;
            if (!ok) {
                hub->ReportFailure("Indisponível: " + text);
                return;
            }
            // IsCurrent has just found the body alive, so it can be dereferenced.
            Engine::Element& body = *hub->Body();
            const Hub::HubActions actions = hub->Actions();
            // Starts as a success, so a tab without a renderer reports as synced with nothing
            // drawn.
            Engine::Status rendered = Engine::Status::Success();
            if (!useRenderer) {
                rendered =
                    wallet ? Hub::RenderWallet(body, text, actions) : Hub::RenderCatalog(body, text, actions);
            } else if (id == "chronicle" || id == "contract" || id == "achievement") {
                // The three task tabs share one renderer that takes the tab id instead of the
                // actions, so it does not fit the signature TabRenderer returns.
                rendered = Hub::RenderTasks(body, text, id);
            } else if (Hub::Renderer render = Hub::TabRenderer(id)) {
                rendered = render(body, text, actions);
            }
            if (!rendered) {
                hub->ReportFailure("Falha ao interpretar dados: " + rendered.Error());
                return;
            }
            hub->ReportSynced();
        });
}

}  // namespace Velmo::Cloud
