#include "game/save/velmo_audio_preferences.h"

#include "engine/core/preferences.h"

namespace Velmo::Save {
namespace {

const Engine::PreferenceStore* installed = nullptr;

float Read(std::string_view key, float fallback) {
    return installed != nullptr ? installed->GetFloat(key, fallback) : fallback;
}

}  // namespace

float VelmoAudioPreferences::Master() { return Read(MasterKey, DefaultMaster); }
float VelmoAudioPreferences::Music() { return Read(MusicKey, DefaultMusic); }
float VelmoAudioPreferences::Effects() { return Read(EffectsKey, DefaultEffects); }

void VelmoAudioPreferences::SetStore(const Engine::PreferenceStore* store) { installed = store; }

}  // namespace Velmo::Save
