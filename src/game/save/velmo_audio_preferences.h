#pragma once

// The player's volumes, read by everything that plays sound: master, music and effects, each 0..1 as the
// settings screen stores it. The app installs its preference store; without one every volume is its
// default and the setters keep nothing. The master volume drives the listener, which the app installs
// too; music and effects are read by each player of sound when it plays, so a new value needs no event.

#include <functional>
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

    // Store the value clamped to 0..1 and save the store; the master volume is applied at once.
    static void SetMaster(float value);
    static void SetMusic(float value);
    static void SetEffects(float value);
    // Sets the listener's volume to Master and saves the store.
    static void Apply();

    // The store must outlive its use; nullptr goes back to the defaults.
    static void SetStore(Engine::PreferenceStore* store);
    // What sets the volume of everything heard; empty for none.
    static void SetListener(std::function<void(float)> listener);
};

}  // namespace Velmo::Save
