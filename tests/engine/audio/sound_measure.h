#pragma once

// Measures rendered sound: tones to play, and the loudness and frequency of what came out.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/audio/pcm_samples.h"

namespace Velmo::Testing {

inline constexpr int TestRate = 44100;
// OpenAL ramps a new voice's gain in over its first few samples; measurements start after that.
inline constexpr std::size_t Settle = 512;

// A sine of `hertz` at `amplitude`, `seconds` long; in stereo, `rightAmplitude` sets the right channel.
Engine::PcmSamples Sine(double hertz, double seconds, float amplitude = 0.5f, int channels = 1,
                        float rightAmplitude = 0.5f);

// One channel of interleaved stereo, from frame `from` on.
std::vector<float> Channel(std::span<const float> stereo, int channel, std::size_t from = 0);

float Rms(std::span<const float> samples);
float Peak(std::span<const float> samples);
// The frequency of a steady tone, from the sign changes it makes.
double ToneHertz(std::span<const float> samples, int sampleRate);

}  // namespace Velmo::Testing
