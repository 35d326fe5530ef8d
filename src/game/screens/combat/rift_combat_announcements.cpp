/*
 * Plays a fight's short-lived notices: rising numbers, the turn banner, the reward toast and the
 * pulse of a fighter's panel. Barrier breaks and boss entrances are put together from these. Each
 * animation is a coroutine run by the screen on its visual time, and it looks its element up again
 * after a wait because the element may have gone meanwhile. Banner, toast and pulses keep a
 * routine handle, so a new one replaces the old and Stop can end it; popups keep none, overlap
 * freely and remove themselves.
 */
#include "game/screens/combat/rift_combat_announcements.h"

#include <algorithm>
#include <limits>

#include "engine/core/text.h"
#include "engine/graphics/world_projection.h"
#include "engine/scene/awaitables.h"
#include "engine/ui/text_element.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

using Engine::Color;
using Engine::Element;
using Engine::Label;

namespace {

constexpr float kBannerSeconds = 0.85f;
// A popup's top starts this far above its point and rises this much more.
constexpr float kPopupLift = 38.0f;
// Together with the lift, a popup's top ends 38 + 72 = 110 above its point.
constexpr float kPopupRise = 72.0f;
constexpr float kPopupHalfWidth = 70.0f;
// Room below a popup's top for its text.
constexpr float kPopupTextHeight = 34.0f;
constexpr float kToastSeconds = 1.65f;

// Fades in over the first part of t (0..1), holds, and fades out after `outFrom`.
float FadeInHoldOut(float t, float inUntil, float outFrom) {
    // With inUntil 0.18 and outFrom 0.68, t = 0.09 gives 0.5, anything from 0.18 to 0.68 gives 1,
    // and t = 0.84 gives 1 - 0.16 / 0.32 = 0.5. The last part is scaled by 1 - outFrom so that it
    // reaches 0 exactly at t = 1.
    float opacity = 1.0f;
    if (t < inUntil) {
        opacity = t / inUntil;
    } else if (t > outFrom) {
        opacity = 1.0f - (t - outFrom) / (1.0f - outFrom);
    }
    return std::clamp(opacity, 0.0f, 1.0f);
}

}  // namespace

// A heal of 25 reads "+25" and drops any special text. Damage of 12 reads "-12", or "X  -12" with
// the special text "X". For an amount of 0 or less the special text stands alone, and without one
// the result is "0", so no double minus can appear.
std::string RiftCombatAnnouncements::DamageText(std::int32_t amount, bool isHeal,
                                                std::string_view specialText) {
    if (isHeal) return "+" + std::to_string(amount);
    if (Engine::IsBlank(specialText)) return amount <= 0 ? "0" : "-" + std::to_string(amount);
    if (amount <= 0) return std::string(specialText);
    return std::string(specialText) + "  -" + std::to_string(amount);
}

