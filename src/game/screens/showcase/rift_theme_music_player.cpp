/*
 * Crossfades two looping sources that swap roles with each new clip. TransitionTo cuts whatever is
 * still fading out, turns the playing source into the outgoing one and starts the clip at zero
 * volume on the other. Update then moves both volumes frame by frame and lets go of the outgoing
 * source once it is quiet. Both do nothing until Awake has made the sources.
 */
#include "game/screens/showcase/rift_theme_music_player.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "game/save/velmo_audio_preferences.h"

namespace Velmo::RiftPresentation {

namespace {

// Stops at the target: from 0.9 towards 1.0 with a step of 0.3 gives 1.0, not 1.2.
float MoveTowards(float current, float target, float maxStep) {
    if (current < target) return std::min(target, current + maxStep);
    return std::max(target, current - maxStep);
}

constexpr float kSilent = 0.001f;

}  // namespace

void RiftThemeMusicPlayer::Awake() {
    for (auto [name, slot] : {std::pair{"Rift Theme A", &sourceA_}, std::pair{"Rift Theme B", &sourceB_}}) {
        Engine::GameObject& child = GetScene().CreateObject(name, &Object());
        if (auto* source = child.AddComponent<Engine::AudioSource>()) {
            source->loop = true;
            source->spatialBlend = 0.0f;
            source->volume = 0.0f;
            *slot = Engine::MakeWeak(*source);
        }
    }
    transitionDuration_ = crossfadeSeconds;
}

void RiftThemeMusicPlayer::TransitionTo(const Engine::AssetPath& clip, float profileVolume) {
    if (!sourceA_ || !sourceB_) return;
    const float volume = Engine::Clamp01(profileVolume);
    // A repeated clip must not restart, so the fade keeps its elapsed time and Update heads for
    // the new volume.
    if (clip == desiredClip_) {
        targetVolume_ = volume;
        return;
    }
    desiredClip_ = clip;
    targetVolume_ = volume;
    transitionDuration_ = crossfadeSeconds;
    elapsed_ = 0.0f;

    Engine::AudioSource* current = playing_.Get();
    // Frees a source for a request made in mid-fade: with A falling and B rising, A is cut here, B
    // becomes the outgoing one and the new clip starts on A.
    if (Engine::AudioSource* out = outgoing_.Get(); out != nullptr && out != current) {
        out->Stop();
        out->volume = 0.0f;
    }
    outgoing_ = playing_;
    playing_ = {};
    if (clip.Empty()) return;
    Engine::AudioSource* next = current == sourceA_.Get() ? sourceB_.Get() : sourceA_.Get();
    next->clip = clip.Text();
    next->volume = 0.0f;
    next->Play();
    playing_ = Engine::MakeWeak(*next);
}

void RiftThemeMusicPlayer::Update() {
    if (!sourceA_ || !sourceB_) return;
    const auto dt = static_cast<float>(Time().DeltaSeconds());
    const float span = std::max(0.05f, transitionDuration_);
    elapsed_ = std::min(transitionDuration_, elapsed_ + dt);
    const float t = Engine::Clamp01(elapsed_ / span);
    const float goal = targetVolume_ * masterMusicVolume * Save::VelmoAudioPreferences::Music();

    Engine::AudioSource* in = playing_.Get();
    if (in != nullptr) in->volume = MoveTowards(in->volume, t * goal, dt * 3.0f / span);
    if (Engine::AudioSource* out = outgoing_.Get()) {
        out->volume = MoveTowards(out->volume, 0.0f, dt * 2.0f / span);
        if (out->volume <= kSilent) {
            out->Stop();
            outgoing_ = {};
        }
    }
    // Past the fade the source keeps following the goal, so a later change of preference or target is heard.
    if (in != nullptr && t >= 1.0f) in->volume = MoveTowards(in->volume, goal, 2.0f * dt);
}

void RiftThemeMusicPlayer::OnDisable() {
    for (Engine::AudioSource* source : {sourceA_.Get(), sourceB_.Get()}) {
        if (source != nullptr) source->Stop();
    }
    playing_ = {};
    outgoing_ = {};
    // Forgetting the clip lets the same theme, asked for again after a disable, start anew instead
    // of passing as a volume change.
    desiredClip_ = {};
    elapsed_ = 0.0f;
}

}  // namespace Velmo::RiftPresentation
