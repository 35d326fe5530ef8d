// The volumes as the settings screen stored them, their defaults where it stored nothing, the setters and
// the master volume reaching the listener.

#include "game/save/velmo_audio_preferences.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/preferences.h"

namespace Velmo::Save {
namespace {

// The preferences are static state that outlives a test, so this one reads the 0.8 default before
// any store is attached and detaches its own store at the end.
TEST(VelmoAudioPreferencesTest, VolumesComeFromTheStoreOrTheirDefaults) {
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Music(), 0.8f);
    Engine::PreferenceStore store;
    // A stored zero has to be told apart from a missing key: Music() must answer 0.0 here, not
    // fall back to 0.8.
    store.SetFloat("velmo.v23.audio.music", 0.0f);
    store.SetString("velmo.v23.audio.effects", "loud");
    VelmoAudioPreferences::SetStore(&store);
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Music(), 0.0f);
    // A key holding another kind reads as missing.
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Effects(), 0.85f);
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Master(), 1.0f);
    // The store is a local handed over by address, so it is detached before it goes out of scope.
    VelmoAudioPreferences::SetStore(nullptr);
}

class AudioPreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        VelmoAudioPreferences::SetStore(&store);
        // The listener captures this fixture, so TearDown must replace it with an empty one before
        // the fixture is destroyed.
        VelmoAudioPreferences::SetListener([this](float volume) { heard.push_back(volume); });
    }
    void TearDown() override {
        VelmoAudioPreferences::SetStore(nullptr);
        VelmoAudioPreferences::SetListener({});
    }
    Engine::PreferenceStore store;
    std::vector<float> heard;
};

TEST_F(AudioPreferencesTest, SettersStoreTheValueClampedToTheUnitRange) {
    struct Row {
        void (*set)(float);
        float (*get)();
        const char* key;
        float given;
        float stored;
    };
    const Row rows[] = {
        {&VelmoAudioPreferences::SetMusic, &VelmoAudioPreferences::Music, "velmo.v23.audio.music", 1.7f,
         1.0f},
        {&VelmoAudioPreferences::SetEffects, &VelmoAudioPreferences::Effects, "velmo.v23.audio.effects",
         -0.2f, 0.0f},
        {&VelmoAudioPreferences::SetMaster, &VelmoAudioPreferences::Master, "velmo.v23.audio.master", 0.35f,
         0.35f},
        {&VelmoAudioPreferences::SetMusic, &VelmoAudioPreferences::Music, "velmo.v23.audio.music", NAN, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        row.set(row.given);
        // The -1 fallback lies outside the unit range, so a key that was never written cannot pass
        // as a stored value. The NaN row reuses the music key, which holds 1.0 from the first row,
        // so a skipped write would fail too.
        EXPECT_FLOAT_EQ(store.GetFloat(row.key, -1.0f), row.stored);
        EXPECT_FLOAT_EQ(row.get(), row.stored);
    }
}

TEST_F(AudioPreferencesTest, OnlyTheMasterVolumeMovesTheListener) {
    VelmoAudioPreferences::SetMusic(0.3f);
    VelmoAudioPreferences::SetEffects(0.3f);
    EXPECT_TRUE(heard.empty());
    VelmoAudioPreferences::SetMaster(0.6f);
    VelmoAudioPreferences::Apply();
    // The first 0.6 comes from SetMaster itself and the second from Apply, which sends the current
    // master volume again without a change.
    EXPECT_EQ(heard, (std::vector<float>{0.6f, 0.6f}));
}

TEST_F(AudioPreferencesTest, WithoutAStoreTheSettersKeepNothing) {
    VelmoAudioPreferences::SetStore(nullptr);
    VelmoAudioPreferences::SetMaster(0.2f);
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Master(), 1.0f);
    // The listener hears the value read back, which without a store is the default 1.0, and not
    // the 0.2 that was passed in.
    EXPECT_EQ(heard, (std::vector<float>{1.0f}));
}

}  // namespace
}  // namespace Velmo::Save
