/*
 * Checks the audio device as a whole: how it behaves with no output, after being moved, and beside
 * a second device. Sound is judged by rendering a loopback device into memory and measuring the
 * result. A device that fails to open still takes the same calls, logs one warning and renders
 * zeros, so callers need no separate path for it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "sound_measure.h"
#include "support/log_expectations.h"

namespace Velmo::Engine {
namespace {

TEST(AudioDeviceTest, AnAbsentDeviceGivesAWorkingSilentSystem) {
    Testing::ExpectLog silent(LogLevel::Warning, "playing silently");
    AudioDevice device = AudioDevice::OpenNamed("Orvandel Test Speakers That Are Not There");
    EXPECT_EQ(silent.Count(), 1);
    EXPECT_FALSE(device.Audible());
    EXPECT_FALSE(device.Loopback());
    EXPECT_EQ(device.SampleRate(), 0);

    // Clips work without an output: 0.1 s at 44100 Hz is still held as 4410 frames.
    const Result<ClipHandle> clip = device.Clips().Create(Testing::Sine(441.0, 0.1));
    ASSERT_TRUE(clip.Ok());
    EXPECT_EQ(device.Clips().Info(*clip)->frames, 4410u);

    VoicePool& voices = device.Voices();
    const VoiceHandle voice = voices.Play(*clip, VoiceSettings{.loop = true});
    EXPECT_FALSE(voice.Valid());
    EXPECT_FALSE(voices.Playing(voice));
    // The handle is invalid here, and each call must accept it quietly. Pause state and listener
    // volume are still remembered though nothing sounds.
    voices.Apply(voice, {});
    voices.Stop(voice);
    voices.PauseAll();
    EXPECT_TRUE(voices.Paused());
    voices.ResumeAll();
    voices.SetListenerVolume(0.3f);
    EXPECT_FLOAT_EQ(voices.ListenerVolume(), 0.3f);
    voices.StopAll();
    EXPECT_EQ(voices.PlayingCount(), 0);

    const std::vector<float> mix = device.Render(256);
    // Render gives interleaved stereo, two floats for each of the 256 frames.
    EXPECT_EQ(mix.size(), 512u);
    EXPECT_EQ(Testing::Peak(mix), 0.0f);
}

TEST(AudioDeviceTest, AMovedDeviceKeepsItsClipsAndVoices) {
    AudioDevice first = AudioDevice::OpenLoopback(Testing::TestRate);
    const ClipHandle clip = first.Clips().Create(Testing::Sine(441.0, 0.5)).Value();
    const VoiceHandle voice = first.Voices().Play(clip, VoiceSettings{.loop = true});
    // The handle and clip were obtained before the move, and the voice has to go on sounding
    // through the new owner.
    AudioDevice second = std::move(first);
    EXPECT_TRUE(second.Voices().Playing(voice));
    EXPECT_GT(Testing::Rms(second.Render(1000)), 0.1f);
}

TEST(AudioDeviceTest, TwoLoopbackDevicesMixApart) {
    AudioDevice quiet = AudioDevice::OpenLoopback(Testing::TestRate);
    AudioDevice loud = AudioDevice::OpenLoopback(48000);
    EXPECT_EQ(loud.SampleRate(), 48000);
    const ClipHandle clip = loud.Clips().Create(Testing::Sine(441.0, 0.5)).Value();
    loud.Voices().Play(clip, {});
    // Rendering the other device in between would show up any state the two shared, such as a
    // current context left pointing at the wrong one.
    quiet.Render(512);
    // The clip's rate is kept: at 48 kHz output the tone is still 441 Hz.
    const std::vector<float> left = Testing::Channel(loud.Render(4800), 0, Testing::Settle);
    EXPECT_NEAR(Testing::ToneHertz(left, 48000), 441.0, 0.5);
    EXPECT_EQ(Testing::Peak(quiet.Render(1000)), 0.0f);
}

// A rate that cannot be opened ends in the same silent state as an absent device, not in a failure
// the caller must handle.
TEST(AudioDeviceTest, AnUnsupportedLoopbackRateIsSilent) {
    Testing::ExpectLog silent(LogLevel::Warning, "playing silently");
    AudioDevice device = AudioDevice::OpenLoopback(-5);
    EXPECT_FALSE(device.Audible());
    EXPECT_EQ(Testing::Peak(device.Render(64)), 0.0f);
}

}  // namespace
}  // namespace Velmo::Engine
