/*
 * Shares a fixed set of OpenAL sources among the sounds being played. Play picks a slot, stops
 * what it held, attaches the clip's buffer and returns a handle of slot index and generation;
 * later calls go through Find, which rejects a handle whose slot has been stopped or reused. A
 * sound that ends by itself leaves its slot marked used, so Sounding asks OpenAL for the real
 * state. The private helpers that touch a source expect the context to be bound by their caller.
 */
#include "engine/audio/voice_pool.h"

#include "engine/audio/al_context.h"
#include "engine/audio/clip_library.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace Velmo::Engine {
namespace {

// OpenAL Soft resamples up to this rate and refuses 0; beyond it a sound is noise anyway.
constexpr float MinPitch = 1.0f / 64.0f;
constexpr float MaxPitch = 16.0f;

float SafePitch(float pitch) {
    // Only NaN differs from itself; it plays at normal pitch.
    if (pitch != pitch) return 1.0f;
    return Clamp(pitch, MinPitch, MaxPitch);
}

}  // namespace

VoicePool::VoicePool(const AlContext& context, const ClipLibrary& clips, int capacity)
    : context_(context), clips_(clips) {
    if (!context_.Bind()) return;
    alGetError();
    for (int i = 0; i < capacity; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Running out of sources is no failure: the pool works with those it got, perhaps fewer
        // than capacity.
        if (alGetError() != AL_NO_ERROR) break;
        // Position zero relative to the listener, with no rolloff, keeps each sound at the
        // listener and free of distance fading.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        slots_.push_back(Slot{.source = source});
    }
}

VoicePool::~VoicePool() {
    if (!context_.Bind()) return;
    for (Slot& slot : slots_) {
        alSourceStop(slot.source);
        // Detaches the buffer, so the clip library can delete it afterwards.
        alSourcei(slot.source, AL_BUFFER, 0);
        alDeleteSources(1, &slot.source);
    }
}

VoiceHandle VoicePool::Play(ClipHandle clip, const VoiceSettings& settings) {
    const unsigned buffer = clips_.BufferOf(clip);
    if (buffer == 0 || !context_.Bind()) return {};
    // While paused a one-shot is dropped, as it would come too late on resume; a loop takes a slot
    // and waits.
    if (paused_ && !settings.loop) return {};
    Slot* slot = Choose();
    if (slot == nullptr) {
        if (!warnedFull_)
            Log::Warning("[Audio] every voice holds a looping sound; new sounds are dropped until one stops");
        warnedFull_ = true;
        return {};
    }
    Halt(*slot);
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(buffer));
    // A new generation cuts off older handles: one made for generation 7 finds nothing once the
    // slot is at 8.
    ++slot->generation;
    if (slot->generation == 0) slot->generation = 1;
    slot->started = nextStart_++;
    slot->loop = settings.loop;
    slot->used = true;
    Configure(*slot, settings);
    if (paused_) {
        slot->waiting = true;
    } else {
        alSourcePlay(slot->source);
    }
    return VoiceHandle(static_cast<std::uint32_t>(slot - slots_.data()), slot->generation);
}

// Takes the first slot that is not sounding, else the one-shot that started earliest. With a loop
// started at 2 and one-shots at 4 and 9, the one at 4 gives way. Loops are never taken, so null
// comes back when nothing else is left.
VoicePool::Slot* VoicePool::Choose() {
    Slot* oldestOneShot = nullptr;
    for (Slot& slot : slots_) {
        if (!Sounding(slot)) return &slot;
        if (!slot.loop && (oldestOneShot == nullptr || slot.started < oldestOneShot->started))
            oldestOneShot = &slot;
    }
    return oldestOneShot;
}

void VoicePool::Configure(const Slot& slot, const VoiceSettings& settings) const {
    alSourcef(slot.source, AL_GAIN, Clamp01(settings.volume));
    alSourcef(slot.source, AL_PITCH, SafePitch(settings.pitch));
    alSourcei(slot.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // A blend of zero sends the channels straight to the output; anything above it lets OpenAL
    // spatialise the sound. There is no degree in between.
    alSourcei(slot.source, AL_DIRECT_CHANNELS_SOFT,
              Clamp01(settings.spatialBlend) > 0.0f ? AL_FALSE : AL_TRUE);
}

bool VoicePool::Sounding(const Slot& slot) const {
    if (!slot.used) return false;
    // A waiting loop has not been started in OpenAL, so its state there would make the slot look
    // free.
    if (slot.waiting) return true;
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

const VoicePool::Slot* VoicePool::Find(VoiceHandle voice) const {
    if (!voice.Valid() || voice.slot_ >= slots_.size()) return nullptr;
    const Slot& slot = slots_[voice.slot_];
    if (slot.generation != voice.generation_ || !slot.used) return nullptr;
    return &slot;
}

bool VoicePool::Playing(VoiceHandle voice) const {
    const Slot* slot = Find(voice);
    return slot != nullptr && context_.Bind() && Sounding(*slot);
}

void VoicePool::Apply(VoiceHandle voice, const VoiceSettings& settings) {
    const Slot* found = Find(voice);
    if (found == nullptr || !context_.Bind() || !Sounding(*found)) return;
    Slot& slot = slots_[voice.slot_];
    // Choose reads this flag, so it must follow the setting, or a sound turned into a loop could
    // still be taken.
    slot.loop = settings.loop;
    Configure(slot, settings);
}

void VoicePool::Stop(VoiceHandle voice) {
    if (Find(voice) == nullptr || !context_.Bind()) return;
    Halt(slots_[voice.slot_]);
}

void VoicePool::StopAll() {
    if (!context_.Bind()) return;
    for (Slot& slot : slots_) Halt(slot);
}

void VoicePool::Halt(Slot& slot) {
    if (slot.used) alSourceStop(slot.source);
    // Makes Find reject the old handle at once, without waiting for the generation to change.
    slot.used = false;
    slot.waiting = false;
    slot.loop = false;
}

void VoicePool::PauseAll() {
    if (paused_) return;
    // Set even without a context, since Play reads it to decide whether to start or hold a sound.
    paused_ = true;
    if (!context_.Bind()) return;
    for (Slot& slot : slots_) {
        if (!slot.used || slot.waiting) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) alSourcePause(slot.source);
    }
}

void VoicePool::ResumeAll() {
    if (!paused_) return;
    paused_ = false;
    if (!context_.Bind()) return;
    for (Slot& slot : slots_) {
        if (!slot.used) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
        // Playing a stopped source would start it over, so one-shots that had ended before the
        // pause are left alone.
        if (slot.waiting || state == AL_PAUSED) alSourcePlay(slot.source);
        slot.waiting = false;
    }
}

void VoicePool::SetListenerVolume(float volume) {
    // Kept within 0 to 1 and remembered even when silent; on the listener, the gain scales all
    // voices together.
    listenerVolume_ = Clamp01(volume);
    if (context_.Bind()) alListenerf(AL_GAIN, listenerVolume_);
}

int VoicePool::PlayingCount() const {
    if (!context_.Bind()) return 0;
    int count = 0;
    for (const Slot& slot : slots_)
        if (Sounding(slot)) ++count;
    return count;
}

}  // namespace Velmo::Engine
