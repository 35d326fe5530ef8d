#pragma once

// The overdrive layer of the combat screen: the damage-per-turn panel in the top right corner, the
// centred celebration banner that pops in, holds and fades, and firework sequences made of the effects
// layer's bursts and flashes. The run calls its notices after each player turn, each kill, on power
// milestones, rank-ups, automatic-battle stops and potions; nothing waits for them.
//
// Unlike the effects layer it runs on real time, whatever the combat speed, and its strength follows the
// player's effect preset (V20Intensity).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/scene/routine.h"
#include "engine/ui/element.h"
#include "engine/ui/text_element.h"
#include "game/rift/rift_combat_screen.h"

namespace Velmo::Combat {
class RiftCombatManager;
}

namespace Velmo::UI {

class RiftCombatUI;

class RiftOverdrive {
public:
    struct Settings {
        bool v20OverdriveEnabled = true;
        bool v20FireworksEnabled = true;
        float v20ExtraIntensity = 1.15f;
    };

    explicit RiftOverdrive(RiftCombatUI& ui) : ui_(ui) {}

    Settings& MutableSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }
    // The player's preset factor times the extra intensity, within 0.25..2.5.
    float V20Intensity() const;

    // The sound source, the panel, the banner and the settings dialog, then a panel refresh.
    void InitializeV20Juice();
    void BuildV20Hud();
    void BuildV20CelebrationLayer();
    void RefreshV20Juice(const Combat::RiftCombatManager* manager);
    // Stops the celebration and the fireworks, hides the banner and the settings dialog.
    void StopV20Juice();
    // Hides the settings dialog and the banner; what runs goes on.
    void ResetV20Overlays();

    // ---- The run's notices
    void ShowV20Performance(const Combat::RiftTurnPerformance& turn);
    void ShowV20EnemyCelebration(std::int32_t kills, bool boss, std::int32_t runLevelsGained,
                                 std::int32_t permanentLevelsGained);
    void ShowV20PowerMilestone(std::int32_t power, bool bossFloor);
    void ShowV20RankUp(std::string_view rankName, std::int32_t level, Engine::Color accent);
    void ShowV20AutoStop(std::string_view reason);
    void ShowV20PotionUsed(std::int32_t healed);

    // ---- Building blocks
    void StartV20Celebration(std::string_view kicker, std::string_view title, std::string_view subtitle,
                             Engine::Color colour, float duration, bool heavy);
    void StartV20Fireworks(std::int32_t bursts, Engine::Color colour);
    static bool IsV20KillMilestone(std::int32_t kills);
    // V20Intensity times a base count, to the nearest integer (ties to even).
    std::int32_t Particles(float base) const;

    bool CelebrationRunning() const { return celebrationRoutine_.Running(); }
    bool FireworksRunning() const { return fireworksRoutine_.Running(); }

    // ---- Element helpers, shared with the settings dialog
    static std::unique_ptr<Engine::Label> V20Label(std::string text, float size, Engine::Color colour,
                                                   bool bold);
    static void SetV20Border(Engine::Element& element, Engine::Color colour, float width);
    static void SetV20Round(Engine::Element& element, float radius);

private:
    void CacheV20HudReferences();
    Engine::Routine CelebrationRoutine(std::string kicker, std::string title, std::string subtitle,
                                       Engine::Color colour, float duration, bool heavy);
    Engine::Routine FireworksRoutine(std::int32_t count, Engine::Color colour);

    RiftCombatUI& ui_;
    Settings settings_;
    Engine::Weak<Engine::Element> hudLayer_, dptPanel_;
    Engine::Weak<Engine::Label> dptLabel_, bestDptLabel_, averageDptLabel_, comboHudLabel_, criticalHudLabel_,
        rankHudLabel_;
    Engine::Weak<Engine::Element> celebrationLayer_;
    Engine::Weak<Engine::Label> celebrationKicker_, celebrationTitle_, celebrationSubtitle_;
    Engine::RoutineHandle celebrationRoutine_, fireworksRoutine_;
};

}  // namespace Velmo::UI
