#pragma once

// The combat screen's one sound player: seventeen optional clips, played as one-shots through one audio
// source on the screen's object, each event at a pitch and a volume of its own. The player's effects
// volume and the app's effects volume scale every clip; a missing clip, a missing source or a volume that
// comes to nothing is silence. The pitch set by the last play stays on the source.

#include <cstdint>
#include <string_view>

#include "engine/core/asset.h"
#include "game/definitions/combat_sounds.h"
#include "game/screens/effect_sounds.h"

namespace Velmo::UI {

class RiftCombatUI;

class RiftCombatSounds {
public:
    explicit RiftCombatSounds(RiftCombatUI& ui);

    void SetClips(RPG::CombatSounds clips) { clips_ = std::move(clips); }
    const RPG::CombatSounds& Clips() const { return clips_; }

    // Adds the source to the screen's object when there is none, and keeps it flat and one-shot.
    Engine::AudioSource* EnsureV20AudioPlayer();
    void PlayV20Clip(const Engine::AssetPath& clip, float pitch, float volumeScale);

    // ---- The dice, popups and banners' hooks
    void PlayV20DiceRollStart();
    void PlayV20DiceResult(bool hasTwenty, bool hasOne);
    void PlayV20DamageFeedbackSound(bool targetPlayer, std::int32_t amount, bool isHeal, bool isCritical,
                                    std::string_view specialText);
    void PlayV20BarrierSound(bool shattered);
    void PlayV20BossWarning();

private:
    RPG::CombatSounds clips_;
    Screens::EffectSounds sounds_;
};

}  // namespace Velmo::UI
