// The overdrive layer's answers to the run's notices: what each turn, kill, milestone, rank-up, stop and
// potion is worth in banners, fireworks, flashes, shakes, bursts and sounds.

#include <algorithm>
#include <string>

#include "engine/core/text.h"
#include "game/screens/combat/rift_combat_ui.h"
#include "game/screens/combat/rift_overdrive.h"

namespace Velmo::UI {

using Engine::Color;

// One turn can earn two answers here: a damage record is handled first and then at most one
// milestone. The critical milestone returns early, so a turn that reaches both a critical and a
// combo milestone shows only the critical one. A turn with neither still refreshes the juice.
void RiftOverdrive::ShowV20Performance(const Combat::RiftTurnPerformance& turn) {
    if (!settings_.v20OverdriveEnabled) return;
    RiftCombatEffects& effects = ui_.Effects();
    RiftCombatSounds& sounds = ui_.Sounds();
    const float I = V20Intensity();
    RefreshV20Juice(ui_.Manager());

    // The record flag alone is not enough: a turn that dealt no damage gets no record banner even
    // when it is flagged as one.
    if (turn.damagePerTurn >= 1 && turn.newRecord) {
        const Color gold{1.0f, 0.8f, 0.28f, 1.0f};
        StartV20Celebration("NOVO RECORDE", std::to_string(turn.damagePerTurn) + " DPT",
                            "MELHOR DANO POR TURNO", Color{1.0f, 0.8f, 0.26f, 1.0f}, 0.78f, true);
        effects.StartV19Flash(Color{1.0f, 0.78f, 0.24f, 1.0f}, 0.3f, I * 0.32f, true);
        effects.StartV19CameraShake(0.24f, I * 0.12f);
        effects.StartV19Burst(gold, Particles(26.0f), std::nullopt, 0.7f);
        sounds.PlayV20Clip(sounds.Clips().record, 1.0f, 1.0f);
        StartV20Fireworks(3, gold);
    }

    const std::int32_t c = turn.criticalMilestone;
    if (c >= 1) {
        // A chain of 12 falls in the middle tier: the title is "CRITICAL COMBO x12", `big` is
        // true, the burst asks for Particles(24) and the pitch is 0.95 + 0.144 = 1.094.
        const std::string title = c >= 20   ? "CRITICAL MASSACRE x" + std::to_string(c)
                                  : c >= 10 ? "CRITICAL COMBO x" + std::to_string(c)
                                            : "CRITICAL CHAIN x" + std::to_string(c);
        const bool big = c > 9;
        StartV20Celebration("CRITICAL", title, "20 NATURAL EM CADEIA", Color{1.0f, 0.3f, 0.24f, 1.0f},
                            big ? 0.82f : 0.56f, big);
        effects.StartV19Flash(Color{1.0f, 0.18f, 0.12f, 1.0f}, 0.24f, I * 0.24f, big);
        effects.StartV19CameraShake(0.2f, I * (big ? 0.15f : 0.08f));
        effects.StartV19Burst(Color{1.0f, 0.34f, 0.2f, 1.0f}, Particles(static_cast<float>(c) + 12.0f),
                              std::nullopt, 0.62f);
        // The pitch climbs with the chain and meets its 1.35 ceiling at 34, where the sum would be
        // 1.358.
        sounds.PlayV20Clip(sounds.Clips().comboMilestone,
                           std::clamp(0.95f + 0.012f * static_cast<float>(c), 0.95f, 1.35f), 0.92f);
        // Leaving here keeps the combo banner and its sound, which uses the same clip, from
        // following the critical ones in the same turn.
        return;
    }

    const std::int32_t m = turn.comboMilestone;
    if (m < 1) return;
    // The two highest titles carry their number in the text, while the lower ones append m itself.
    const std::string title = m >= 100  ? std::string("TRANSCENDENT COMBO x100")
                              : m >= 50 ? std::string("ABSOLUTE CARNAGE x50")
                              : m >= 30 ? "OVERDRIVE x" + std::to_string(m)
                                        : "COMBO x" + std::to_string(m);
    // From 50 up, the banner, colour and fireworks change together. A milestone of 30 gets the
    // "OVERDRIVE" heading, a burst of Particles(25), a shake and pitch 1.04, but still the violet
    // colour and no fireworks.
    const bool huge = m >= 50;
    const Color colour = huge ? Color{1.0f, 0.68f, 0.2f, 1.0f} : Color{0.7f, 0.4f, 1.0f, 1.0f};
    StartV20Celebration(m >= 30 ? "OVERDRIVE" : "COMBO", title,
                        huge ? "A FENDA NÃO CONSEGUE ACOMPANHAR" : "MANTENHA O RITMO", colour,
                        huge ? 0.85f : 0.52f, huge);
    effects.StartV19Burst(colour, Particles(10.0f + 0.5f * static_cast<float>(m)), std::nullopt, 0.7f);
    if (m >= 20) effects.StartV19CameraShake(0.18f, I * 0.08f);
    if (huge) StartV20Fireworks(4, colour);
    // The pitch reaches its 1.32 ceiling exactly at a milestone of 100, since 0.92 + 0.4 = 1.32.
    sounds.PlayV20Clip(sounds.Clips().comboMilestone,
                       std::clamp(0.92f + 0.004f * static_cast<float>(m), 0.92f, 1.32f), 0.75f);
}

// A kill is answered by one banner at most, in the order boss, kill milestone, permanent level.
// The boss branch returns before the ordinary death sound and the milestone test, and reports the
// levels gained in its own banner instead.
void RiftOverdrive::ShowV20EnemyCelebration(std::int32_t kills, bool boss, std::int32_t runLevelsGained,
                                            std::int32_t permanentLevelsGained) {
    if (!settings_.v20OverdriveEnabled) return;
    RiftCombatSounds& sounds = ui_.Sounds();
    const float I = V20Intensity();
    if (boss) {
        const Color gold{1.0f, 0.72f, 0.18f, 1.0f};
        StartV20Celebration("PARABÉNS • BOSS ANIQUILADO", "PRESENÇA ELIMINADA",
                            "+" + std::to_string(runLevelsGained) + " RUN LV  •  +" +
                                std::to_string(permanentLevelsGained) + " LEVEL",
                            Color{1.0f, 0.68f, 0.2f, 1.0f}, 1.05f, true);
        ui_.Effects().StartV19Flash(Color{1.0f, 0.5f, 0.12f, 1.0f}, 0.42f, I * 0.42f, true);
        ui_.Effects().StartV19CameraShake(0.42f, I * 0.19f);
        ui_.Effects().StartV19Burst(gold, Particles(48.0f), std::nullopt, 0.95f);
        sounds.PlayV20Clip(sounds.Clips().bossDeath, 1.0f, 1.0f);
        StartV20Fireworks(7, gold);
        return;
    }
    // The remainder makes the pitch climb over seven kills and then drop back: 13 kills give 0.96
    // + 6 * 0.015 = 1.05, and 14 kills start again at 0.96.
    sounds.PlayV20Clip(sounds.Clips().enemyDeath,
                       std::clamp(0.96f + 0.015f * static_cast<float>(kills % 7), 0.95f, 1.08f), 0.5f);
    // When a milestone kill also grants a permanent level, only the kill count is announced.
    if (IsV20KillMilestone(kills)) {
        const Color blue{0.48f, 0.82f, 1.0f, 1.0f};
        StartV20Celebration("ABATES", std::to_string(kills) + " KILLS", "A INCURSÃO ACELERA", blue, 0.6f,
                            kills >= 100);
        StartV20Fireworks(kills >= 100 ? 5 : 2, blue);
    } else if (permanentLevelsGained >= 1) {
        // The banner computes ten HP per level, so three levels read "+30 HP PERMANENTE". This is
        // text only; no health is granted here.
        StartV20Celebration("PARABÉNS • LEVEL UP", "+" + std::to_string(permanentLevelsGained) + " LEVEL",
                            "+" + std::to_string(10 * permanentLevelsGained) + " HP PERMANENTE",
                            Color{0.34f, 0.9f, 0.56f, 1.0f}, 0.5f, false);
    }
}

// The banner always shows when the layer is on, but fireworks depend on power alone: none below
// 100 even on a boss floor, 3 from 100 and 6 from 500. No sound is requested here.
void RiftOverdrive::ShowV20PowerMilestone(std::int32_t power, bool bossFloor) {
    if (!settings_.v20OverdriveEnabled) return;
    const Color colour = bossFloor ? Color{1.0f, 0.3f, 0.22f, 1.0f} : Color{0.68f, 0.42f, 1.0f, 1.0f};
    StartV20Celebration(bossFloor ? "⚠ BOSS FLOOR ⚠" : "MARCO DA FENDA", "POWER " + std::to_string(power),
                        bossFloor ? "PRESENÇA ANÔMALA À FRENTE" : "A PROFUNDIDADE RESPONDE", colour,
                        bossFloor ? 0.72f : 0.48f, bossFloor);
    if (power >= 100) StartV20Fireworks(power >= 500 ? 6 : 3, colour);
}

// The accent colours the banner, flash, burst and fireworks alike, so the caller's colour decides
// the whole look. A blank rank name falls back to a fixed title, so the banner is never left
// without one.
void RiftOverdrive::ShowV20RankUp(std::string_view rankName, std::int32_t level, Color accent) {
    if (!settings_.v20OverdriveEnabled) return;
    const float I = V20Intensity();
    StartV20Celebration("PARABÉNS • NOVA PATENTE", Engine::IsBlank(rankName) ? "ASCENSÃO" : rankName,
                        "LEVEL " + std::to_string(level) + "  •  PATENTE ALCANÇADA", accent, 1.1f, true);
    ui_.Effects().StartV19Flash(accent, 0.46f, I * 0.46f, true);
    ui_.Effects().StartV19CameraShake(0.36f, I * 0.16f);
    ui_.Effects().StartV19Burst(accent, Particles(55.0f), std::nullopt, 1.05f);
    ui_.Sounds().PlayV20Clip(ui_.Sounds().Clips().rankUp, 1.0f, 1.0f);
    StartV20Fireworks(8, accent);
}

void RiftOverdrive::ShowV20AutoStop(std::string_view reason) {
    if (!settings_.v20OverdriveEnabled) return;
    StartV20Celebration("AUTO BATTLE", "PAUSADA",
                        Engine::IsBlank(reason) ? "REGRA DE SEGURANÇA" : Engine::ToUpperInvariant(reason),
                        Color{1.0f, 0.58f, 0.22f, 1.0f}, 0.5f, false);
    ui_.Sounds().PlayV20Clip(ui_.Sounds().Clips().autoStop, 0.92f, 0.8f);
}

// The sound comes before the settings check, so a potion is heard even with the overdrive layer
// off; only the burst depends on that setting. The healed amount changes nothing.
void RiftOverdrive::ShowV20PotionUsed(std::int32_t /*healed*/) {
    ui_.Sounds().PlayV20Clip(ui_.Sounds().Clips().potion, 1.05f, 0.72f);
    if (!settings_.v20OverdriveEnabled) return;
    ui_.Effects().StartV19Burst(Color{0.3f, 0.92f, 0.54f, 1.0f}, Particles(12.0f), true, 0.48f);
}

}  // namespace Velmo::UI
