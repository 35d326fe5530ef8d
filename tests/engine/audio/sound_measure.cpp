/*
 * Makes test tones and measures rendered audio. Sine builds clips to play; Channel takes one side
 * out of a stereo render, and Rms, Peak and ToneHertz reduce it to a number to compare.
 */
#include "sound_measure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmo::Testing {

Engine::PcmSamples Sine(double hertz, double seconds, float amplitude, int channels, float rightAmplitude) {
    // Rounds to whole frames, so 0.02 s gives 882 and not one fewer through floating-point error.
    const auto frames = static_cast<std::size_t>(std::llround(seconds * TestRate));
    std::vector<float> samples;
    samples.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value =
            static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(i) / TestRate));
        samples.push_back(amplitude * value);
        if (channels == 2) samples.push_back(rightAmplitude * value);
    }
    return Engine::PcmSamples::FromFloat(samples, channels, TestRate);
}

std::vector<float> Channel(std::span<const float> stereo, int channel, std::size_t from) {
    std::vector<float> out;
    // Frame `from` starts at index 2 * from; a start past the end gives an empty result.
    for (std::size_t i = from * 2 + static_cast<std::size_t>(channel); i < stereo.size(); i += 2)
        out.push_back(stereo[i]);
    return out;
}

float Rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

double ToneHertz(std::span<const float> samples, int sampleRate) {
    // Time between the first and last upward crossing, over the whole periods between them; interpolating
    // each crossing keeps this exact to a fraction of a hertz on short buffers.
    double first = -1.0;
    double last = -1.0;
    // Starts at -1 so that the first crossing brings it to 0: it counts the gaps between
    // crossings, not the crossings.
    int periods = -1;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            // Finds the zero between two samples on a straight line: -0.2 then 0.6 cross 0.25 of
            // the way along.
            const double at = static_cast<double>(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
            if (first < 0.0) first = at;
            last = at;
            ++periods;
        }
    }
    // Fewer than two crossings hold no whole period, so silence gives 0.
    if (periods < 1) return 0.0;
    return periods * sampleRate / (last - first);
}

}  // namespace Velmo::Testing
