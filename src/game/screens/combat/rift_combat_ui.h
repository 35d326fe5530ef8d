#pragma once

// The combat screen: shows a rift run and plays it through the run's own operations. It builds its tree
// (RiftCombatLayout) into the document root it is given each time it is enabled, binds to it a
// millisecond later, and from then on is on view exactly while a run is active. The run asks it to
// refresh after every change the player should see; the screen reads everything from the manager then,
// and decides nothing about the fight.
//
// One face, small inside: the HUD pass and the bars (rift_combat_hud.cpp, RiftHealthBars), the dice tray
// and the D100 check that pace the fight (RiftDiceTray), the popups, banner, toasts and pulses
// (RiftCombatAnnouncements), the effects layer (RiftCombatEffects), the overdrive display
// (RiftOverdrive), the combat sounds (RiftCombatSounds) and the two dialogs (RiftJumpDialog,
// RiftAutoConfigDialog).
//
// Its clock runs at the combat speed (1 below 2): waits are real seconds divided by it, never below 0.01,
// and frame-by-frame animations advance by the real frame time times it.

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "engine/ui/style_sheet.h"
#include "game/rift/rift_combat_phase.h"
#include "game/rift/rift_combat_screen.h"
#include "game/screens/combat/rift_auto_config_dialog.h"
#include "game/screens/combat/rift_combat_announcements.h"
#include "game/screens/combat/rift_combat_effects.h"
#include "game/screens/combat/rift_combat_elements.h"
#include "game/screens/combat/rift_combat_sounds.h"
#include "game/screens/combat/rift_dice_tray.h"
#include "game/screens/combat/rift_health_bars.h"
#include "game/screens/combat/rift_jump_dialog.h"
#include "game/screens/combat/rift_overdrive.h"
#include "game/screens/screen_document.h"

namespace Velmo::Combat {
class RiftCombatManager;
}

