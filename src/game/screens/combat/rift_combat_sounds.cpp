/*
 * Turns combat events into one clip each, with a fixed pitch and volume, and sends them all
 * through PlayV20Clip.
 */
#include "game/screens/combat/rift_combat_sounds.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/player/player_data.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

RiftCombatSounds::RiftCombatSounds(RiftCombatUI& ui) : sounds_(ui) {}

Engine::AudioSource* RiftCombatSounds::EnsureV20AudioPlayer() { return sounds_.EnsureSource(); }

// The player's data is fetched at each play, so a changed effects volume counts from the next clip
// on.
void RiftCombatSounds::PlayV20Clip(const Engine::AssetPath& clip, float pitch, float volumeScale) {
    sounds_.Play(clip, pitch, volumeScale, Player::PlayerData::Instance());
}

void RiftCombatSounds::PlayV20DiceRollStart() { PlayV20Clip(clips_.diceRoll, 1.0f, 0.52f); }

// A twenty outranks a one: a roll of 20 and 1 together plays only the twenty's clip.
void RiftCombatSounds::PlayV20DiceResult(bool hasTwenty, bool hasOne) {
    if (hasTwenty) {
        PlayV20Clip(clips_.naturalTwenty, 1.08f, 0.95f);
    } else if (hasOne) {
        PlayV20Clip(clips_.naturalOne, 0.78f, 0.72f);
    } else {
        PlayV20Clip(clips_.diceResult, 1.0f, 0.42f);
    }
}

void RiftCombatSounds::PlayV20DamageFeedbackSound(bool /*targetPlayer*/, std::int32_t amount, bool isHeal,
                                                  bool isCritical, std::string_view specialText) {
    // Healing is settled first, so a heal plays its clip even with an amount of 0.
    if (isHeal) {
        PlayV20Clip(clips_.potion, 1.08f, 0.55f);
        return;
    }
    // A popup of nothing (a miss, a barrier's notice) makes no hit sound, whatever its text says.
    if (amount <= 0) return;
    // A hit of 99 without special text sounds normal; 100, a critical or any text that isn't blank
    // makes it the heavy one.
    if (isCritical || amount >= 100 || !Engine::IsBlank(specialText)) {
        PlayV20Clip(clips_.criticalHit, 0.96f, 0.9f);
    } else {
        PlayV20Clip(clips_.normalHit, 1.02f, 0.52f);
    }
}

void RiftCombatSounds::PlayV20BarrierSound(bool shattered) {
    if (shattered) {
        PlayV20Clip(clips_.barrierShatter, 0.94f, 1.0f);
    } else {
        PlayV20Clip(clips_.barrierCrack, 1.08f, 0.72f);
    }
}

void RiftCombatSounds::PlayV20BossWarning() { PlayV20Clip(clips_.bossWarning, 0.86f, 1.0f); }

}  // namespace Velmo::UI
