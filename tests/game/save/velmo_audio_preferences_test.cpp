// The volumes as the settings screen stored them, and their defaults where it stored nothing.

#include "game/save/velmo_audio_preferences.h"

#include <gtest/gtest.h>

#include "engine/core/preferences.h"

namespace Velmo::Save {
namespace {

TEST(VelmoAudioPreferencesTest, VolumesComeFromTheStoreOrTheirDefaults) {
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Music(), 0.8f);
    Engine::PreferenceStore store;
    store.SetFloat("velmo.v23.audio.music", 0.0f);
    store.SetString("velmo.v23.audio.effects", "loud");
    VelmoAudioPreferences::SetStore(&store);
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Music(), 0.0f);
    // A key holding another kind reads as missing.
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Effects(), 0.85f);
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Master(), 1.0f);
    VelmoAudioPreferences::SetStore(nullptr);
}

}  // namespace
}  // namespace Velmo::Save
