#pragma once

// What the combat screen announces without the fight waiting for it: damage and heal numbers rising over
// the fighters, the turn banner, the reward toast, barrier breaks, a boss's entrance and the flashes of
// the two side panels. A banner, a toast or a side's pulse replaces the one before it; popups overlap
// freely and each removes itself at the end of its rise.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/vector.h"
#include "engine/scene/routine.h"
#include "engine/ui/element.h"

namespace Velmo::UI {

class RiftCombatUI;

class RiftCombatAnnouncements {
public:
    explicit RiftCombatAnnouncements(RiftCombatUI& ui) : ui_(ui) {}

    void ShowDamagePopup(bool targetPlayer, std::int32_t amount, bool isHeal, bool isCritical,
                         std::string_view specialText);
    void ShowTurnBanner(std::string_view message, bool playerTurn);
    void ShowRewardToast(std::string_view title, std::string_view subtitle);
    void ShowBarrierBreak(std::int32_t layersBroken, std::int32_t remainingLayers, bool shattered);
    void ShowBossEntrance(std::string_view bossName, std::int32_t barrierLayers);
    void PulseCombatant(bool targetPlayer, bool critical);
    // Stops the banner, the toast and both pulses; a stopped pulse takes its classes off the panel.
    void Stop();

    // Where a popup over the fighter starts, in panel units: its damage point seen through the camera, or
    // a fixed point of its side when that point is off screen or there is nothing to project with.
    Engine::Vector2 GetPopupPosition(bool targetPlayer);
    static std::string DamageText(std::int32_t amount, bool isHeal, std::string_view specialText);

private:
    // The point moved left until a popup `halfWidth` either side of it rises beside the damage-per-turn
    // panel.
    static Engine::Vector2 ClearOfOverdrivePanel(Engine::Element& root, Engine::Vector2 at, float halfWidth);
    Engine::Routine AnimateDamagePopup(Engine::Weak<Engine::Element> popup, float startTop);
    Engine::Routine AnimateTurnBanner(std::string message, bool playerTurn);
    Engine::Routine AnimateRewardToast(std::string title, std::string subtitle);
    Engine::Routine PulseRoutine(Engine::Weak<Engine::Element> target, bool critical);
    static void ClearPulse(Engine::Element* panel);

    RiftCombatUI& ui_;
    Engine::RoutineHandle turnBannerRoutine_;
    Engine::RoutineHandle playerPulseRoutine_;
    Engine::RoutineHandle enemyPulseRoutine_;
    Engine::RoutineHandle rewardToastRoutine_;
};

}  // namespace Velmo::UI
