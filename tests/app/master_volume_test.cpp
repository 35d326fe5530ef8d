#include "app/master_volume.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/sound_measure.h"
#include "engine/core/preferences.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/save/velmo_audio_preferences.h"
#include "host_fixture.h"

namespace Velmo::App {
namespace {

using Save::VelmoAudioPreferences;
using Velmo::Testing::Channel;
using Velmo::Testing::Rms;
using Velmo::Testing::Sine;
using Velmo::Testing::TestRate;

// OpenAL ramps a new voice in, and glides to a changed gain over a mixing block; measure after both.
constexpr std::size_t Settle = 2048;

// A host whose sound is a loopback device, with a looping tune and a short effect made in code, and the
// player's volumes in a store of the test's own.
class MasterVolumeTest : public ::testing::Test {
protected:
    MasterVolumeTest() {
        HostServices services = Velmo::App::Testing::HostFixture::Services(http);
        services.audio = Engine::AudioDevice::OpenLoopback(TestRate);
        host = std::make_unique<AppHost>(Engine::WindowSize{1600, 900}, std::move(services));
        Engine::AudioDevice& device = host->Audio();
        (void)device.Clips().Create(Sine(441.0, 1.0), "tune");
        full = Heard([&] { device.Voices().Play(device.Clips().Load("tune").Value(), {.loop = true}); });
        device.Voices().StopAll();
        VelmoAudioPreferences::SetStore(&store);
    }
    ~MasterVolumeTest() override {
        VelmoAudioPreferences::SetListener({});
        VelmoAudioPreferences::SetStore(nullptr);
    }

    // Loads a scene with the master volume installed and a source to play through it.
    Engine::AudioSource& Load() {
        Engine::AudioSource* source = nullptr;
        host->LoadGame([&source](AppHost& h) {
            InstallMasterVolume(h);
            source = h.GameScene().CreateObject("speaker").AddComponent<Engine::AudioSource>("tune");
            source->loop = true;
        });
        host->RunFrame(0.0);
        return *source;
    }

    // Loudness of the mix after what `change` does and a frame, relative to the tune alone at full volume.
    template <typename Change>
    float Heard(Change change) {
        change();
        host->RunFrame(0.0);
        (void)host->Audio().Render(Settle);
        const float rms = Rms(Channel(host->Audio().Render(2000), 0));
        return full > 0.0f ? rms / full : rms;
    }

    Engine::FakeHttpClient* http = nullptr;
    Engine::PreferenceStore store;
    std::unique_ptr<AppHost> host;
    float full = 0.0f;
};

TEST_F(MasterVolumeTest, TheStoredMasterVolumeScalesMusicAndEffectsFromTheStartAndOnEveryChange) {
    ASSERT_GT(full, 0.1f);
    store.SetFloat(VelmoAudioPreferences::MasterKey, 0.5f);
    Engine::AudioSource& music = Load();
    EXPECT_NEAR(Heard([&] { music.Play(); }), 0.5f, 0.01f);
    EXPECT_NEAR(Heard([] { VelmoAudioPreferences::SetMaster(0.25f); }), 0.25f, 0.01f);

    // An effect played over nothing else is scaled alike.
    music.Stop();
    EXPECT_NEAR(Heard([&] { music.PlayOneShot("tune", 0.8f); }), 0.2f, 0.01f);
    EXPECT_EQ(Heard([] { VelmoAudioPreferences::SetMaster(0.0f); }), 0.0f);
    EXPECT_FLOAT_EQ(store.GetFloat(VelmoAudioPreferences::MasterKey, -1.0f), 0.0f);
}

TEST_F(MasterVolumeTest, AChangeAfterTheHostHasGoneReachesNothing) {
    Engine::AudioSource& music = Load();
    EXPECT_NEAR(Heard([&] { music.Play(); }), 1.0f, 0.01f);
    host.reset();
    VelmoAudioPreferences::SetMaster(0.3f);
    EXPECT_FLOAT_EQ(VelmoAudioPreferences::Master(), 0.3f);
}

}  // namespace
}  // namespace Velmo::App
