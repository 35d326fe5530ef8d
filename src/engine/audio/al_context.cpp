/*
 * Owns one OpenAL device and its context, opened either on a real output or as a loopback device
 * that renders into memory. Both ways of opening go through CreateContext, and a failed one leaves
 * the object closed with the reason in `why`. Only the loopback way sets render_, which is how
 * Render tells the two apart.
 */
#include "engine/audio/al_context.h"

#include <algorithm>

namespace Velmo::Engine {

AlContext::~AlContext() { Close(); }

// Expects a closed object, since device_ is overwritten. An empty name asks OpenAL for its default
// device.
bool AlContext::OpenOutput(const std::string& deviceName, int voices, std::string& why) {
    device_ = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (device_ == nullptr) {
        why = deviceName.empty() ? "no default output device" : "the named output device is not there";
        return false;
    }
    // The list is read as pairs of name and value up to the closing 0. `voices` is requested once
    // for mono and once for stereo sources.
    const ALCint attributes[] = {ALC_MONO_SOURCES, voices, ALC_STEREO_SOURCES, voices, 0};
    // CreateContext has already closed the device when it fails, so nothing is left to release
    // here.
    if (!CreateContext(attributes, why)) return false;
    ALCint frequency = 0;
    // No rate was requested, so the one the device really runs at is read back.
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &frequency);
    sampleRate_ = frequency;
    return true;
}

bool AlContext::OpenLoopback(int sampleRate, int voices, std::string& why) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE) {
        why = "OpenAL has no loopback rendering";
        return false;
    }
    // These are extension functions, so they are looked up at run time, and all three must be
    // found before a device is opened.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (open == nullptr || supported == nullptr || render == nullptr) {
        why = "OpenAL has no loopback rendering";
        return false;
    }
    device_ = open(nullptr);
    if (device_ == nullptr) {
        why = "the loopback device cannot be opened";
        return false;
    }
    if (supported(device_, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) == ALC_FALSE) {
        why = "the loopback device cannot render at that rate";
        Close();
        return false;
    }
    // Rendering is for checking the mix, so it stays linear: no limiter, no head-related filtering.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MONO_SOURCES,
                                 voices,
                                 ALC_STEREO_SOURCES,
                                 voices,
                                 0};
    if (!CreateContext(attributes, why)) return false;
    // Set last, so Render produces silence until the context exists.
    render_ = render;
    sampleRate_ = sampleRate;
    return true;
}

bool AlContext::CreateContext(const ALCint* attributes, std::string& why) {
    context_ = alcCreateContext(device_, attributes);
    if (context_ == nullptr) {
        why = "OpenAL refused to create a context";
        Close();
        return false;
    }
    alcMakeContextCurrent(context_);
    // Every voice sits at the listener; nothing fades with distance.
    alDistanceModel(AL_NONE);
    return true;
}

// OpenAL calls act on the current context, so this one is made current before they are used. False
// means that nothing is open.
bool AlContext::Bind() const {
    if (context_ == nullptr) return false;
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    return true;
}

// Fills the whole span in every case: with silence when there is no loopback device, otherwise
// with stereo samples, two floats to a frame.
void AlContext::Render(std::span<float> interleaved) const {
    if (render_ == nullptr) {
        std::fill(interleaved.begin(), interleaved.end(), 0.0f);
        return;
    }
    // In slices, so a long render never overflows OpenAL's frame count.
    constexpr std::size_t SliceFrames = 4096;
    const std::size_t frames = interleaved.size() / 2;
    // With 10000 frames, for example, the slices are 4096, 4096 and 1808.
    for (std::size_t done = 0; done < frames; done += SliceFrames) {
        const std::size_t slice = std::min(SliceFrames, frames - done);
        render_(device_, interleaved.data() + done * 2, static_cast<ALCsizei>(slice));
    }
    // An odd length leaves one float that belongs to no full frame: 7 floats give 3 frames, and
    // the last float is set to zero.
    std::fill(interleaved.begin() + static_cast<std::ptrdiff_t>(frames * 2), interleaved.end(), 0.0f);
}

// The order matters: a context is released as current before it is destroyed, and destroyed before
// its device closes, because OpenAL refuses to close a device that still has contexts. Nulling
// both pointers lets a second call, such as the destructor's after a failed open, pass over them.
void AlContext::Close() {
    if (context_ != nullptr) {
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_ != nullptr) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
    render_ = nullptr;
    sampleRate_ = 0;
}

}  // namespace Velmo::Engine
