#pragma once

// Where sound goes: the system's output, a loopback that renders the mix on request, or nowhere.
//
// The game never waits for or fails on sound. With no output (no card, no sound server, a device name
// that is not there) the device is silent: clips still load and report broken files, voices are simply
// not heard, and Render gives zeros. The loopback form mixes only when asked, so a test or a driver on a
// virtual clock renders as many frames as its clock advanced, faster than real time.
//
// An AudioDevice owns its clips and voices; use it from one thread.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/clip_library.h"
#include "engine/audio/voice_pool.h"

namespace Velmo::Engine {

struct AudioOptions {
    // Sounds heard at once.
    int voices = 32;
};

class AudioDevice {
public:
    static constexpr int RenderChannels = 2;

    // The system's default output, or silence.
    static AudioDevice OpenDefault(const AudioOptions& options = {});
    // A named output (as OpenAL lists them), or silence.
    static AudioDevice OpenNamed(const std::string& deviceName, const AudioOptions& options = {});
    // Renders interleaved stereo floats at `sampleRate` on request, or is silent if that cannot be had.
    static AudioDevice OpenLoopback(int sampleRate, const AudioOptions& options = {});
    static AudioDevice Silent(const AudioOptions& options = {});

    AudioDevice(AudioDevice&&) noexcept;
    AudioDevice& operator=(AudioDevice&&) noexcept;
    ~AudioDevice();

    // False when silent.
    bool Audible() const;
    bool Loopback() const;
    // Of the output; 0 when silent.
    int SampleRate() const;

    ClipLibrary& Clips();
    const ClipLibrary& Clips() const;
    VoicePool& Voices();
    const VoicePool& Voices() const;

    // The next `frames` of the mix, interleaved left and right. Zeros unless this is a loopback device.
    std::vector<float> Render(std::size_t frames);
    // The same into a caller's buffer, whose size is a whole number of frames.
    void RenderInto(std::span<float> interleaved);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace Velmo::Engine