void RiftCombatAnnouncements::ShowDamagePopup(bool targetPlayer, std::int32_t amount, bool isHeal,
                                              bool isCritical, std::string_view specialText) {
    Element* layer = ui_.Elements().damageLayer.Get();
    // Leaving here also skips the effects and the sound at the end, so a hit without a popup has
    // no feedback from this method.
    if (!ui_.Bound() || layer == nullptr || ui_.Root() == nullptr) return;

    // Healing is tested before critical here and for the class, so a critical heal looks like a
    // heal; its larger font size still applies.
    const Color colour = isHeal       ? Color{0.30f, 0.92f, 0.55f, 1.0f}
                         : isCritical ? Color{1.0f, 0.77f, 0.24f, 1.0f}
                                      : Color{1.0f, 0.90f, 0.86f, 1.0f};
    const char* kind = isHeal ? "damage-heal" : isCritical ? "damage-critical" : "damage-normal";
    const std::string text = DamageText(amount, isHeal, specialText);
    const float size = isCritical ? 24.0f : 20.0f;
    // A barrier's text runs well past the popup's box: the whole of it keeps clear of the panel.
    const float textWidth =
        Engine::MeasurerFor(*layer)
            .Measure(text, Engine::FontSpec{"Vollkorn", size, 700}, std::numeric_limits<float>::quiet_NaN())
            .width;
    // GetPopupPosition has already cleared the panel for the standard half width of 70, but not on
    // its fallback returns. This second pass covers those and wider texts: one 200 wide needs 100
    // on each side.
    const Engine::Vector2 at = ClearOfOverdrivePanel(*ui_.Root(), GetPopupPosition(targetPlayer),
                                                     std::max(kPopupHalfWidth, 0.5f * textWidth));
    const float startTop = at.y - kPopupLift;
    auto& popup = layer->Add(std::make_unique<Label>(text))
                      .Picking(Engine::PickingMode::Ignore)
                      .Class("damage-popup")
                      .Class(kind)
                      .Absolute()
                      .Width(2.0f * kPopupHalfWidth)
                      .AlignText(Engine::TextAlign::Center)
                      .Bold()
                      .FontSize(size)
                      .TextColor(colour)
                      .Left(at.x - kPopupHalfWidth)
                      .Top(startTop)
                      .Opacity(1.0f);
    // The handle is not kept, so a new popup does not cut off an earlier one and Stop leaves
    // running popups to finish.
    ui_.StartRoutine(AnimateDamagePopup(RiftCombatElements::RefTo<Element>(popup), startTop));
    ui_.Effects().TriggerV19DamageJuice(targetPlayer, amount, isHeal, isCritical, specialText);
    ui_.Sounds().PlayV20DamageFeedbackSound(targetPlayer, amount, isHeal, isCritical, specialText);
}

Engine::Vector2 RiftCombatAnnouncements::GetPopupPosition(bool targetPlayer) {
    Element* root = ui_.Root();
    const Engine::Rect box = root != nullptr ? root->LayoutBox() : Engine::Rect{};
    // At least 1 in each direction, as a root without a size yet would otherwise lead to a
    // division by zero below.
    const float w = std::max(1.0f, box.width);
    const float h = std::max(1.0f, box.height);
    // Used when the fighter's place cannot be projected: the player's side at 27% of the width and
    // the enemy's at 73%, both at 42% of the height.
    const Engine::Vector2 fallback{(targetPlayer ? 0.27f : 0.73f) * w, 0.42f * h};

    const Combat::RiftCombatManager* manager = ui_.Manager();
    const Engine::Camera* camera = ui_.WorldCamera();
    if (manager == nullptr || camera == nullptr) return fallback;
    Engine::Vector3 world =
        targetPlayer ? manager->PlayerDamageWorldPosition() : manager->EnemyDamageWorldPosition();
    world.y += ui_.GetSettings().damagePopupWorldOffset;
    const auto projection = Engine::WorldProjection::For(*camera, Engine::Vector2{w, h});
    if (!projection) return fallback;
    // The camera sees only what lies beyond its own depth; a point in its plane or nearer has no place.
    const float depth = world.z - projection->Eye().z;
    const Engine::Vector2 screen = projection->WorldToScreen(world);
    // Position as a share of the screen, with a margin of 20% past each edge. On a width of 1000,
    // x = -150 gives -0.15 and is kept, while -250 gives -0.25 and falls back.
    const float vx = screen.x / w;
    const float vy = 1.0f - screen.y / h;
    // Written as a negated comparison so that a NaN depth is refused as well.
    if (!(depth > 0.0f) || vx < -0.2f || vx > 1.2f || vy < -0.2f || vy > 1.2f) return fallback;
    // A fighter's picture may reach up to the HUD, with empty sky at its top; its popups rise within the
    // fight all the same, never over the HUD's figures.
    Engine::Vector2 at = screen;
    if (const Element* area = root->Q("rift-combat-area")) {
        // The popup's top ends 110 above its point, so the point must lie at least that far below
        // the area's top. With the area starting at 100 the floor is 210, and the popup comes to
        // rest at exactly 100.
        const float floor = area->WorldBound().y - root->WorldBound().y + kPopupLift + kPopupRise;
        at.y = std::max(screen.y, floor);
    }
    return ClearOfOverdrivePanel(*root, at, kPopupHalfWidth);
}

