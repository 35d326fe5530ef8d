/*
 * Runs the combat screen as a scene component: it builds the tree when enabled, binds to it a
 * moment later, and from then on shows the screen only while the manager has an active run. Button
 * clicks travel from here to the manager; effects, sounds, dialogs and announcements are left to
 * helper objects that hold a reference back to this one. The document, the manager, the camera and
 * the elements are held weakly, so they are tested at each use. The order is OnEnable, Bind,
 * Update, then OnDisable, which undoes the binding.
 */
#include "game/screens/combat/rift_combat_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/world_projection.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_enemy_combatant.h"
#include "game/rift/rift_player_combatant.h"
#include "game/screens/combat/rift_combat_layout.h"
#include "game/screens/combat/rift_fighter_staging.h"

namespace Velmo::UI {

using Engine::Element;

RiftCombatUI::RiftCombatUI(Element* documentRoot) : RiftCombatUI(documentRoot, Settings()) {}

// The helpers receive *this while it is still being constructed, and the document root is set only
// in the body, so their constructors may keep the reference but must not rely on the screen's
// state.
RiftCombatUI::RiftCombatUI(Element* documentRoot, Settings settings)
    : settings_(settings),
      visualRandom_(std::random_device{}()),
      announcements_(*this),
      effects_(*this),
      sounds_(*this),
      overdrive_(*this),
      autoConfigDialog_(*this),
      jumpDialog_(*this) {
    SetDocumentRoot(documentRoot);
    // Zero, negative and NaN settings all end up as 0.1, because std::max returns its first
    // argument unless the second compares greater. The speeds are passed on only after this.
    settings_.damagePopupDuration = std::max(0.1f, settings_.damagePopupDuration);
    settings_.healthAnimationSpeed = std::max(0.1f, settings_.healthAnimationSpeed);
    settings_.healthTrailSpeed = std::max(0.1f, settings_.healthTrailSpeed);
    healthBars_.SetSpeeds(settings_.healthAnimationSpeed, settings_.healthTrailSpeed);
}

RiftCombatUI::~RiftCombatUI() = default;

void RiftCombatUI::SetDocumentRoot(Element* root) { documentRoot_ = Engine::MakeWeak(root); }
void RiftCombatUI::SetCombatManager(Combat::RiftCombatManager* manager) {
    combatManager_ = Engine::MakeWeak(manager);
}
void RiftCombatUI::SetWorldCamera(Engine::Camera* camera) {
    worldCamera_ = Engine::MakeWeak<const Engine::Camera>(camera);
}

void RiftCombatUI::Awake() { ResolveReferences(); }

// Safe to repeat: a manager or camera already set is kept, and the scene is searched only when the
// handle is empty or its target is gone.
void RiftCombatUI::ResolveReferences() {
    if (!combatManager_)
        combatManager_ = Engine::MakeWeak(GetScene().FindComponent<Combat::RiftCombatManager>(true));
    WorldCamera();
    effects_.Sprites().ResolveV19WorldReferences();
}

// Looks the main camera up again once the kept one has been destroyed. The result can still be
// null, which StageFighters checks for.
const Engine::Camera* RiftCombatUI::WorldCamera() {
    if (!worldCamera_) {
        const Engine::Camera* main = Engine::MainCamera(GetScene());
        worldCamera_ = Engine::MakeWeak(main);
    }
    return worldCamera_.Get();
}

void RiftCombatUI::OnEnable() {
    ResolveReferences();
    Element* document = documentRoot_.Get();
    if (document == nullptr) {
        Engine::Log::Error("[RiftCombatUI] O documento da tela de combate não está configurado.");
        return;
    }
    // Every activation builds the tree afresh, so the references bound below always point into it.
    RiftCombatLayout::Build(*document);
    root_ = Engine::MakeWeak(document);
    const Combat::RiftCombatManager* manager = Manager();
    // Sets visibility at once, since Update does nothing until Bind has run and the fresh tree
    // could otherwise stay visible without a run.
    ShowRoot(manager != nullptr && manager->RunActive());
    // Binding runs from a timer, after this method has returned. The handle is kept so that
    // OnDisable can cancel it.
    pendingBind_ = CallAfter(0.001, &RiftCombatUI::Bind);
}

void RiftCombatUI::OnDisable() {
    // Cancelled first, or a screen switched off within that moment would still be bound
    // afterwards.
    pendingBind_.Cancel();
    if (root_) ShowRoot(false);
    // Called here as well as in Unbind, which returns early if the screen was never bound.
    StopVisualRoutines();
    Unbind();
}

// The root follows the manager's run from frame to frame, so nothing else has to announce that a
// run began or ended. Bars and ambient effects advance only during a run.
void RiftCombatUI::Update() {
    if (!bound_ || !root_) return;
    const Combat::RiftCombatManager* manager = Manager();
    if (manager != nullptr && manager->RunActive()) {
        if (!RootShown()) ShowRoot(true);
        healthBars_.Animate(elements_, VisualDeltaSeconds());
        effects_.UpdateV19AmbientJuice();
    } else if (RootShown()) {
        ShowRoot(false);
    }
}

void RiftCombatUI::ShowRoot(bool shown) {
    if (Element* root = root_.Get()) root->Displayed(shown);
}

bool RiftCombatUI::RootShown() const {
    const Element* root = root_.Get();
    return root != nullptr && root->DisplayedNow();
}

// Works before the first OnEnable too, by taking the document itself as root. Once bound, the next
// Update brings visibility back in line with the run.
void RiftCombatUI::SetVisible(bool visible) {
    ResolveReferences();
    if (!documentRoot_) return;
    if (!root_) root_ = documentRoot_;
    ShowRoot(visible);
    if (!visible) StopVisualRoutines();
}

void RiftCombatUI::StopVisualRoutines() {
    overdrive_.StopV20Juice();
    effects_.StopV19Juice();
    announcements_.Stop();
    diceTray_.Reset(elements_.diceIndividualGrid.Get());
}

// The overlays are optional: a handle that found nothing is passed over. The turn banner isn't
// among them, so Bind hides it separately.
void RiftCombatUI::ResetOverlays() {
    overdrive_.ResetV20Overlays();
    jumpDialog_.Hide();
    for (Element* overlay : {elements_.floorClearedOverlay.Get(), elements_.runEndOverlay.Get(),
                             elements_.attributeCheckPanel.Get(), elements_.rewardToast.Get()}) {
        if (overlay != nullptr) overlay->Hide();
    }
}

void RiftCombatUI::Bind() {
    Element* root = root_.Get();
    // A second pass would connect the buttons again, and one click would then roll the dice twice.
    if (bound_ || root == nullptr) return;
    // Building clears the document's children but the document itself lives on, so the sheet may
    // still be there from an earlier activation and is added only once.
    if (styleSheet_) {
        const auto& sheets = root->StyleSheets();
        if (std::find(sheets.begin(), sheets.end(), styleSheet_) == sheets.end())
            root->AddStyleSheet(styleSheet_);
    }
    // The HUD comes first because the fallback buttons need the roll button's parent, and both
    // steps must precede ConnectButtons, which skips buttons it can't find.
    elements_.FindHud(*root);
    EnsureAutomationButtons();
    elements_.FindOverlays(*root);
    // The rift's header first, so that the effect layers and the dialogs' dimming lie over it.
    InitializeRiftHeader();
    effects_.InitializeV19Juice();
    overdrive_.InitializeV20Juice();
    jumpDialog_.BuildJumpUIV21();
    ConnectButtons();
    // The fighters are placed from these elements' bounds, so they are staged again whenever one
    // of them moves or changes size. An element that isn't there is skipped.
    for (const auto& placed :
         {elements_.playerPanel, elements_.enemyPanel, Engine::MakeWeak(root->Q("v20-overdrive-hud"))}) {
        if (Element* panel = placed.Get()) {
            clickHandles_.push_back(
                panel->On(Engine::EventType::GeometryChanged, [this](Engine::Event&) { StageFighters(); }));
        }
    }
    bound_ = true;
    // Everything is put to rest before the Refresh at the end, so the manager's current state is
    // written over a clean start.
    healthBars_.Reinitialize();
    diceTray_.Reset(elements_.diceIndividualGrid.Get());
    ResetOverlays();
    if (auto* banner = elements_.turnBannerLabel.Get()) banner->Hide();
    if (const Combat::RiftCombatManager* manager = Manager()) Refresh(*manager);
}

void RiftCombatUI::Unbind() {
    if (!bound_) return;
    StopVisualRoutines();
    jumpDialog_.UnbindJumpUIV21();
    // The list also holds the geometry handlers from Bind. They capture this object, so they must
    // go before a later Bind adds new ones.
    for (Engine::EventHandle& handle : clickHandles_) handle.Remove();
    clickHandles_.clear();
    bound_ = false;
}

void RiftCombatUI::ConnectButtons() {
    using Manager = Combat::RiftCombatManager;
    // The manager is looked up at the click, not when connecting: one set later through
    // SetCombatManager is used without binding again, and without a manager the click does
    // nothing.
    const auto connect = [this](const Engine::Weak<Engine::Button>& button, void (Manager::*operation)()) {
        if (Engine::Button* target = button.Get()) {
            clickHandles_.push_back(target->OnClick([this, operation] {
                if (Manager* manager = combatManager_.Get()) (manager->*operation)();
            }));
        }
    };
    connect(elements_.rollButton, &Manager::RollDice);
    connect(elements_.potionButton, &Manager::UsePotion);
    connect(elements_.autoDodgeButton, &Manager::ToggleAutoDodge);
    connect(elements_.autoBattleButton, &Manager::ToggleAutoBattle);
    if (Engine::Button* config = elements_.autoConfigButton.Get()) {
        clickHandles_.push_back(config->OnClick([this] { autoConfigDialog_.OnAutoConfigClickedV20(); }));
    }
    connect(elements_.speedButton, &Manager::CycleCombatSpeed);
    connect(elements_.abandonButton, &Manager::AbandonRun);
    if (Engine::Button* next = elements_.nextFloorButton.Get()) {
        clickHandles_.push_back(next->OnClick([this] { OnNextFloorClicked(); }));
    }
    connect(elements_.returnCityButton, &Manager::ReturnToCity);
}

// Passes the free space between the panels to RiftFighterStaging, in the root's world bounds. It
// needs the root, both panels, the camera and a root that already has a size; a missing fighter is
// passed on as a null sprite.
void RiftCombatUI::StageFighters() {
    Element* root = root_.Get();
    Element* player = elements_.playerPanel.Get();
    Element* enemy = elements_.enemyPanel.Get();
    const Engine::Camera* camera = WorldCamera();
    if (root == nullptr || player == nullptr || enemy == nullptr || camera == nullptr) return;
    const Engine::Rect screen = root->WorldBound();
    if (screen.width <= 0.0f || screen.height <= 0.0f) return;
    const Element* topRow = root->Q("rift-top-row");
    // The lower edge of the top row, for example 20 + 86 = 106 for a row at y 20 that is 86 high;
    // without a row the whole height counts as free.
    const float top = topRow != nullptr ? topRow->WorldBound().y + topRow->WorldBound().height : 0.0f;
    const Combat::RiftCombatManager* manager = Manager();
    Combat::RiftPlayerCombatant* hero = manager != nullptr ? manager->RiftPresentationFighter() : nullptr;
    auto* foe = GetScene().FindComponent<Combat::RiftEnemyCombatant>(true);
    // The damage-per-turn panel hangs over the enemy's side of the arena; the enemy stands clear of it.
    std::optional<RiftFighterStaging::Corner> corner;
    const Element* hud = root->Q("v20-overdrive-hud");
    // Tests the whole chain of parents, since a panel inside a hidden layer takes up no room on
    // screen. When it isn't shown, corner stays empty.
    if (hud != nullptr && hud->DisplayedInHierarchy()) {
        const Element* dice = root->Q("rift-dice-center");
        const float limit = dice != nullptr ? dice->WorldBound().Right() + RiftFighterStaging::kGap : 0.0f;
        corner = RiftFighterStaging::Corner{hud->WorldBound(), limit};
    }
    RiftFighterStaging::Stage(*camera, {screen.width, screen.height}, top, player->WorldBound(),
                              enemy->WorldBound(), hero != nullptr ? hero->SpriteRenderer() : nullptr,
                              foe != nullptr ? foe->SpriteRenderer() : nullptr, corner);
}

// Not wired through connect, because the overlay has to be closed as well as the manager called.
void RiftCombatUI::OnNextFloorClicked() {
    if (Element* overlay = elements_.floorClearedOverlay.Get()) overlay->Hide();
    if (Combat::RiftCombatManager* manager = combatManager_.Get()) manager->ContinueToNextFloor();
}

// Adds the automation buttons next to the roll button when the tree lacks them. With the tree from
// RiftCombatLayout all three exist and nothing is added.
void RiftCombatUI::EnsureAutomationButtons() {
    Engine::Button* roll = elements_.rollButton.Get();
    if (roll == nullptr || roll->Parent() == nullptr) return;
    Element& bar = *roll->Parent();
    const auto ensure = [&bar](Engine::Weak<Engine::Button>& field, const char* name, const char* text,
                               float width) {
        if (field) return;
        // The bar takes ownership of the button; the field keeps only a weak reference, which
        // ConnectButtons then uses as if the button had been found.
        field = RiftCombatElements::RefTo(bar.Add(CreateFallbackActionButton(name, text, width)));
    };
    ensure(elements_.autoBattleButton, "auto-battle-button", "BATALHA AUTO", 165);
    ensure(elements_.autoConfigButton, "auto-config-button", "AUTO CONFIG", 135);
    ensure(elements_.speedButton, "rift-speed-button", "VELOCIDADE x1", 135);
}

std::unique_ptr<Engine::Button> RiftCombatUI::CreateFallbackActionButton(std::string name,
                                                                         std::string_view text, float width) {
    auto button = std::make_unique<Engine::Button>(std::string(text));
    button->Name(std::move(name))
        .Class("combat-button")
        .MinWidth(width)
        .Padding(0, 12)
        .FlexShrink(0)
        .Height(42)
        .Margin(0, 5)
        .BackgroundColor(Engine::Color{0.055f, 0.07f, 0.12f, 0.94f})
        .TextColor(Engine::Color{0.96f, 0.94f, 0.88f, 1.0f})
        .Border(1, Engine::Color{0.91f, 0.7f, 0.3f, 0.22f})
        .BorderRadius(8)
        .Bold()
        .FontSize(10)
        .AlignText(Engine::TextAlign::Center)
        .AlignTextVertically(Engine::VerticalAlign::Middle)
        .Focusable(true);
    return button;
}

// Never below 1, so visuals are not slowed or stopped by a multiplier of 0, and the division in
// WaitForVisualSeconds is safe from zero.
float RiftCombatUI::VisualSpeed() const {
    const Combat::RiftCombatManager* manager = Manager();
    if (manager == nullptr) return 1.0f;
    return std::max(1.0f, static_cast<float>(manager->CombatSpeedMultiplier()));
}

Engine::WaitSeconds RiftCombatUI::WaitForVisualSeconds(float seconds) const {
    return Engine::WaitSeconds(std::max(0.01f, seconds / VisualSpeed()));
}

// The counterpart for stepped animation: time is multiplied here and divided in waits, so both
// keep the same pace. A frame of 0.016 s at x2 counts as 0.032 s.
float RiftCombatUI::VisualDeltaSeconds() const {
    return static_cast<float>(Time().DeltaSeconds()) * VisualSpeed();
}

Engine::Routine RiftCombatUI::PlayDiceRollAnimation(std::vector<std::int32_t> d20Rolls,
                                                    std::vector<std::int32_t> d4Rolls, float duration) {
    return RiftDiceTray::PlayDiceRoll(Handle(), std::move(d20Rolls), std::move(d4Rolls), duration);
}

Engine::Routine RiftCombatUI::PlayAttributeRollAnimation(std::string_view title, std::int32_t finalRoll,
                                                         std::int32_t attributeValue, bool success,
                                                         float duration) {
    // The title is copied into a string because the routine runs on over later frames, when the
    // text behind the view may be gone.
    return RiftDiceTray::PlayAttributeRoll(Handle(), std::string(title), finalRoll, attributeValue, success,
                                           duration);
}

// This and the calls below go straight on to the announcements helper and do not check here
// whether the screen is bound.
void RiftCombatUI::ShowDamagePopup(bool targetPlayer, std::int32_t amount, bool isHeal, bool isCritical,
                                   std::string_view specialText) {
    announcements_.ShowDamagePopup(targetPlayer, amount, isHeal, isCritical, specialText);
}
void RiftCombatUI::PulseCombatant(bool targetPlayer, bool critical) {
    announcements_.PulseCombatant(targetPlayer, critical);
}
void RiftCombatUI::ShowTurnBanner(std::string_view message, bool playerTurn) {
    announcements_.ShowTurnBanner(message, playerTurn);
}
void RiftCombatUI::ShowBarrierBreak(std::int32_t layersBroken, std::int32_t remainingLayers, bool shattered) {
    announcements_.ShowBarrierBreak(layersBroken, remainingLayers, shattered);
}
void RiftCombatUI::ShowBossEntrance(std::string_view bossName, std::int32_t barrierLayers) {
    announcements_.ShowBossEntrance(bossName, barrierLayers);
}
void RiftCombatUI::ShowRewardToast(std::string_view title, std::string_view subtitle) {
    announcements_.ShowRewardToast(title, subtitle);
}

}  // namespace Velmo::UI
