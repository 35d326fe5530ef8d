#pragma once

// The OpenAL device and context one AudioDevice owns, or neither when there is no sound.
//
// OpenAL keeps one current context per process, and tests hold more than one device at a time, so every
// call into AL goes through Bind(), which switches only when another context is current. Use from one
// thread. Only the audio library's sources include this header: it brings in the AL headers.

#include <span>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Velmo::Engine {

class AlContext {
public:
    // No device: every call becomes a no-op.
    AlContext() = default;
    ~AlContext();
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;

    // An empty name opens the system's default output. Failure leaves the context silent and says why.
    bool OpenOutput(const std::string& deviceName, int voices, std::string& why);
    bool OpenLoopback(int sampleRate, int voices, std::string& why);

    bool Live() const { return context_ != nullptr; }
    bool Loopback() const { return render_ != nullptr; }
    int SampleRate() const { return sampleRate_; }

    // Makes this context current; false when there is none.
    bool Bind() const;
    // Loopback only: mixes the next frames into interleaved stereo floats.
    void Render(std::span<float> interleaved) const;

private:
    bool CreateContext(const ALCint* attributes, std::string& why);
    void Close();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    int sampleRate_ = 0;
};

}  // namespace Velmo::Engine
