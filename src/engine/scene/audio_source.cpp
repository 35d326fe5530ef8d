/*
 * Keeps the bounded queue of one-shot sounds between the calls that ask for them and the audio
 * layer that takes them.
 */
#include "engine/scene/audio_source.h"

namespace Velmo::Engine {

void AudioSource::PlayOneShot(std::string oneShotClip, float volumeScale) {
    // The 33rd waiting request pushes out the first.
    if (oneShots_.size() >= kMaxQueuedOneShots) oneShots_.pop_front();
    oneShots_.push_back({std::move(oneShotClip), volumeScale, pitch});
}

std::vector<AudioSource::OneShot> AudioSource::TakeOneShots() {
    std::vector<OneShot> taken(std::make_move_iterator(oneShots_.begin()),
                               std::make_move_iterator(oneShots_.end()));
    oneShots_.clear();
    return taken;
}

}  // namespace Velmo::Engine