// Returns the point unchanged unless the popup's whole path would overlap the panel. Then it moves
// the point left, keeping its height.
Engine::Vector2 RiftCombatAnnouncements::ClearOfOverdrivePanel(Element& root, Engine::Vector2 at,
                                                               float halfWidth) {
    // The damage-per-turn panel hangs in the enemy's corner: a number rising beside it stays readable,
    // one rising through it would be lost among the panel's own figures.
    const Element* hud = root.Q("v20-overdrive-hud");
    if (hud == nullptr || !hud->DisplayedInHierarchy()) return at;
    const Engine::Rect origin = root.WorldBound();
    Engine::Rect panel = hud->WorldBound();
    // Popups are placed relative to the root, so the panel's world position is brought into the
    // same space before comparing.
    panel.x -= origin.x;
    panel.y -= origin.y;
    // The band covers the whole rise, not just the start: for y = 300 it runs from 190, the
    // highest top, to 296, the bottom of the text at its first position.
    const float top = at.y - kPopupLift - kPopupRise;
    const float bottom = at.y - kPopupLift + kPopupTextHeight;
    const bool level = top < panel.Bottom() && panel.y < bottom;
    const bool across = at.x + halfWidth > panel.x && panel.Right() > at.x - halfWidth;
    // Puts the popup's right edge on the panel's left edge: a panel at x = 800 and a half width of
    // 70 give 730. Touching edges do not count as overlap, so a second pass with the same width
    // changes nothing.
    if (level && across) at.x = panel.x - halfWidth;
    return at;
}

Engine::Routine RiftCombatAnnouncements::AnimateDamagePopup(Engine::Weak<Element> popup, float startTop) {
    // The minimum keeps the division below valid when the setting is zero or negative.
    const float duration = std::max(0.15f, ui_.GetSettings().damagePopupDuration);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        Element* label = popup.Get();
        // The label may have been destroyed or taken out of the tree during the wait; then there
        // is nothing left to move or remove.
        if (label == nullptr || label->Parent() == nullptr) co_return;
        const float a = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float rest = 1.0f - a;
        // Fast at first, then slowing: halfway through, 1 - 0.5³ = 0.875 of the rise is done,
        // which is 63 of 72. The text stays opaque until 55% of the time and fades over the rest.
        label->Top(startTop - kPopupRise * (1.0f - rest * rest * rest));
        label->Opacity(a <= 0.55f ? 1.0f : 1.0f - (a - 0.55f) / 0.45f);
        co_await Engine::WaitFrames(1);
        elapsed += ui_.VisualDeltaSeconds();
    }
    if (Element* label = popup.Get(); label != nullptr && label->Parent() != nullptr)
        label->RemoveFromHierarchy();
}

void RiftCombatAnnouncements::ShowTurnBanner(std::string_view message, bool playerTurn) {
    if (!ui_.Bound() || !ui_.Elements().turnBannerLabel) return;
    // Two banner routines would fight over the same label's opacity, so the running one ends
    // first. The message is copied into a string because the coroutine outlives the caller's view.
    ui_.StopRoutine(turnBannerRoutine_);
    turnBannerRoutine_ = ui_.StartRoutine(AnimateTurnBanner(std::string(message), playerTurn));
    ui_.Effects().TriggerV19TurnBannerJuice(playerTurn);
}

