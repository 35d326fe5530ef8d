#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include "engine/scene/audio_source.h"
#include "engine/scene/scene.h"
#include "sound_measure.h"
#include "support/log_expectations.h"

namespace Velmo::Engine {
namespace {

using Testing::Channel;
using Testing::Rms;
using Testing::Settle;
using Testing::Sine;
using Testing::TestRate;

constexpr std::size_t GlideFrames = 2048;

// A scene with one speaker object, played through a loopback device. Clips are made in code under
// asset paths, as the game's own generated sounds are.
class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        (void)device.Clips().Create(Sine(441.0, 1.0), "tone");
        (void)device.Clips().Create(Sine(441.0, 0.02), "tick");
        full = ReferenceRms();
    }

    // Updates as a frame would, then measures the next stretch of sound.
    float Frame(std::size_t frames = 2000) {
        audio.Update(scene);
        return Rms(Channel(device.Render(frames), 0, Settle));
    }
    float ReferenceRms() {
        const VoiceHandle voice = device.Voices().Play(device.Clips().Load("tone").Value(), {});
        const float rms = Rms(Channel(device.Render(2000), 0, Settle));
        device.Voices().Stop(voice);
        return rms;
    }

    AudioDevice device = AudioDevice::OpenLoopback(TestRate);
    AudioSystem audio{device};
    Scene scene;
    GameObject& speaker = scene.CreateObject("speaker");
    AudioSource& source = *speaker.AddComponent<AudioSource>("tone");
    float full = 0.0f;
};

TEST_F(AudioSystemTest, PlayAndStopRequestsDriveTheMainClip) {
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    EXPECT_NEAR(Frame() / full, 1.0f, 0.01f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio.TrackedCount(), 1u);

    source.Stop();
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSystemTest, SettingsReachThePlayingVoice) {
    source.Play();
    Frame();
    // OpenAL glides to a new gain over one mixing block (so a change never clicks); measure after it.
    source.volume = 0.5f;
    Frame(GlideFrames);
    EXPECT_NEAR(Frame() / full, 0.5f, 0.01f);
    source.pitch = 2.0f;
    Frame(GlideFrames);
    EXPECT_NEAR(Testing::ToneHertz(Channel(device.Render(2000), 0), TestRate), 882.0, 1.0);
}

TEST_F(AudioSystemTest, AMainClipThatEndsIsNoLongerPlayingAndALoopIs) {
    source.clip = "tick";  // 882 frames
    source.Play();
    Frame(1500);
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Frame(1500);
    EXPECT_GT(Frame(1500), 0.1f);
    EXPECT_TRUE(source.IsPlaying());

    // Another clip stops the one playing.
    source.clip = "tone";
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSystemTest, OneShotsAreDrainedAndAllHeardAtTheirScale) {
    source.volume = 0.5f;
    source.PlayOneShot("tone");
    source.PlayOneShot("tone", 0.5f);
    EXPECT_NEAR(Frame() / full, 0.75f, 0.01f);
    EXPECT_EQ(device.Voices().PlayingCount(), 2);
    EXPECT_TRUE(source.TakeOneShots().empty());
    // One-shots are not the main clip.
    EXPECT_FALSE(source.IsPlaying());

    // Stopping the source stops its one-shots too, those asked for in the same frame before the stop
    // included; one asked for after the stop plays.
    source.PlayOneShot("tone");
    source.Stop();
    EXPECT_EQ(Frame(), 0.0f);
    source.Stop();
    source.PlayOneShot("tone");
    EXPECT_GT(Frame(), 0.1f);
}

// A one-shot keeps the pitch its source had when it was asked for, though the source changes before the
// frame that plays it.
TEST_F(AudioSystemTest, AOneShotSoundsAtThePitchItWasAskedForAt) {
    source.pitch = 2.0f;
    source.PlayOneShot("tone");
    source.pitch = 1.0f;
    audio.Update(scene);
    EXPECT_NEAR(Testing::ToneHertz(Channel(device.Render(2000), 0), TestRate), 882.0, 1.0);
}

TEST_F(AudioSystemTest, ASourceThatLeavesTheSceneFallsSilent) {
    struct Case {
        const char* how;
        void (*leave)(Scene&, GameObject&, AudioSource&);
        void (*back)(GameObject&, AudioSource&);
    };
    const Case cases[] = {
        {"disabled", [](Scene&, GameObject&, AudioSource& s) { s.SetEnabled(false); },
         [](GameObject&, AudioSource& s) { s.SetEnabled(true); }},
        {"deactivated", [](Scene&, GameObject& o, AudioSource&) { o.SetActive(false); },
         [](GameObject& o, AudioSource&) { o.SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        source.Play();
        source.PlayOneShot("tone");
        EXPECT_GT(Frame(), 0.1f);
        c.leave(scene, speaker, source);
        EXPECT_EQ(Frame(), 0.0f);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(audio.TrackedCount(), 0u);
        // Requests made meanwhile wait for its return.
        source.Play();
        EXPECT_EQ(Frame(), 0.0f);
        c.back(speaker, source);
        EXPECT_GT(Frame(), 0.1f);
        source.Stop();
        Frame();
    }

    source.Play();
    Frame();
    scene.Destroy(speaker);
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_EQ(audio.TrackedCount(), 0u);
}

TEST_F(AudioSystemTest, TheScenesPauseSilencesEveryVoiceUntilItResumes) {
    source.loop = true;
    source.Play();
    Frame();
    scene.SetPaused(true);
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    scene.SetPaused(false);
    EXPECT_NEAR(Frame() / full, 1.0f, 0.02f);
}

TEST_F(AudioSystemTest, AClipThatCannotLoadIsSilenceAndOneError) {
    Testing::ExpectLog error(LogLevel::Error, "no/such/sound.ogg");
    source.clip = "no/such/sound.ogg";
    source.Play();
    EXPECT_EQ(Frame(), 0.0f);
    source.Play();
    source.PlayOneShot("no/such/sound.ogg");
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(error.Count(), 1);
}

TEST(AudioSystemSilentTest, ASilentDeviceTakesEveryRequestAndPlaysNothing) {
    Testing::ExpectLog silent(LogLevel::Warning, "playing silently");
    AudioDevice device = AudioDevice::OpenNamed("Orvandel Test Speakers That Are Not There");
    (void)device.Clips().Create(Sine(441.0, 0.1), "tone");
    AudioSystem audio(device);
    Scene scene;
    AudioSource& source = *scene.CreateObject("speaker").AddComponent<AudioSource>("tone");
    source.Play();
    source.PlayOneShot("tone");
    audio.Update(scene);
    EXPECT_FALSE(source.TakePlayRequest());
    EXPECT_TRUE(source.TakeOneShots().empty());
    EXPECT_FALSE(source.IsPlaying());
    scene.SetPaused(true);
    audio.Update(scene);
    EXPECT_EQ(Testing::Peak(device.Render(256)), 0.0f);
}

}  // namespace
}  // namespace Velmo::Engine
