/*
 * Carries the requests and settings of scene components over to voices, keeping one Tracked record
 * per source between frames. Update first passes on a change of pause, then follows the active
 * sources and stamps their records with the frame number, and last sweeps out records without this
 * frame's stamp. Follow handles stop, then play or changed settings, then one-shots, and reports
 * back whether the main voice sounds. Clip paths become handles through the device's library.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/numbers.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/scene.h"

namespace Velmo::Engine {
namespace {

VoiceSettings SettingsOf(const AudioSource& source) {
    return VoiceSettings{.volume = source.volume,
                         .pitch = source.pitch,
                         .loop = source.loop,
                         .spatialBlend = source.spatialBlend};
}

// Compares exactly, so the smallest change reaches the voice. A NaN never equals itself, so a
// source holding one has its settings applied again each frame.
bool Same(const VoiceSettings& a, const VoiceSettings& b) {
    return a.volume == b.volume && a.pitch == b.pitch && a.loop == b.loop && a.spatialBlend == b.spatialBlend;
}

}  // namespace

AudioSystem::AudioSystem(AudioDevice& device) : device_(device) {}

AudioSystem::~AudioSystem() {
    // Uses only the stored voice handles and never the source pointers, so the sources may already
    // be destroyed.
    for (auto& [source, tracked] : tracked_) Silence(tracked);
}

void AudioSystem::Update(const Scene& scene) {
    ++frame_;
    // Acts only when the pause flips, and before sources are followed, so a play request taken in
    // this frame already meets the pool's new state.
    if (scene.Paused() != scenePaused_) {
        scenePaused_ = scene.Paused();
        if (scenePaused_) {
            device_.Voices().PauseAll();
        } else {
            device_.Voices().ResumeAll();
        }
    }

    for (AudioSource* source : scene.FindComponents<AudioSource>()) {
        if (!source->ActiveAndEnabled()) continue;
        auto [entry, added] = tracked_.try_emplace(source);
        // A new component may sit where a destroyed one was.
        if (!added && !entry->second.token.Alive()) {
            Silence(entry->second);
            entry->second = Tracked{};
            // Makes the next line take the new component's token; with the dead one kept, the
            // record would be reset every frame.
            added = true;
        }
        if (added) entry->second.token = source->Token();
        entry->second.seen = frame_;
        Follow(*source, entry->second);
    }

    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (it->second.seen == frame_) {
            ++it;
            continue;
        }
        Silence(it->second);
        // The key may point at a destroyed component, so the token is asked before the pointer is
        // used.
        if (it->second.token.Alive()) it->first->SetPlaying(false);
        it = tracked_.erase(it);
    }
}

void AudioSystem::Follow(AudioSource& source, Tracked& tracked) {
    VoicePool& voices = device_.Voices();
    // Stop comes before play, so a source that asked for both in one frame ends up playing from
    // the start.
    if (source.TakeStopRequest()) Silence(tracked);

    if (source.TakePlayRequest()) {
        StartMain(source, tracked);
    } else if (voices.Playing(tracked.main)) {
        // The new clip waits for a play request; changing the path only ends the old sound.
        if (source.clip != tracked.clip) {
            voices.Stop(tracked.main);
        } else if (const VoiceSettings now = SettingsOf(source); !Same(now, tracked.settings)) {
            voices.Apply(tracked.main, now);
            tracked.settings = now;
        }
    }

    PlayOneShots(source, tracked);
    source.SetPlaying(voices.Playing(tracked.main));
}

void AudioSystem::StartMain(AudioSource& source, Tracked& tracked) {
    device_.Voices().Stop(tracked.main);
    tracked.main = {};
    tracked.clip = source.clip;
    // Remembers what the voice starts with, so the next Follow applies settings only if they have
    // changed since.
    tracked.settings = SettingsOf(source);
    if (source.clip.empty()) return;
    tracked.main = device_.Voices().Play(ClipFor(source.clip), tracked.settings);
}

void AudioSystem::PlayOneShots(AudioSource& source, Tracked& tracked) {
    VoicePool& voices = device_.Voices();
    // Drops handles of finished one-shots, or the list would grow with every shot.
    std::erase_if(tracked.oneShots, [&voices](VoiceHandle voice) { return !voices.Playing(voice); });
    for (const AudioSource::OneShot& shot : source.TakeOneShots()) {
        if (shot.clip.empty()) continue;
        VoiceSettings settings = SettingsOf(source);
        // Each factor is clamped before multiplying: volume 0.5 with scale 3 gives 0.5, and with
        // scale 0.5 gives 0.25.
        settings.volume = Clamp01(source.volume) * Clamp01(shot.volumeScale);
        settings.pitch = shot.pitch;
        settings.loop = false;
        if (VoiceHandle voice = voices.Play(ClipFor(shot.clip), settings)) tracked.oneShots.push_back(voice);
    }
}

void AudioSystem::Silence(Tracked& tracked) {
    device_.Voices().Stop(tracked.main);
    tracked.main = {};
    for (const VoiceHandle voice : tracked.oneShots) device_.Voices().Stop(voice);
    tracked.oneShots.clear();
}

ClipHandle AudioSystem::ClipFor(const std::string& path) {
    // A clip that cannot load was logged by the library; its voice is silence.
    if (assetRoot_.empty() || std::filesystem::path(path).is_absolute())
        return device_.Clips().Load(path).ValueOr({});
    return device_.Clips().Load((std::filesystem::path(assetRoot_) / path).string()).ValueOr({});
}

}  // namespace Velmo::Engine
