#include "engine/audio/pcm_samples.h"

#include "engine/core/numbers.h"

namespace Velmo::Engine {

PcmSamples PcmSamples::FromFloat(std::span<const float> interleaved, int channels, int sampleRate) {
    PcmSamples pcm;
    pcm.channels = channels;
    pcm.sampleRate = sampleRate;
    pcm.interleaved.reserve(interleaved.size());
    for (const float sample : interleaved) {
        // NaN compares false both ways, so it lands on 0 through RoundToInt.
        const float clipped = sample > 1.0f ? 1.0f : (sample < -1.0f ? -1.0f : sample);
        pcm.interleaved.push_back(static_cast<std::int16_t>(RoundToInt(clipped * 32767.0f)));
    }
    return pcm;
}

}  // namespace Velmo::Engine
