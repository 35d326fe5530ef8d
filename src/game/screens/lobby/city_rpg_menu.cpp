/*
 * Carries the lobby through its life, from finding the player state and the run to binding the
 * layout, wiring its buttons and refreshing the header on a timer. Enabling only rebinds the root
 * and schedules InitializeLobby, which builds the elements if needed, wires input, closes any page
 * and refreshes. ShowLastRiftResult takes the same path after a run, but rebinds only when the
 * document element has changed. The shared gate is built_: until BuildLobby sets it, neither
 * Update nor RefreshEverything touches the bound elements.
 */
#include "game/screens/lobby/city_rpg_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/panel.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/mission_board_definition.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/lobby/battle_pass_page.h"
#include "game/screens/lobby/hero_pages.h"
#include "game/screens/lobby/lobby_header.h"
#include "game/screens/lobby/rift_portal.h"
#include "game/screens/lobby/slots_page.h"

namespace Velmo::UI {

using Engine::Element;

namespace {

constexpr const char* kNoDocumentError =
    "[CityRPGMenu] Documento de interface não encontrado. Adicione um documento ao objeto [LOBBY] e use o "
    "layout do Lobby.";
constexpr const char* kIncompatibleError =
    "[CityRPGMenu] O layout do Lobby é incompatível ou não foi atribuído ao documento de interface. Use o "
    "layout "
    "e a folha de estilo do Lobby da mesma versão do CityRPGMenu.";

}  // namespace

CityRPGMenu::CityRPGMenu() : CityRPGMenu(Settings{}) {}

// settings_ is declared before the handles, so it is filled first and they read it rather than the
// moved-from parameter. The pages receive the menu while it is still being constructed, so their
// constructors may keep the reference but must not call through it.
CityRPGMenu::CityRPGMenu(Settings settings)
    : settings_(std::move(settings)),
      playerData_(Engine::MakeWeak(settings_.playerData)),
      riftCombatManager_(Engine::MakeWeak(settings_.riftCombatManager)),
      document_(Engine::MakeWeak(settings_.document)),
      portal_(std::make_unique<RiftPortal>(*this)),
      battlePass_(std::make_unique<BattlePassPage>(*this)),
      heroes_(std::make_unique<HeroPages>(*this)),
      slots_(std::make_unique<SlotsPage>(*this)) {}

// Defined here because the header only forward-declares the page classes, and unique_ptr needs
// their full types to delete them.
CityRPGMenu::~CityRPGMenu() = default;

// Cheap to repeat: a handle that still resolves is kept, and an empty one is looked up again.
// Enabling, every refresh and every page opening call it, so a player state that appears late is
// still picked up.
void CityRPGMenu::ResolveReferences() {
    if (!playerData_) {
        Player::PlayerData* found = Player::PlayerData::Instance();
        if (found == nullptr) found = GetScene().FindComponent<Player::PlayerData>(true);
        playerData_ = Engine::MakeWeak(found);
    }
    // The definitions are handed over on each call, not just when the player is first found. An
    // unset one is skipped, so it never replaces what the player already has with null.
    if (Player::PlayerData* player = playerData_.Get()) {
        if (settings_.battlePassDefinition)
            player->SetActiveBattlePassDefinition(settings_.battlePassDefinition);
        if (settings_.missionBoardDefinition)
            player->SetMissionBoardDefinition(settings_.missionBoardDefinition);
    }
    if (!riftCombatManager_)
        riftCombatManager_ = Engine::MakeWeak(GetScene().FindComponent<Combat::RiftCombatManager>(true));
}

// The panel already lays the document out at the 1600 x 900 reference with match 0.5; what is left of
// the display settings is the lobby's place among the panels.
void CityRPGMenu::EnsureRuntimeDocument() {
    // A missing document is only logged here. Both callers fetch the document again afterwards and
    // stop on null themselves.
    Element* document = document_.Get();
    if (document == nullptr) {
        Engine::Log::Error(kNoDocumentError);
        return;
    }
    if (Engine::Panel* panel = document->OwnerPanel()) panel->SetSortingOrder(settings_.sortingOrder);
}

void CityRPGMenu::Awake() { ResolveReferences(); }

void CityRPGMenu::OnEnable() {
    ResolveReferences();
    EnsureRuntimeDocument();
    Element* root = document_.Get();
    if (root == nullptr) return;
    Rebind(*root);
    root->Show();
    HideRawModal();
    // The task sits on the root element, which may outlive this component, so the token is tested
    // before anything is called through this. InitializeLobby then checks for itself that the
    // lobby is still enabled.
    const Engine::LifetimeToken alive = Token();
    root->Schedule([this, alive] {
            if (alive.Alive()) InitializeLobby();
        })
        .StartingIn(1.0);
}

// Drops what was tied to the previous root and leaves the lobby unbuilt. Clearing built_ is what
// makes the next InitializeLobby look the elements up in the new root; without it the emptied
// elements_ would be taken as ready.
void CityRPGMenu::Rebind(Element& newRoot) {
    UnbindFixedButtons();
    geometryHandle_.Remove();
    root_ = Engine::MakeWeak(&newRoot);
    slots_->ClearV17VisualReferences();
    built_ = false;
    elements_.Clear();
    feedbackHideTask_ = {};
    currentPage_ = LobbyPage::None;
}

void CityRPGMenu::HideRawModal() {
    if (Element* root = root_.Get()) {
        // Looked up by name because Rebind has just emptied elements_. This keeps the page window
        // hidden until BuildLobby runs.
        if (Element* modal = root->Q<Element>("modal-layer")) modal->Hide();
    }
}

// The root is hidden but stays bound, and built_ keeps its value. That is enough because OnEnable
// always rebinds and so starts from an unbuilt lobby.
void CityRPGMenu::OnDisable() {
    slots_->StopSlotAnimationImmediately();
    UnbindFixedButtons();
    geometryHandle_.Remove();
    if (Element* root = root_.Get()) root->Hide();
    feedbackHideTask_.Pause();
}

void CityRPGMenu::OnDestroy() {
    slots_->StopSlotAnimationImmediately();
    UnbindFixedButtons();
    feedbackHideTask_.Pause();
    geometryHandle_.Remove();
}

void CityRPGMenu::InitializeLobby() {
    if (!ActiveAndEnabled() || !root_) return;
    if (!built_) BuildLobby();
    // Checked a second time because BuildLobby leaves built_ false when the layout lacks an
    // element; the steps below need the bound elements.
    if (!built_) return;
    BindFixedButtons();
    WatchRootGeometry();
    ClosePage();
    root_->Show();
    ValidateRoster();
    // The hero is synced before the refresh, since the refresh puts the active hero into the
    // header.
    SyncActiveCharacterDefinition();
    RefreshEverything();
    // The current width is applied at once; the watcher above only acts when a geometry event
    // arrives.
    ApplyResponsiveLayout(root_->LayoutBox().width);
}

// Needs a live root_, which InitializeLobby has checked. The handler uses this without a token, so
// the handle has to be removed on rebind, disable and destroy.
void CityRPGMenu::WatchRootGeometry() {
    geometryHandle_.Remove();
    Element* root = root_.Get();
    geometryHandle_ = root->On(Engine::EventType::GeometryChanged, [this, root](Engine::Event&) {
        ApplyResponsiveLayout(root->LayoutBox().width);
    });
}

void CityRPGMenu::BuildLobby() {
    Element* root = root_.Get();
    if (root == nullptr) return;
    // Bind returns the names it could not find. A single missing one leaves the lobby unbuilt, so
    // the code below can use the bound elements without null checks.
    const std::vector<std::string> missing = elements_.Bind(*root);
    if (!missing.empty()) {
        Engine::Log::Error(kIncompatibleError);
        return;
    }
    elements_.modalLayer->Hide();
    elements_.feedbackToast->Hide();
    // Set before the refresh, which returns early while built_ is false.
    built_ = true;
    RefreshEverything();
}

// Starts by removing the old handlers, so running InitializeLobby again on the same root does not
// make one click act twice.
void CityRPGMenu::BindFixedButtons() {
    UnbindFixedButtons();
    const auto bind = [this](const Engine::Weak<Engine::Button>& button, auto action) {
        if (Engine::Button* target = button.Get()) fixedButtonHandles_.push_back(target->OnClick(action));
    };
    bind(elements_.characters, [this] { OpenPage(LobbyPage::Characters); });
    bind(elements_.inventory, [this] { OpenPage(LobbyPage::Inventory); });
    bind(elements_.market, [this] { OpenPage(LobbyPage::Market); });
    bind(elements_.battlePassButton, [this] { OpenPage(LobbyPage::BattlePass); });
    bind(elements_.missions, [this] { OpenPage(LobbyPage::Missions); });
    bind(elements_.slots, [this] { OpenPage(LobbyPage::Slots); });
    bind(elements_.gacha, [this] { OpenPage(LobbyPage::Gacha); });
    bind(elements_.profile, [this] { OpenPage(LobbyPage::Profile); });
    bind(elements_.quickMarket, [this] { OpenPage(LobbyPage::Market); });
    bind(elements_.startRift, [this] { portal_->OnStartRift(); });
    bind(elements_.riftSettings, [this] { portal_->OpenSettings(); });
    bind(elements_.buyD4, [this] { OnBuyD4(); });
    bind(elements_.convertD4, [this] { OnConvertD4(); });
    bind(elements_.sacrificeD20, [this] { OnSacrificeD20(); });
    bind(elements_.modalClose, [this] { ClosePage(); });
    if (Element* modal = elements_.modalLayer.Get()) {
        // A press on the backdrop itself, not inside the window, closes the page.
        fixedButtonHandles_.push_back(
            modal->On(Engine::EventType::PointerDown, [this, modal](Engine::Event& event) {
                if (event.target == modal) ClosePage();
            }));
    }
}

void CityRPGMenu::UnbindFixedButtons() {
    for (Engine::EventHandle& handle : fixedButtonHandles_) handle.Remove();
    fixedButtonHandles_.clear();
}

void CityRPGMenu::Update() {
    if (!built_ || !root_) return;
    const double delta = Time().DeltaSeconds();
    ambienceTime_ += delta;
    refreshTimer_ += delta;
    AnimateLobbyAmbience();
    // With the default 0.75 and frames of 0.1 seconds, the refresh comes on the eighth frame, at
    // 0.8. The timer then restarts from zero and drops the extra 0.05, so one very long frame
    // causes a single refresh and not a burst.
    if (refreshTimer_ >= std::max(0.25, static_cast<double>(settings_.refreshInterval))) {
        refreshTimer_ = 0.0;
        RefreshEverything();
    }
}

void CityRPGMenu::AnimateLobbyAmbience() {
    Element* glow = elements_.heroGlow.Get();
    if (glow == nullptr) return;
    const float wave = static_cast<float>(std::sin(1.35 * ambienceTime_));
    // Maps the sine from -1..1 to an opacity of 0.58..0.82, with 0.70 at the middle. At 1.35
    // radians a second, one full pulse takes about 4.7 seconds.
    glow->Opacity(0.58f + 0.24f * (wave + 1.0f) / 2.0f);
}

// Does nothing without a player state, but the combat manager may be null and is passed on as
// such. The input is gathered afresh each time, so the header keeps no state of the lobby between
// refreshes.
void CityRPGMenu::RefreshEverything() {
    ResolveReferences();
    Player::PlayerData* player = playerData_.Get();
    if (!built_ || player == nullptr) return;
    LobbyHeaderInput input;
    input.player = player;
    input.combatManager = riftCombatManager_.Get();
    input.hasShopCatalog = settings_.shopCatalog != nullptr;
    input.activeHero = ResolveActiveCharacter();
    input.roster = settings_.characterRoster;
    input.ownedHeroCount = GetOwnedCharacterIds().size();
    RefreshLobbyHeader(elements_, input);
    portal_->RefreshQuickCard(elements_.riftSelectedSummary.Get(), elements_.riftSelectedOmens.Get());
}

void CityRPGMenu::ApplyResponsiveLayout(float width) {
    Element* screen = elements_.screen.Get();
    if (screen == nullptr) return;
    // A zero, negative or NaN width means there is no usable layout yet, and all the layout
    // classes are then taken off.
    const bool known = width > 0.0f && !std::isnan(width);
    // The width classes add up: 1000 gives compact and narrow, 850 gives those two and mobile.
    // Each call sets or clears every class, so growing the window undoes them.
    screen->EnableClass("layout-compact", known && width < 1500.0f);
    screen->EnableClass("layout-narrow", known && width < 1180.0f);
    screen->EnableClass("layout-mobile", known && width < 900.0f);
    // Windows wider than 16:9 lay out shorter than the reference; the side column tightens to fit.
    const float height = root_ ? root_->LayoutBox().height : 0.0f;
    screen->EnableClass("layout-short", known && height > 0.0f && height < 860.0f);
    Element* window = elements_.modalWindow.Get();
    if (window == nullptr) return;
    // The page window has its own limit, apart from the classes. At 1000 it takes 97% of the width
    // with padding 12; at 1100 the screen is still narrow, but the window takes 93% with padding
    // 24.
    const bool small = width > 0.0f && width < 1024.0f;
    window->Width(Engine::Length::Percent(small ? 97.0f : 93.0f))
        .Height(Engine::Length::Percent(small ? 96.0f : 91.0f))
        .MaxWidth(1680.0f)
        .MaxHeight(1100.0f)
        .PaddingLeft(small ? 12.0f : 24.0f)
        .PaddingRight(small ? 12.0f : 24.0f);
}

void CityRPGMenu::ShowLastRiftResult() {
    ResolveReferences();
    EnsureRuntimeDocument();
    Element* root = document_.Get();
    if (root == nullptr) return;
    const Engine::LifetimeToken alive = Token();
    root->Schedule([this, alive] {
            if (!alive.Alive() || !ActiveAndEnabled()) return;
            // Read again because the document may have changed or gone during the delay. A
            // different root is rebound and initialized, the same root is only built if it was not
            // yet, and a ready lobby is left as it is.
            Element* current = document_.Get();
            if (current == nullptr) return;
            if (current != root_.Get()) {
                Rebind(*current);
                InitializeLobby();
            } else if (!built_) {
                InitializeLobby();
            }
            if (!built_) {
                ClosePage();
                return;
            }
            if (Player::PlayerData* player = playerData_.Get()) {
                SyncActiveCharacterDefinition();
                RefreshEverything();
                const Save::RiftRunSummarySaveData& run = player->LastRiftRun();
                // Only a run that has data and was completed opens the report. Anything else falls
                // through to ClosePage and shows the plain lobby.
                if (run.hasData && run.completed) {
                    OpenPage(LobbyPage::RiftResult);
                    return;
                }
            }
            ClosePage();
        })
        .StartingIn(120.0);
}

}  // namespace Velmo::UI