namespace Velmo::UI {

class RiftCombatUI final : public Engine::Component,
                           public Combat::RiftCombatScreen,
                           public Screens::ScreenDocument {
public:
    // The combat style sheet, under the content folder.
    static constexpr std::string_view kStyleSheetPath = "ui/combat.css";

    struct Settings {
        float damagePopupWorldOffset = 0.2f;  // world units above a fighter's damage point
        float damagePopupDuration = 0.9f;     // combat-seconds; >= 0.1
        float healthAnimationSpeed = 3.8f;    // bar widths per combat-second; >= 0.1
        float healthTrailSpeed = 1.35f;       // >= 0.1
    };

    // The element the screen's tree is built into, normally a panel's root; it must outlive the screen or
    // be cleared with SetDocumentRoot(nullptr) first.
    explicit RiftCombatUI(Engine::Element* documentRoot = nullptr);
    RiftCombatUI(Engine::Element* documentRoot, Settings settings);
    ~RiftCombatUI() override;

    // ---- Scene references; unset ones are looked up (the manager and the main camera)

    // Takes effect at the next enabling.
    void SetDocumentRoot(Engine::Element* root);
    void SetStyleSheet(std::shared_ptr<const Engine::StyleSheet> sheet) { styleSheet_ = std::move(sheet); }
    void SetCombatManager(Combat::RiftCombatManager* manager);
    void SetWorldCamera(Engine::Camera* camera);

    // ---- What the run calls (see RiftCombatScreen)

    void SetVisible(bool visible) override;
    void ResetOverlays() override;
    void Refresh(const Combat::RiftCombatManager& manager) override;
    Engine::Routine PlayDiceRollAnimation(std::vector<std::int32_t> d20Rolls,
                                          std::vector<std::int32_t> d4Rolls, float duration) override;
    Engine::Routine PlayAttributeRollAnimation(std::string_view title, std::int32_t finalRoll,
                                               std::int32_t attributeValue, bool success,
                                               float duration) override;
    void ShowDamagePopup(bool targetPlayer, std::int32_t amount, bool isHeal, bool isCritical,
                         std::string_view specialText) override;
    void PulseCombatant(bool targetPlayer, bool critical) override;
    void ShowTurnBanner(std::string_view message, bool playerTurn) override;
    void ShowBarrierBreak(std::int32_t layersBroken, std::int32_t remainingLayers, bool shattered) override;
    void ShowBossEntrance(std::string_view bossName, std::int32_t barrierLayers) override;
    void ShowRewardToast(std::string_view title, std::string_view subtitle) override;
    void ShowV20Performance(const Combat::RiftTurnPerformance& turn) override {
        overdrive_.ShowV20Performance(turn);
    }
    void ShowV20EnemyCelebration(std::int32_t kills, bool boss, std::int32_t runLevels,
                                 std::int32_t permanentLevels) override {
        overdrive_.ShowV20EnemyCelebration(kills, boss, runLevels, permanentLevels);
    }
    void ShowV20RankUp(std::string_view rankName, std::int32_t level, Engine::Color accent) override {
        overdrive_.ShowV20RankUp(rankName, level, accent);
    }
    void ShowV20PowerMilestone(std::int32_t power, bool bossFloor) override {
        overdrive_.ShowV20PowerMilestone(power, bossFloor);
    }
    void ShowV20AutoStop(std::string_view reason) override { overdrive_.ShowV20AutoStop(reason); }
    void ShowV20PotionUsed(std::int32_t healed) override { overdrive_.ShowV20PotionUsed(healed); }

    // ---- Shared by the screen's parts

    bool Bound() const { return bound_; }
    Engine::Element* Root() const { return root_.Get(); }
    Engine::Element* DocumentRoot() const override { return ActiveAndEnabled() ? root_.Get() : nullptr; }
    const RiftCombatElements& Elements() const { return elements_; }
    Combat::RiftCombatManager* Manager() const { return combatManager_.Get(); }
    const Settings& GetSettings() const { return settings_; }
    // The combat speed multiplier, 1 below 2 or without a manager.
    float VisualSpeed() const;
    Engine::WaitSeconds WaitForVisualSeconds(float seconds) const;
    // The real length of the current frame on the screen's clock.
    float VisualDeltaSeconds() const;
    // The main camera, found and kept when none was set; null when the scene has none.
    const Engine::Camera* WorldCamera();
    // Every visual jitter; never the combat's rolls.
    std::mt19937& VisualRandom() { return visualRandom_; }
    RiftDiceTray& DiceTray() { return diceTray_; }
    RiftCombatAnnouncements& Announcements() { return announcements_; }
    RiftCombatEffects& Effects() { return effects_; }
    RiftOverdrive& Overdrive() { return overdrive_; }
    RiftCombatSounds& Sounds() { return sounds_; }
    RiftAutoConfigDialog& AutoConfigDialog() { return autoConfigDialog_; }
    // Stops every running animation (effects, celebrations, banner, pulses, toast), undoes what they moved
    // and empties the dice tray.
    void StopVisualRoutines();
    Engine::Weak<RiftCombatUI> Handle() { return {this, Token()}; }

    // An action-bar button of a fixed look, without a parent, for buttons the tree lacks.
    static std::unique_ptr<Engine::Button> CreateFallbackActionButton(std::string name, std::string_view text,
                                                                      float width);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void ResolveReferences();
    void Bind();
    void Unbind();
    void EnsureAutomationButtons();
    void ConnectButtons();
    void InitializeRiftHeader();
    void RefreshRiftHeader(const Combat::RiftCombatManager* manager);
    void UpdatePhasePresentation(Combat::RiftCombatPhase phase);
    void RefreshButtons(const Combat::RiftCombatManager& manager);
    void OnNextFloorClicked();
    // Stands the fighters above their panels once the layout has placed those.
    void StageFighters();
    void ShowRoot(bool shown);
    bool RootShown() const;

    Settings settings_;
    Engine::Weak<Engine::Element> documentRoot_;
    std::shared_ptr<const Engine::StyleSheet> styleSheet_;
    Engine::Weak<Combat::RiftCombatManager> combatManager_;
    Engine::Weak<const Engine::Camera> worldCamera_;

    Engine::Weak<Engine::Element> root_;
    RiftCombatElements elements_;
    bool bound_ = false;
    std::vector<Engine::EventHandle> clickHandles_;
    std::mt19937 visualRandom_;
    RiftHealthBars healthBars_;
    RiftDiceTray diceTray_;
    RiftCombatAnnouncements announcements_;
    RiftCombatEffects effects_;
    RiftCombatSounds sounds_;
    RiftOverdrive overdrive_;
    RiftAutoConfigDialog autoConfigDialog_;
    RiftJumpDialog jumpDialog_;
    Engine::DelayedCall pendingBind_;

    Engine::Weak<Engine::Element> riftHeader_;
    Engine::Weak<Engine::Label> riftTitle_;
    Engine::Weak<Engine::Label> riftStatus_;
};

}  // namespace Velmo::UI
