#pragma once

// Uncompressed sound as the mixer takes it: signed 16-bit samples, interleaved, mono or stereo.
//
// Files decode to this, and sounds made in code are written as floats and converted here, so every clip
// reaches the device in one shape.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Velmo::Engine {

struct PcmSamples {
    std::vector<std::int16_t> interleaved;
    int channels = 1;
    int sampleRate = 44100;

    std::size_t Frames() const {
        return channels > 0 ? interleaved.size() / static_cast<std::size_t>(channels) : 0;
    }

    // Floats in -1..1 (beyond is clipped, NaN is silence), rounded to the nearest 16-bit step.
    static PcmSamples FromFloat(std::span<const float> interleaved, int channels, int sampleRate);
};

}  // namespace Velmo::Engine
