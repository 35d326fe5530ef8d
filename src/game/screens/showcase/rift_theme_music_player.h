#pragma once

// The hero presentation's looping theme: two sources, the new clip rising while the old one falls, each at
// a bounded rate, so a request in the middle of a fade carries on from where the volumes are. It follows
// the music preference; nothing coordinates it with the run's music or the showcase's.

#include "engine/core/asset.h"
#include "engine/core/lifetime.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/component.h"

namespace Velmo::RiftPresentation {

class RiftThemeMusicPlayer final : public Engine::Component {
public:
    float masterMusicVolume = 1.0f;  // 0..1
    float crossfadeSeconds = 0.65f;  // at least 0.05

    // Asks for a theme (empty: silence) at the profile's volume; the clip already asked for only changes
    // the volume.
    void TransitionTo(const Engine::AssetPath& clip, float profileVolume);

    Engine::AudioSource* SourceA() const { return sourceA_.Get(); }
    Engine::AudioSource* SourceB() const { return sourceB_.Get(); }
    Engine::AudioSource* Playing() const { return playing_.Get(); }
    Engine::AudioSource* Outgoing() const { return outgoing_.Get(); }
    float TargetVolume() const { return targetVolume_; }
    float Elapsed() const { return elapsed_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Weak<Engine::AudioSource> sourceA_;
    Engine::Weak<Engine::AudioSource> sourceB_;
    Engine::Weak<Engine::AudioSource> playing_;
    Engine::Weak<Engine::AudioSource> outgoing_;
    Engine::AssetPath desiredClip_;
    float targetVolume_ = 0.0f;
    float transitionDuration_ = 0.65f;
    float elapsed_ = 0.0f;
};

}  // namespace Velmo::RiftPresentation
