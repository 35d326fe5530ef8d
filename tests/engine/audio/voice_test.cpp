/*
 * Tests the voice pool by rendering a loopback device and measuring the samples. Time passes only
 * when a test calls Render, so voices start, end and overlap at exact frames. Most tests play the
 * fixture's one-second tone, change a voice or the pool through its handle, then render again and
 * measure. Calling StopAll between measurements keeps one from leaking into the next.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "sound_measure.h"
#include "support/log_expectations.h"

namespace Velmo::Engine {
namespace {

using Testing::Channel;
using Testing::Rms;
using Testing::Settle;
using Testing::Sine;
using Testing::TestRate;
using Testing::ToneHertz;

class VoiceTest : public ::testing::Test {
protected:
    // Four voices are few enough for a test to fill the pool by hand; the tests of a full pool
    // count on this number.
    AudioDevice device = AudioDevice::OpenLoopback(TestRate, AudioOptions{.voices = 4});
    // The clip is made from the device above, so the device has to be declared first.
    ClipHandle tone = device.Clips().Create(Sine(441.0, 1.0)).Value();

    VoicePool& Voices() { return device.Voices(); }
    // Renders `frames` but returns 512 fewer, leaving out the start where a gain is still ramping.
    std::vector<float> Left(std::size_t frames) { return Channel(device.Render(frames), 0, Settle); }
    // Plays the tone alone and stops it afterwards, so results of successive calls can be compared
    // as ratios.
    float RmsOf(const VoiceSettings& settings, std::size_t frames = 4410) {
        Voices().Play(tone, settings);
        const float rms = Rms(Left(frames));
        Voices().StopAll();
        return rms;
    }
};

TEST_F(VoiceTest, LoopbackRendersAToneAtItsOwnFrequency) {
    ASSERT_TRUE(device.Audible());
    ASSERT_TRUE(device.Loopback());
    EXPECT_EQ(device.SampleRate(), TestRate);
    EXPECT_TRUE(Voices().Play(tone, {}).Valid());
    const std::vector<float> mix = device.Render(4410);
    ASSERT_EQ(mix.size(), 8820u);
    // A mono voice at the listener is centred: both speakers carry it equally.
    EXPECT_NEAR(Rms(Channel(mix, 0, Settle)), Rms(Channel(mix, 1, Settle)), 1e-4f);
    EXPECT_GT(Rms(Channel(mix, 0, Settle)), 0.1f);
    EXPECT_NEAR(ToneHertz(Channel(mix, 0, Settle), TestRate), 441.0, 0.5);
}

TEST_F(VoiceTest, PitchIsThePlaybackRate) {
    for (const float pitch : {0.5f, 2.0f, 1.5f}) {
        SCOPED_TRACE(pitch);
        Voices().Play(tone, VoiceSettings{.pitch = pitch});
        // The tolerance grows with the pitch, as an error in timing does: 0.25 Hz around 220.5, 1
        // Hz around 882.
        EXPECT_NEAR(ToneHertz(Left(4410), TestRate), 441.0 * pitch, 0.5 * pitch);
        Voices().StopAll();
    }
}

TEST_F(VoiceTest, PitchChangesOnAPlayingVoice) {
    const VoiceHandle voice = Voices().Play(tone, {});
    EXPECT_NEAR(ToneHertz(Left(2205), TestRate), 441.0, 0.5);
    // The voice goes on from where it is. Both stretches use 2205 + 2 * 2205 = 6615 of the clip's
    // 44100 frames, so it cannot run out.
    Voices().Apply(voice, VoiceSettings{.pitch = 2.0f});
    EXPECT_NEAR(ToneHertz(Left(2205), TestRate), 882.0, 1.0);
}

TEST_F(VoiceTest, VolumeAndListenerVolumeScaleTheAmplitude) {
    // The reference level; dividing by it cancels whatever gain the mixer applies to a centred
    // mono voice.
    const float full = RmsOf({});
    ASSERT_GT(full, 0.1f);
    EXPECT_NEAR(RmsOf(VoiceSettings{.volume = 0.5f}) / full, 0.5f, 0.01f);
    EXPECT_NEAR(RmsOf(VoiceSettings{.volume = 0.25f}) / full, 0.25f, 0.01f);
    // Zero volume must give exact silence, not merely a faint sound.
    EXPECT_EQ(RmsOf(VoiceSettings{.volume = 0.0f}), 0.0f);
    // Out of range is held to 0..1.
    EXPECT_NEAR(RmsOf(VoiceSettings{.volume = 3.0f}) / full, 1.0f, 0.01f);

    Voices().SetListenerVolume(0.5f);
    EXPECT_NEAR(RmsOf({}) / full, 0.5f, 0.01f);
    // The two volumes multiply: 0.5 * 0.5 = 0.25 of full.
    EXPECT_NEAR(RmsOf(VoiceSettings{.volume = 0.5f}) / full, 0.25f, 0.01f);
    Voices().SetListenerVolume(0.0f);
    EXPECT_EQ(RmsOf({}), 0.0f);
}

TEST_F(VoiceTest, AOneShotEndsWithItsClipAndALoopGoesOn) {
    // 22 whole periods, so the loop joins without a step.
    const ClipHandle blip = device.Clips().Create(Sine(441.0, 2200.0 / TestRate)).Value();
    const VoiceHandle once = Voices().Play(blip, {});
    const VoiceHandle looped = Voices().Play(blip, VoiceSettings{.volume = 0.5f, .loop = true});
    // 3200 frames take the one-shot past its end at 2200 and put the loop 1000 frames into its
    // second pass.
    device.Render(2200 + 1000);
    EXPECT_FALSE(Voices().Playing(once));
    EXPECT_TRUE(Voices().Playing(looped));
    // Four times the clip's length later the loop is still heard, at its own volume alone.
    const std::vector<float> later = Channel(device.Render(4 * 2200), 0);
    EXPECT_GT(Rms(later), 0.1f);
    EXPECT_NEAR(ToneHertz(later, TestRate), 441.0, 1.0);

    Voices().Stop(looped);
    EXPECT_FALSE(Voices().Playing(looped));
    // Lets the tail of the stopped voice fade out before exact silence is asked for.
    device.Render(Settle);
    EXPECT_EQ(Rms(Left(1000)), 0.0f);
}

TEST_F(VoiceTest, OverlappingOneShotsOfOneClipSum) {
    Voices().Play(tone, {});
    // 3000 frames are kept because the staggered comparison below reads up to single[2999].
    const std::vector<float> single = Channel(device.Render(3000), 0);
    Voices().StopAll();

    Voices().Play(tone, {});
    Voices().Play(tone, {});
    EXPECT_EQ(Voices().PlayingCount(), 2);
    const std::vector<float> together = Channel(device.Render(1000), 0);
    // The sum is checked sample by sample, which also shows that both voices start on the same
    // frame. ASSERT ends the test at the first mismatch instead of reporting a thousand.
    for (std::size_t i = 0; i < together.size(); ++i) ASSERT_NEAR(together[i], 2.0f * single[i], 1e-4f) << i;
    Voices().StopAll();

    // Started 1000 frames apart, each is heard from its own start.
    Voices().Play(tone, {});
    // Moves the first voice on by 1000 frames, so in the next render it is at single[1000 + i]
    // while the new one is at single[i].
    device.Render(1000);
    Voices().Play(tone, VoiceSettings{.volume = 0.5f});
    const std::vector<float> staggered = Channel(device.Render(2000), 0);
    for (std::size_t i = 0; i < staggered.size(); ++i)
        ASSERT_NEAR(staggered[i], single[1000 + i] + 0.5f * single[i], 1e-4f) << i;
}

TEST_F(VoiceTest, AFullPoolCutsTheOldestOneShotAndNeverALoop) {
    // The loop is the oldest voice of all, so choosing by age alone would cut it; the pool must
    // pass over it and take `first`.
    const VoiceHandle music = Voices().Play(tone, VoiceSettings{.loop = true});
    const VoiceHandle first = Voices().Play(tone, {});
    const VoiceHandle second = Voices().Play(tone, {});
    const VoiceHandle third = Voices().Play(tone, {});
    ASSERT_EQ(Voices().PlayingCount(), 4);

    const VoiceHandle fourth = Voices().Play(tone, {});
    EXPECT_TRUE(fourth.Valid());
    EXPECT_FALSE(Voices().Playing(first));
    for (const VoiceHandle voice : {music, second, third, fourth}) EXPECT_TRUE(Voices().Playing(voice));

    // A loop asking for a voice takes a one-shot's too.
    const VoiceHandle ambience = Voices().Play(tone, VoiceSettings{.loop = true});
    EXPECT_FALSE(Voices().Playing(second));
    EXPECT_TRUE(Voices().Playing(ambience));
    EXPECT_TRUE(Voices().Playing(music));
    EXPECT_EQ(Voices().PlayingCount(), 4);
}

TEST_F(VoiceTest, APoolOfLoopsDropsNewSoundsAndSaysSoOnce) {
    std::vector<VoiceHandle> loops;
    for (int i = 0; i < Voices().Capacity(); ++i)
        loops.push_back(Voices().Play(tone, VoiceSettings{.loop = true}));
    // Watches from after the pool is filled, as filling it must not warn. The two refused plays
    // below share one warning.
    Testing::ExpectLog full(LogLevel::Warning, "every voice holds a looping sound");
    EXPECT_FALSE(Voices().Play(tone, {}).Valid());
    EXPECT_FALSE(Voices().Play(tone, VoiceSettings{.loop = true}).Valid());
    EXPECT_EQ(full.Count(), 1);
    for (const VoiceHandle voice : loops) EXPECT_TRUE(Voices().Playing(voice));

    // Freeing one loop's voice is enough for new sounds to be taken again.
    Voices().Stop(loops[0]);
    EXPECT_TRUE(Voices().Play(tone, {}).Valid());
}

// Guards callers that keep a handle too long: once its voice has ended, the handle must not act on
// whichever voice came after.
TEST_F(VoiceTest, AHandleOfAnEndedVoiceNoLongerReachesItsSlot) {
    const VoiceHandle old = Voices().Play(tone, {});
    Voices().Stop(old);
    const VoiceHandle current = Voices().Play(tone, {});
    Voices().Stop(old);
    // Had the old handle still reached a voice, this would mute it and the level check below would
    // fail.
    Voices().Apply(old, VoiceSettings{.volume = 0.0f});
    EXPECT_TRUE(Voices().Playing(current));
    EXPECT_GT(Rms(Left(2000)), 0.1f);
}

TEST_F(VoiceTest, PausingSilencesEverythingUntilResumed) {
    const VoiceHandle music = Voices().Play(tone, VoiceSettings{.loop = true});
    const VoiceHandle shot = Voices().Play(tone, {});
    device.Render(1000);
    Voices().PauseAll();
    EXPECT_TRUE(Voices().Paused());
    // Paused voices are kept, new one-shots are dropped, and a new loop waits.
    EXPECT_FALSE(Voices().Play(tone, {}).Valid());
    const VoiceHandle waiting = Voices().Play(tone, VoiceSettings{.loop = true});
    EXPECT_TRUE(waiting.Valid());
    const std::vector<float> paused = device.Render(8000);
    EXPECT_EQ(Testing::Peak(paused), 0.0f);
    // A paused voice still counts as playing, so callers do not take a pause for the end of a
    // sound.
    for (const VoiceHandle voice : {music, shot, waiting}) EXPECT_TRUE(Voices().Playing(voice));

    Voices().ResumeAll();
    EXPECT_FALSE(Voices().Paused());
    // The music, the first one-shot and the loop that waited. The one-shot had used only 1000 of
    // its 44100 frames, and the 8000 rendered while paused did not use up more.
    EXPECT_EQ(Voices().PlayingCount(), 3);
    EXPECT_GT(Rms(Left(2000)), 0.1f);
}

TEST_F(VoiceTest, AStereoClipKeepsItsChannelsApart) {
    // Sound on the left channel only.
    const ClipHandle left = device.Clips().Create(Sine(441.0, 0.5, 0.5f, 2, 0.0f)).Value();
    // OpenAL does not place stereo buffers in space, so the channels stay apart at full spatial
    // blend as well as at none.
    for (const float blend : {0.0f, 1.0f}) {
        SCOPED_TRACE(blend);
        Voices().Play(left, VoiceSettings{.spatialBlend = blend});
        const std::vector<float> mix = device.Render(4000);
        EXPECT_GT(Rms(Channel(mix, 0, Settle)), 0.2f);
        EXPECT_EQ(Rms(Channel(mix, 1, Settle)), 0.0f);
        Voices().StopAll();
    }
}

}  // namespace
}  // namespace Velmo::Engine
