#pragma once

// The voices that play clips: a fixed pool of OpenAL sources, one per sound heard at once.
//
// Every voice is 2D: it sits on the listener, so the same clip started twice is heard twice, summed. When
// the pool is full, a new voice takes the place of the oldest one-shot; looping voices (music, ambience)
// are never cut, so with every voice looping a new sound is dropped instead.
//
// PauseAll is the app going to the background: nothing is heard until ResumeAll. One-shots asked for in
// between are dropped (they would all burst out stale on return), while looping voices wait and start
// on resume. The listener volume scales everything.

#include <cstdint>
#include <vector>

#include "engine/audio/clip.h"

namespace Velmo::Engine {

class AlContext;
class ClipLibrary;

struct VoiceSettings {
    // 0..1.
    float volume = 1.0f;
    // Playback rate: 2 plays an octave up in half the time.
    float pitch = 1.0f;
    bool loop = false;
    // 0 plays a stereo clip straight to the left and right speakers; above 0 a clip goes through the
    // panner, as a positioned sound would (at the listener, the game being 2D).
    float spatialBlend = 0.0f;
};

// Names one voice for as long as it plays; once it ends or is cut, the handle refers to nothing.
class VoiceHandle {
public:
    VoiceHandle() = default;
    bool Valid() const { return generation_ != 0; }
    explicit operator bool() const { return Valid(); }
    bool operator==(const VoiceHandle&) const = default;

private:
    friend class VoicePool;
    VoiceHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

class VoicePool {
public:
    // Makes up to `capacity` sources; fewer if OpenAL runs out, none when silent.
    VoicePool(const AlContext& context, const ClipLibrary& clips, int capacity);
    ~VoicePool();
    VoicePool(const VoicePool&) = delete;
    VoicePool& operator=(const VoicePool&) = delete;

    // An invalid handle when silent, when the clip is unknown, or when the sound was dropped.
    VoiceHandle Play(ClipHandle clip, const VoiceSettings& settings);
    // Started and not yet ended, stopped or cut; a paused voice (or one waiting for resume) counts.
    bool Playing(VoiceHandle voice) const;
    // Changes volume, pitch, looping and blend while it plays.
    void Apply(VoiceHandle voice, const VoiceSettings& settings);
    void Stop(VoiceHandle voice);
    void StopAll();

    void PauseAll();
    void ResumeAll();
    bool Paused() const { return paused_; }

    void SetListenerVolume(float volume);
    float ListenerVolume() const { return listenerVolume_; }

    int Capacity() const { return static_cast<int>(slots_.size()); }
    int PlayingCount() const;

private:
    struct Slot {
        unsigned source = 0;
        std::uint32_t generation = 0;
        std::uint64_t started = 0;
        bool loop = false;
        // Set up during a pause; played on resume.
        bool waiting = false;
        bool used = false;
    };

    const Slot* Find(VoiceHandle voice) const;
    bool Sounding(const Slot& slot) const;
    // A free slot, else the oldest one-shot's; null when every voice loops.
    Slot* Choose();
    void Configure(const Slot& slot, const VoiceSettings& settings) const;
    static void Halt(Slot& slot);

    const AlContext& context_;
    const ClipLibrary& clips_;
    std::vector<Slot> slots_;
    std::uint64_t nextStart_ = 1;
    float listenerVolume_ = 1.0f;
    bool paused_ = false;
    bool warnedFull_ = false;
};

}  // namespace Velmo::Engine
