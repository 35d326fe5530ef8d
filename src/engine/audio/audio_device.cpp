/*
 * Each factory packs its choice into a Request, and State uses it to open the context before
 * building the clip library and voice pool on top. A failed open is logged and construction
 * carries on, so the caller still gets a device with working clips and voices. After that the
 * public methods forward to the parts of State, and rendering goes straight to the context.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>

#include "engine/audio/al_context.h"
#include "engine/core/log.h"

namespace Velmo::Engine {
namespace {

enum class Output { System, Loopback, None };

struct Request {
    Output output = Output::None;
    std::string deviceName;
    int sampleRate = 0;
};

// The context and the pool are both given this number, so it is bounded once here: 0 or -5 becomes
// 1, and 1000 becomes 256.
int VoiceCount(const AudioOptions& options) { return std::clamp(options.voices, 1, 256); }

// Runs inside State's initialiser list and hands the same context back, so opening finishes before
// the clip library's constructor starts. Output::None matches neither branch, so nothing is opened
// and no warning is logged.
const AlContext& Open(AlContext& context, const Request& request, int voices) {
    std::string why;
    bool opened = true;
    if (request.output == Output::System) opened = context.OpenOutput(request.deviceName, voices, why);
    if (request.output == Output::Loopback) opened = context.OpenLoopback(request.sampleRate, voices, why);
    if (!opened) Log::Warning("[Audio] playing silently: " + why);
    return context;
}

}  // namespace

// Members are built in this order and torn down in reverse: the context opens before the pool makes its
// sources, and the sources go before the clips' buffers, both before the context closes.
struct AudioDevice::State {
    State(const Request& request, int voices)
        : clips(Open(context, request, voices)), pool(context, clips, voices) {}

    AlContext context;
    ClipLibrary clips;
    VoicePool pool;
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Moving passes on the pointer while State stays where it is on the heap, so the context reference
// held by clips and pool remains good. A moved-from device has no State and may only be assigned
// to or destroyed.
AudioDevice::AudioDevice(AudioDevice&&) noexcept = default;
AudioDevice& AudioDevice::operator=(AudioDevice&&) noexcept = default;
AudioDevice::~AudioDevice() = default;

AudioDevice AudioDevice::OpenDefault(const AudioOptions& options) { return OpenNamed("", options); }

AudioDevice AudioDevice::OpenNamed(const std::string& deviceName, const AudioOptions& options) {
    return AudioDevice(std::make_unique<State>(Request{Output::System, deviceName, 0}, VoiceCount(options)));
}

AudioDevice AudioDevice::OpenLoopback(int sampleRate, const AudioOptions& options) {
    return AudioDevice(
        std::make_unique<State>(Request{Output::Loopback, "", sampleRate}, VoiceCount(options)));
}

AudioDevice AudioDevice::Silent(const AudioOptions& options) {
    return AudioDevice(std::make_unique<State>(Request{}, VoiceCount(options)));
}

bool AudioDevice::Audible() const { return state_->context.Live(); }
bool AudioDevice::Loopback() const { return state_->context.Loopback(); }
int AudioDevice::SampleRate() const { return state_->context.SampleRate(); }

ClipLibrary& AudioDevice::Clips() { return state_->clips; }
const ClipLibrary& AudioDevice::Clips() const { return state_->clips; }
VoicePool& AudioDevice::Voices() { return state_->pool; }
const VoicePool& AudioDevice::Voices() const { return state_->pool; }

std::vector<float> AudioDevice::Render(std::size_t frames) {
    std::vector<float> mix(frames * RenderChannels);
    RenderInto(mix);
    return mix;
}

void AudioDevice::RenderInto(std::span<float> interleaved) { state_->context.Render(interleaved); }

}  // namespace Velmo::Engine
