/*
 * Reads and writes go through two file-wide slots, the installed store and the listener. Getters
 * ask the store with a fallback per key; setters clamp, write and then flush, and a flush that
 * fails is logged rather than reported to the caller. Setting the master volume also goes through
 * Apply, which drives the listener before the flush.
 */
#include "game/save/velmo_audio_preferences.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/preferences.h"

namespace Velmo::Save {
namespace {

Engine::PreferenceStore* installed = nullptr;
// Built on first use, so installing a listener does not depend on the order in which static
// objects are initialised.
std::function<void(float)>& Listener() {
    static std::function<void(float)> listener;
    return listener;
}

float Read(std::string_view key, float fallback) {
    return installed != nullptr ? installed->GetFloat(key, fallback) : fallback;
}

void Flush() {
    if (installed == nullptr) return;
    if (const auto saved = installed->Save(); !saved)
        Engine::Log::Warning("[Velmo V23] Volume: " + saved.Error());
}

// NaN is no volume at all; it reads as silence rather than as full volume.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Store(std::string_view key, float value) {
    if (installed != nullptr) installed->SetFloat(key, Clamp01(value));
}

}  // namespace

float VelmoAudioPreferences::Master() { return Read(MasterKey, DefaultMaster); }
float VelmoAudioPreferences::Music() { return Read(MusicKey, DefaultMusic); }
float VelmoAudioPreferences::Effects() { return Read(EffectsKey, DefaultEffects); }

void VelmoAudioPreferences::SetMaster(float value) {
    Store(MasterKey, value);
    Apply();
}

void VelmoAudioPreferences::SetMusic(float value) {
    Store(MusicKey, value);
    Flush();
}

void VelmoAudioPreferences::SetEffects(float value) {
    Store(EffectsKey, value);
    Flush();
}

void VelmoAudioPreferences::Apply() {
    // Master is read back from the store, so with no store installed the listener gets the default
    // 1.0 whatever was just set.
    if (Listener()) Listener()(Master());
    Flush();
}

void VelmoAudioPreferences::SetStore(Engine::PreferenceStore* store) { installed = store; }

void VelmoAudioPreferences::SetListener(std::function<void(float)> listener) {
    Listener() = std::move(listener);
}

}  // namespace Velmo::Save