Engine::Routine RiftCombatAnnouncements::AnimateTurnBanner(std::string message, bool playerTurn) {
    if (Label* banner = ui_.Elements().turnBannerLabel.Get()) {
        // Both classes are removed first, since an earlier banner may have been for the other
        // side.
        banner->RemoveClass("turn-player");
        banner->RemoveClass("turn-enemy");
        banner->AddClass(playerTurn ? "turn-player" : "turn-enemy");
        banner->TextColor(playerTurn ? Color{0.36f, 0.86f, 0.52f, 1.0f} : Color{0.95f, 0.28f, 0.30f, 1.0f});
        banner->Text(message).Show();
    }
    // The banner says whose turn it is while it plays; the phase label, which says the same, makes way
    // and keeps its place.
    if (Label* phase = ui_.Elements().phaseLabel.Get()) phase->Visible(false);
    float elapsed = 0.0f;
    while (elapsed < kBannerSeconds) {
        if (Label* banner = ui_.Elements().turnBannerLabel.Get()) {
            // The first pass runs before any wait and sets opacity 0, so the banner does not flash
            // up at the strength its last showing left behind.
            banner->Opacity(FadeInHoldOut(elapsed / kBannerSeconds, 0.18f, 0.68f));
        }
        co_await Engine::WaitFrames(1);
        elapsed += ui_.VisualDeltaSeconds();
    }
    if (Label* banner = ui_.Elements().turnBannerLabel.Get()) banner->Hide();
    if (Label* phase = ui_.Elements().phaseLabel.Get()) phase->Visible(true);
    // Drops the finished routine's handle, so the next banner does not try to stop a routine that
    // has already ended.
    turnBannerRoutine_ = {};
}

void RiftCombatAnnouncements::ShowRewardToast(std::string_view title, std::string_view subtitle) {
    if (!ui_.Bound() || !ui_.Elements().rewardToast) return;
    ui_.StopRoutine(rewardToastRoutine_);
    rewardToastRoutine_ = ui_.StartRoutine(AnimateRewardToast(std::string(title), std::string(subtitle)));
}

Engine::Routine RiftCombatAnnouncements::AnimateRewardToast(std::string title, std::string subtitle) {
    const RiftCombatElements& elements = ui_.Elements();
    if (Label* label = elements.rewardToastTitle.Get()) label->SetText(title);
    if (Label* label = elements.rewardToastSubtitle.Get()) label->SetText(subtitle);
    // Shown fully transparent, so the new texts fade in instead of appearing at once.
    if (Element* toast = elements.rewardToast.Get()) toast->Show().Opacity(0.0f);
    float elapsed = 0.0f;
    while (elapsed < kToastSeconds) {
        if (Element* toast = ui_.Elements().rewardToast.Get()) {
            toast->Opacity(FadeInHoldOut(elapsed / kToastSeconds, 0.12f, 0.72f));
        }
        co_await Engine::WaitFrames(1);
        elapsed += ui_.VisualDeltaSeconds();
    }
    if (Element* toast = ui_.Elements().rewardToast.Get()) toast->Hide();
    rewardToastRoutine_ = {};
}

void RiftCombatAnnouncements::ShowBarrierBreak(std::int32_t layersBroken, std::int32_t remainingLayers,
                                               bool shattered) {
    // Nothing was broken, so there is no popup, pulse or sound. Otherwise 2 broken and 3 left read
    // "BARREIRA -2  •  RESTAM 3".
    if (layersBroken <= 0) return;
    const std::string text = shattered ? "BARREIRA ROMPIDA"
                                       : "BARREIRA -" + std::to_string(layersBroken) + "  •  RESTAM " +
                                             std::to_string(std::max(0, remainingLayers));
    // Amount 0 and critical: the text stands alone and no hit sound plays.
    ShowDamagePopup(false, 0, false, true, text);
    PulseCombatant(false, true);
    if (shattered && ui_.Elements().rewardToast) {
        ShowRewardToast("BARREIRA DESTRUÍDA", "A entidade está exposta a execuções por D20.");
    }
    ui_.Effects().TriggerV19BarrierBreakJuice(layersBroken, remainingLayers, shattered);
    ui_.Sounds().PlayV20BarrierSound(shattered);
}

