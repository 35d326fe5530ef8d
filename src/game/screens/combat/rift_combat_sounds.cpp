#include "game/screens/combat/rift_combat_sounds.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/player/player_data.h"
#include "game/save/velmo_audio_preferences.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

Engine::AudioSource* RiftCombatSounds::EnsureV20AudioPlayer() {
    if (!source_) {
        if (ui_.Destroying()) return nullptr;
        Engine::AudioSource* added = ui_.Object().AddComponent<Engine::AudioSource>();
        if (added != nullptr) source_ = Engine::Weak<Engine::AudioSource>(added, added->Token());
    }
    Engine::AudioSource* source = source_.Get();
    if (source == nullptr) return nullptr;
    source->spatialBlend = 0.0f;
    source->loop = false;
    return source;
}

void RiftCombatSounds::PlayV20Clip(const Engine::AssetPath& clip, float pitch, float volumeScale) {
    if (clip.Empty()) return;
    Engine::AudioSource* source = EnsureV20AudioPlayer();
    if (source == nullptr) return;
    const Player::PlayerData* player = Player::PlayerData::Instance();
    const float base = player != nullptr ? player->V20SfxVolume() : 0.85f;
    const float volume = Engine::Clamp01(volumeScale) * base;
    if (volume <= 0.001f) return;
    source->pitch = std::clamp(pitch, 0.55f, 1.65f);
    source->PlayOneShot(clip.Text(), volume * Save::VelmoAudioPreferences::Effects());
}

void RiftCombatSounds::PlayV20DiceRollStart() { PlayV20Clip(clips_.diceRoll, 1.0f, 0.52f); }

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
    if (isHeal) {
        PlayV20Clip(clips_.potion, 1.08f, 0.55f);
        return;
    }
    // A popup of nothing (a miss, a barrier's notice) makes no hit sound, whatever its text says.
    if (amount <= 0) return;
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
