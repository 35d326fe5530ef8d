#pragma once

// A sound an object makes: the clip and how to play it, plus requests the audio layer takes once a
// frame. This component plays nothing itself; without an audio layer the requests simply wait.

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace Velmo::Engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clipPath) : clip(std::move(clipPath)) {}

    // A one-shot sounds at the pitch its source had when it was asked for, so sounds asked for in one
    // frame at different pitches keep theirs.
    struct OneShot {
        std::string clip;
        float volumeScale = 1.0f;
        float pitch = 1.0f;
    };
    // Without a layer draining them, the oldest one-shots give way beyond this many.
    static constexpr std::size_t kMaxQueuedOneShots = 32;

    std::string clip;  // asset path
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;  // 0: flat, 1: placed in the world

    // Ask for the main clip to start or stop; the later request wins. A stop silences the source's
    // one-shots too, those still waiting for the audio layer included; one asked for after it plays.
    void Play() {
        playRequested_ = true;
        stopRequested_ = false;
    }
    void Stop() {
        stopRequested_ = true;
        playRequested_ = false;
        oneShots_.clear();
    }
    void PlayOneShot(std::string oneShotClip, float volumeScale = 1.0f);

    // For the audio layer: each returns the pending request and clears it.
    bool TakePlayRequest() { return std::exchange(playRequested_, false); }
    bool TakeStopRequest() { return std::exchange(stopRequested_, false); }
    std::vector<OneShot> TakeOneShots();
    // The audio layer reports whether the main clip is sounding.
    void SetPlaying(bool playing) { playing_ = playing; }
    bool IsPlaying() const { return playing_; }

private:
    bool playRequested_ = false;
    bool stopRequested_ = false;
    bool playing_ = false;
    std::deque<OneShot> oneShots_;
};

}  // namespace Velmo::Engine