void RiftCombatAnnouncements::ShowBossEntrance(std::string_view bossName, std::int32_t barrierLayers) {
    // "Hydra" with 3 layers becomes "HYDRA  •  BARREIRA ×3"; without layers the suffix is left
    // out. The effects further down get the name as it was passed in.
    const std::string name = Engine::IsBlank(bossName) ? "BOSS DA FENDA" : Engine::ToUpperInvariant(bossName);
    const std::string suffix = barrierLayers > 0 ? "  •  BARREIRA ×" + std::to_string(barrierLayers) : "";
    ShowRewardToast("⚠ PRESENÇA ANÔMALA ⚠", name + suffix);
    PulseCombatant(false, true);
    ui_.Effects().TriggerV19BossEntranceJuice(bossName, barrierLayers);
    ui_.Sounds().PlayV20BossWarning();
}

void RiftCombatAnnouncements::PulseCombatant(bool targetPlayer, bool critical) {
    const auto& panelRef = targetPlayer ? ui_.Elements().playerPanel : ui_.Elements().enemyPanel;
    Element* panel = panelRef.Get();
    if (panel == nullptr) return;
    // Each side has its own handle, taken by reference so that the new routine is stored back into
    // the right member. Player and enemy can therefore pulse at the same time.
    Engine::RoutineHandle& handle = targetPlayer ? playerPulseRoutine_ : enemyPulseRoutine_;
    ui_.StopRoutine(handle);
    // A routine stopped midway may have left its class on the panel, and the new pulse would then
    // begin from a panel that is already lit.
    ClearPulse(panel);
    handle = ui_.StartRoutine(PulseRoutine(panelRef, critical));
}

// Two flashes: a long one, a gap of 0.07 seconds and a short one of 0.08. A critical pulse lasts
// 0.18 + 0.07 + 0.08 = 0.33 seconds in all, an ordinary one 0.26.
Engine::Routine RiftCombatAnnouncements::PulseRoutine(Engine::Weak<Element> target, bool critical) {
    const char* className = critical ? "critical-pulse" : "damage-pulse";
    if (Element* panel = target.Get()) panel->AddClass(className);
    co_await ui_.WaitForVisualSeconds(critical ? 0.18f : 0.11f);
    if (Element* panel = target.Get()) panel->RemoveClass(className);
    co_await ui_.WaitForVisualSeconds(0.07f);
    if (Element* panel = target.Get()) panel->AddClass(className);
    co_await ui_.WaitForVisualSeconds(0.08f);
    if (Element* panel = target.Get()) panel->RemoveClass(className);
}

// Removes both classes, as the interrupted pulse may have been of the other kind.
void RiftCombatAnnouncements::ClearPulse(Element* panel) {
    if (panel == nullptr) return;
    panel->RemoveClass("critical-pulse");
    panel->RemoveClass("damage-pulse");
}

void RiftCombatAnnouncements::Stop() {
    for (Engine::RoutineHandle* handle :
         {&turnBannerRoutine_, &playerPulseRoutine_, &enemyPulseRoutine_, &rewardToastRoutine_}) {
        // The pulse routines do not reset their handles when they finish, so a handle here may
        // belong to one that is already over.
        if (handle->Running()) ui_.StopRoutine(*handle);
        *handle = {};
    }
    // Stopped routines never reach their own last steps, so these are done for them: the pulse
    // classes come off, the toast is hidden and the phase label returns. Without the last one,
    // stopping during a banner would leave the phase label invisible.
    ClearPulse(ui_.Elements().playerPanel.Get());
    ClearPulse(ui_.Elements().enemyPanel.Get());
    if (Element* toast = ui_.Elements().rewardToast.Get()) toast->Hide();
    if (Label* phase = ui_.Elements().phaseLabel.Get()) phase->Visible(true);
}

}  // namespace Velmo::UI
