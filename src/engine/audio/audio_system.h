#pragma once

// Plays a scene's AudioSource components: once a frame it takes their requests and keeps their voices
// in step with their settings.
//
// Per frame, for every active and enabled source: a stop request stops its main clip and its one-shots;
// a play request (re)starts the main clip; changed volume, pitch, looping or blend reach the playing
// voice; a changed clip path stops it; queued one-shots start, each at the source's volume times its
// own scale. Every source learns whether its main clip is sounding. A source that is disabled,
// deactivated or destroyed falls silent. The scene's pause (the app in the background) pauses every
// voice until it resumes.
//
// One system serves one scene at a time: sources not found in the scene being updated are stopped. The
// device must outlive the system and stay in place (not be moved from) while the system holds it.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/lifetime.h"

namespace Velmo::Engine {

class AudioSource;
class Scene;

class AudioSystem {
public:
    explicit AudioSystem(AudioDevice& device);
    // Stops every voice it started.
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Once a frame, after the scene's frame.
    void Update(const Scene& scene);
    // Sources it currently follows.
    std::size_t TrackedCount() const { return tracked_.size(); }
    // The folder relative clip paths start at; empty: the working directory.
    void SetAssetRoot(std::string folder) { assetRoot_ = std::move(folder); }

private:
    struct Tracked {
        LifetimeToken token;
        std::string clip;
        VoiceSettings settings;
        VoiceHandle main;
        std::vector<VoiceHandle> oneShots;
        std::uint64_t seen = 0;
    };

    void Follow(AudioSource& source, Tracked& tracked);
    void StartMain(AudioSource& source, Tracked& tracked);
    void PlayOneShots(AudioSource& source, Tracked& tracked);
    void Silence(Tracked& tracked);
    ClipHandle ClipFor(const std::string& path);

    AudioDevice& device_;
    std::unordered_map<AudioSource*, Tracked> tracked_;
    std::uint64_t frame_ = 0;
    std::string assetRoot_;
    bool scenePaused_ = false;
};

}  // namespace Velmo::Engine
