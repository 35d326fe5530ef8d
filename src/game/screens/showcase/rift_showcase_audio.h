#pragma once

// The showcase's own sound: two music sources cross-faded with a smooth step, a voice source whose lines
// duck the music to 30 % while they last, and a stinger source for one-shots. It follows the music and
// effects preferences and nothing else; the run's rift music and the hero presentation's theme play on
// beside it, uncoordinated.

#include <string>

#include "engine/core/asset.h"
#include "engine/core/lifetime.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/component.h"

namespace Velmo::RiftAAA {

class RiftShowcaseAudio final : public Engine::Component {
public:
    // Asks for a music clip (empty: silence) at a volume; the same clip again only changes the volume.
    void SetTheme(const Engine::AssetPath& clip, float volume, float fadeSeconds);
    // Cuts off the line playing and ducks the music until the new one ends (at most 8 s from now).
    void PlayVoice(const Engine::AssetPath& clip, float volume);
    void PlayStinger(const Engine::AssetPath& clip, float volume);
    void StopAllPresentationAudio();

    // The real-time instant until which the music is ducked; the service may push it later.
    double DuckUntil() const { return duckUntil_; }
    void HoldDuckUntil(double instant);

    Engine::AudioSource* MusicA() const { return musicA_.Get(); }
    Engine::AudioSource* MusicB() const { return musicB_.Get(); }
    Engine::AudioSource* VoiceSource() const { return voice_.Get(); }
    Engine::AudioSource* StingerSource() const { return fx_.Get(); }
    Engine::AudioSource* Incoming() const { return incoming_.Get(); }
    Engine::AudioSource* Outgoing() const { return outgoing_.Get(); }
    float TargetVolume() const { return targetVolume_; }
    float FadeDuration() const { return fadeDuration_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { StopAllPresentationAudio(); }

private:
    Engine::AudioSource* MakeSource(const char* name, bool looping, float volume);
    double Now() const;

    Engine::Weak<Engine::AudioSource> musicA_;
    Engine::Weak<Engine::AudioSource> musicB_;
    Engine::Weak<Engine::AudioSource> voice_;
    Engine::Weak<Engine::AudioSource> fx_;
    Engine::Weak<Engine::AudioSource> incoming_;
    Engine::Weak<Engine::AudioSource> outgoing_;
    Engine::AssetPath requestedClip_;
    float targetVolume_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.8f;
    float startIncomingVolume_ = 0.0f;
    float startOutgoingVolume_ = 0.0f;
    double duckUntil_ = 0.0;
};

}  // namespace Velmo::RiftAAA
