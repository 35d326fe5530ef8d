#pragma once

// The one flat audio source a screen plays its effect one-shots on, added to the screen's object on first
// use, and the volume every effect sound plays at: its own scale, times the player's effects volume (0.85
// with no player), times the device's effects volume. A missing clip, a host on its way out or a volume
// that comes to nothing is silence. Pitch is held to 0.55..1.65; each one-shot keeps the pitch it was
// played at.

#include "engine/core/asset.h"
#include "engine/core/lifetime.h"

namespace Velmo::Engine {
class AudioSource;
class Component;
}  // namespace Velmo::Engine
namespace Velmo::Player {
class PlayerData;
}

namespace Velmo::Screens {

class EffectSounds {
public:
    explicit EffectSounds(Engine::Component& host) : host_(host) {}

    // The source, added to the host's object when there is none, kept flat and one-shot.
    Engine::AudioSource* EnsureSource();
    // None before the first sound.
    Engine::AudioSource* Source() const { return source_.Get(); }
    void Play(const Engine::AssetPath& clip, float pitch, float volumeScale,
              const Player::PlayerData* player);

private:
    Engine::Component& host_;
    Engine::Weak<Engine::AudioSource> source_;
};

}  // namespace Velmo::Screens
