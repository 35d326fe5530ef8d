/*
 * Play turns a clip request into a one-shot on a weakly held source that EnsureSource creates when
 * needed, giving up silently at each condition that would leave nothing to hear.
 */
#include "game/screens/effect_sounds.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/weak_handle.h"
#include "game/player/player_data.h"
#include "game/save/velmo_audio_preferences.h"

namespace Velmo::Screens {

namespace {

constexpr float kVolumeWithoutPlayer = 0.85f;
constexpr float kSilent = 0.001f;

}  // namespace

Engine::AudioSource* EffectSounds::EnsureSource() {
    if (!source_) {
        // A host being destroyed gets no new component.
        if (host_.Destroying()) return nullptr;
        Engine::AudioSource* added = host_.Object().AddComponent<Engine::AudioSource>();
        source_ = Engine::MakeWeak(added);
    }
    Engine::AudioSource* source = source_.Get();
    if (source == nullptr) return nullptr;
    // Set again on each call, so a change made elsewhere to the source does not last into the next
    // sound.
    source->spatialBlend = 0.0f;
    source->loop = false;
    return source;
}

void EffectSounds::Play(const Engine::AssetPath& clip, float pitch, float volumeScale,
                        const Player::PlayerData* player) {
    if (clip.Empty()) return;
    Engine::AudioSource* source = EnsureSource();
    if (source == nullptr) return;
    const float effects = player != nullptr ? player->V20SfxVolume() : kVolumeWithoutPlayer;
    // The scale is clamped before the player's volume applies: 1.4 counts as 1, and with no player
    // the result is 0.85. The device volume comes only after the silence test.
    const float volume = Engine::Clamp01(Engine::Clamp01(volumeScale) * effects);
    if (volume <= kSilent) return;
    source->pitch = std::clamp(pitch, 0.55f, 1.65f);
    source->PlayOneShot(clip.Text(), volume * Save::VelmoAudioPreferences::Effects());
}

}  // namespace Velmo::Screens
