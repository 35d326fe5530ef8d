#pragma once

// The player's volumes, read by everything that plays sound: master, music and effects, each 0..1 as the
// settings screen stores it. The app installs its preference store; without one every volume is its
// default.

#include <string_view>

namespace Velmo::Engine {
class PreferenceStore;
}

namespace Velmo::Save {

class VelmoAudioPreferences {
public:
    static constexpr std::string_view MasterKey = "velmo.v23.audio.master";
    static constexpr std::string_view MusicKey = "velmo.v23.audio.music";
    static constexpr std::string_view EffectsKey = "velmo.v23.audio.effects";
    static constexpr float DefaultMaster = 1.0f;
    static constexpr float DefaultMusic = 0.8f;
    static constexpr float DefaultEffects = 0.85f;

    // Each as stored, or its default when the key is missing.
    static float Master();
    static float Music();
    static float Effects();

    // The store must outlive its use; nullptr goes back to the defaults.
    static void SetStore(const Engine::PreferenceStore* store);
};

}  // namespace Velmo::Save
