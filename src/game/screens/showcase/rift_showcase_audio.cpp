/*
 * Keeps two looping music sources, a voice source and a one-shot source as child objects and mixes
 * them by volume. SetTheme only records the target and swaps the roles of the music sources;
 * Update does the fading frame by frame. PlayVoice moves the duck deadline forward, and Update
 * reads it when it sets the incoming music. StopAllPresentationAudio clears the shared fade state,
 * so the next SetTheme starts from silence.
 */
#include "game/screens/showcase/rift_showcase_audio.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "game/save/velmo_audio_preferences.h"
#include "game/screens/showcase/rift_builtin_resources.h"

namespace Velmo::RiftAAA {

namespace {

constexpr float kDuckedMusic = 0.3f;
// Seconds the duck outlasts a line: a 2 s clip holds the music down for 2.15 s.
constexpr float kVoiceTail = 0.15f;
constexpr float kLongestDuck = 8.0f;

void Silence(Engine::AudioSource& source) {
    source.Stop();
    source.clip.clear();
    source.volume = 0.0f;
}

}  // namespace

Engine::AudioSource* RiftShowcaseAudio::MakeSource(const char* name, bool looping, float volume) {
    Engine::GameObject& child = GetScene().CreateObject(name, &Object());
    auto* source = child.AddComponent<Engine::AudioSource>();
    if (source == nullptr) return nullptr;
    source->loop = looping;
    source->volume = volume;
    source->spatialBlend = 0.0f;
    return source;
}

void RiftShowcaseAudio::Awake() {
    if (auto* a = MakeSource("Rift V3 Music A", true, 0.0f)) musicA_ = Engine::MakeWeak(*a);
    if (auto* b = MakeSource("Rift V3 Music B", true, 0.0f)) musicB_ = Engine::MakeWeak(*b);
    if (auto* v = MakeSource("Rift V3 Voice", false, 1.0f)) voice_ = Engine::MakeWeak(*v);
    if (auto* s = MakeSource("Rift V3 Stinger", false, 1.0f)) fx_ = Engine::MakeWeak(*s);
}

double RiftShowcaseAudio::Now() const { return Time().RealtimeSinceStart(); }

void RiftShowcaseAudio::SetTheme(const Engine::AssetPath& clip, float volume, float fadeSeconds) {
    targetVolume_ = Engine::Clamp01(volume);
    // The service asks for its theme every frame, so a repeated clip must return before the fade
    // is reset, or the fade would never advance. The volume above is taken over even then.
    if (clip == requestedClip_) return;
    requestedClip_ = clip;
    fadeElapsed_ = 0.0f;
    // The floor also keeps Update from dividing by zero.
    fadeDuration_ = std::max(0.1f, fadeSeconds);

    Engine::AudioSource* in = incoming_.Get();
    // With only two sources, a third clip arriving in mid-fade cuts off the one still fading out,
    // so that its source is free again.
    if (Engine::AudioSource* out = outgoing_.Get(); out != nullptr && out != in) {
        out->Stop();
        out->volume = 0.0f;
    }
    outgoing_ = incoming_;
    startOutgoingVolume_ = in != nullptr ? in->volume : 0.0f;
    incoming_ = {};
    // With no incoming source, Update only fades the old music out.
    if (clip.Empty()) return;

    // Takes whichever source is not fading out now; A when nothing was incoming.
    Engine::AudioSource* next = in == musicA_.Get() ? musicB_.Get() : musicA_.Get();
    if (next == nullptr) return;
    next->Stop();
    next->clip = clip.Text();
    next->volume = 0.0f;
    next->Play();
    incoming_ = Engine::MakeWeak(*next);
    startIncomingVolume_ = 0.0f;
}

void RiftShowcaseAudio::Update() {
    if (!musicA_ || !musicB_) return;
    const auto dt = static_cast<float>(Time().DeltaSeconds());
    fadeElapsed_ = std::min(fadeDuration_, fadeElapsed_ + dt);
    const float t = Engine::Clamp01(fadeElapsed_ / fadeDuration_);
    // Smooth step: a quarter of the way through the fade gives about 0.16, halfway gives 0.5.
    const float s = Engine::Clamp01(3.0f * t * t - 2.0f * t * t * t);
    const float music = Save::VelmoAudioPreferences::Music();

    if (Engine::AudioSource* in = incoming_.Get()) {
        const float duck = Now() < duckUntil_ ? kDuckedMusic : 1.0f;
        // With preference 0.5, a ducked factor of 0.3, target 0.8 and s at 0.5, the source plays
        // at 0.06.
        in->volume = music * duck * (startIncomingVolume_ + s * (targetVolume_ - startIncomingVolume_));
    }
    if (Engine::AudioSource* out = outgoing_.Get()) {
        // The outgoing source's volume was taken as it sounded, music preference and duck included, so
        // the fade starts from exactly there rather than applying the preference a second time.
        out->volume = startOutgoingVolume_ * (1.0f - s);
        if (t >= 1.0f) {
            out->Stop();
            out->clip.clear();
            outgoing_ = {};
        }
    }
}

void RiftShowcaseAudio::PlayVoice(const Engine::AssetPath& clip, float volume) {
    Engine::AudioSource* source = voice_.Get();
    // An empty clip returns before Stop, so the line already playing goes on.
    if (clip.Empty() || source == nullptr) return;
    source->Stop();
    source->clip = clip.Text();
    source->volume = Engine::Clamp01(volume) * Save::VelmoAudioPreferences::Effects();
    source->Play();
    RiftBuiltInResources* resources = RiftBuiltInResources::Current();
    // A clip of unknown length counts as 0 s and ducks only for the tail.
    const float length = resources != nullptr ? resources->ClipSeconds(clip.Text()) : 0.0f;
    HoldDuckUntil(Now() + Engine::Clamp(length + kVoiceTail, 0.0f, kLongestDuck));
}

// A hold can only be lengthened here; a short one never ends a longer one early.
void RiftShowcaseAudio::HoldDuckUntil(double instant) { duckUntil_ = std::max(duckUntil_, instant); }

void RiftShowcaseAudio::PlayStinger(const Engine::AssetPath& clip, float volume) {
    Engine::AudioSource* source = fx_.Get();
    if (clip.Empty() || source == nullptr) return;
    source->PlayOneShot(clip.Text(), Engine::Clamp01(volume) * Save::VelmoAudioPreferences::Effects());
}

void RiftShowcaseAudio::StopAllPresentationAudio() {
    for (Engine::AudioSource* music : {musicA_.Get(), musicB_.Get()}) {
        if (music != nullptr) Silence(*music);
    }
    if (Engine::AudioSource* v = voice_.Get()) {
        v->Stop();
        v->clip.clear();
    }
    // The stinger's volume stays as it is, because nothing sets it again after Awake.
    if (Engine::AudioSource* s = fx_.Get()) s->Stop();
    incoming_ = {};
    outgoing_ = {};
    // Left in place, this would make SetTheme take the same theme for one already playing and
    // return.
    requestedClip_ = {};
    duckUntil_ = 0.0;
    targetVolume_ = 0.0f;
    fadeElapsed_ = 0.0f;
    startIncomingVolume_ = 0.0f;
    startOutgoingVolume_ = 0.0f;
}

}  // namespace Velmo::RiftAAA
