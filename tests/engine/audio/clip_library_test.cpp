/*
 * Exercises the clip library and the decoder beneath it, using sound files written with libsndfile
 * into a temporary folder that serves as the library's asset root. The tests write a file or build
 * samples, load or create a clip, then look at its info, its handle, the logged errors or the
 * rendered output. The fixture is built afresh for each test, so clip counts start from zero and
 * no cached path carries over. The later tests call DecodeSoundFile and PcmSamples::FromFloat
 * directly to compare exact sample values.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"
#include "sound_measure.h"
#include "support/log_expectations.h"

namespace Velmo::Engine {
namespace {

namespace fs = std::filesystem;
using Testing::TestRate;

// A folder of sound files written for the test, removed afterwards.
class ClipLibraryTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    ClipLibraryTest() : root(fs::temp_directory_path() / ("orvandel-clips-" + std::to_string(::getpid()))) {
        fs::create_directories(root);
        device.Clips().SetAssetRoot(root);
    }
    ~ClipLibraryTest() override { fs::remove_all(root); }

    // The ASSERT returns from this helper alone, not from the calling test, which carries on and
    // then fails at its load.
    void Write(const std::string& name, int format, const PcmSamples& pcm) {
        SF_INFO info{};
        info.samplerate = pcm.sampleRate;
        info.channels = pcm.channels;
        info.format = format;
        SNDFILE* file = sf_open((root / name).c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        // libsndfile counts frames here, not single samples, so a stereo frame of two shorts
        // counts as one.
        EXPECT_EQ(sf_writef_short(file, pcm.interleaved.data(), static_cast<sf_count_t>(pcm.Frames())),
                  static_cast<sf_count_t>(pcm.Frames()));
        // Closing completes the file on disk; a load before this could meet an unfinished header
        // or missing data.
        sf_close(file);
    }
    void WriteBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }

    fs::path root;
    // Loopback renders into memory, so what a clip sounds like can be measured without a sound
    // card.
    AudioDevice device = AudioDevice::OpenLoopback(TestRate);
};

// Covers integer, float, lossless and lossy files, in mono and stereo, and checks both the
// reported info and the sound itself.
TEST_F(ClipLibraryTest, DecodesEachFormatToAClipThatPlays) {
    struct Case {
        const char* name;
        int format;
        int channels;
    };
    const Case cases[] = {
        {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
        {"tone-float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2},
        {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2},
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.format, Testing::Sine(441.0, 0.25, 0.5f, c.channels));
        const Result<ClipHandle> clip = device.Clips().Load(c.name);
        ASSERT_TRUE(clip.Ok()) << clip.Error();
        const ClipInfo* info = device.Clips().Info(*clip);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->sampleRate, TestRate);
        // The tolerance of 0.01 s is 441 frames out of 11025.
        EXPECT_NEAR(info->Seconds(), 0.25, 0.01);

        device.Voices().Play(*clip, {});
        const std::vector<float> left = Testing::Channel(device.Render(4000), 0, Testing::Settle);
        EXPECT_NEAR(Testing::ToneHertz(left, TestRate), 441.0, 1.0);
        EXPECT_GT(Testing::Rms(left), 0.1f);
        // Without this the clip would still be sounding in the next case, whose tone could then
        // pass on leftover sound.
        device.Voices().StopAll();
    }
}

TEST_F(ClipLibraryTest, AClipIsDecodedOnceAndKeptByPath) {
    Write("click.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Testing::Sine(441.0, 0.1));
    const ClipHandle first = device.Clips().Load("click.wav").Value();
    // With the file gone, the second load can succeed only from what the library kept.
    fs::remove(root / "click.wav");
    const Result<ClipHandle> again = device.Clips().Load("click.wav");
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(*again, first);
    EXPECT_EQ(device.Clips().Count(), 1u);

    // An absolute path is read as it is.
    Write("other.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Testing::Sine(441.0, 0.1));
    EXPECT_TRUE(device.Clips().Load((root / "other.wav").string()).Ok());
}

// Four ways to fail: no file, a header with no stream behind it, no bytes at all, and a valid file
// with six channels.
TEST_F(ClipLibraryTest, AFileThatCannotPlayIsAnErrorLoggedOnceAndSilence) {
    WriteBytes("broken.ogg", "OggS but nothing after it that decodes");
    WriteBytes("empty.wav", "");
    Write(
        "surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
        PcmSamples{.interleaved = std::vector<std::int16_t>(6 * 100), .channels = 6, .sampleRate = TestRate});
    for (const char* name : {"missing.ogg", "broken.ogg", "empty.wav", "surround.wav"}) {
        SCOPED_TRACE(name);
        Testing::ExpectLog error(LogLevel::Error, name);
        const Result<ClipHandle> clip = device.Clips().Load(name);
        ASSERT_FALSE(clip.Ok());
        EXPECT_NE(clip.Error().find(name), std::string::npos);
        // The failure is remembered by path: asking again gives the same error text and adds no
        // second log line.
        const Result<ClipHandle> again = device.Clips().Load(name);
        EXPECT_EQ(again.Error(), clip.Error());
        EXPECT_EQ(error.Count(), 1);

        // ValueOr falls back to a default handle, which stands for no clip. Playing it yields no
        // voice, so a caller can pass a failed load straight on.
        EXPECT_FALSE(device.Voices().Play(clip.ValueOr({}), {}).Valid());
        EXPECT_EQ(Testing::Peak(device.Render(512)), 0.0f);
    }
    // Failed paths are remembered but do not count as clips.
    EXPECT_EQ(device.Clips().Count(), 0u);
}

TEST_F(ClipLibraryTest, MadeClipsMustBeMonoOrStereoWholeFramesAtARealRate) {
    const PcmSamples good = Testing::Sine(441.0, 0.01);
    struct Case {
        const char* what;
        PcmSamples samples;
    };
    // Each case breaks one rule and keeps the others. Three samples over two channels make one and
    // a half frames, so the data cannot be split evenly.
    const Case cases[] = {
        {"no samples", PcmSamples{.channels = 1, .sampleRate = TestRate}},
        {"three channels", PcmSamples{.interleaved = {1, 2, 3}, .channels = 3, .sampleRate = TestRate}},
        {"half a frame", PcmSamples{.interleaved = {1, 2, 3}, .channels = 2, .sampleRate = TestRate}},
        {"no rate", PcmSamples{.interleaved = good.interleaved, .channels = 1, .sampleRate = 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(device.Clips().Create(c.samples).Ok());
    }
    EXPECT_TRUE(device.Clips().Create(good).Ok());
    // Only the good clip is counted; the refused ones leave nothing behind.
    EXPECT_EQ(device.Clips().Count(), 1u);
}

TEST_F(ClipLibraryTest, AMadeClipWithAnAssetPathLoadsByIt) {
    const ClipHandle made = device.Clips().Create(Testing::Sine(441.0, 0.1), "generated/blip").Value();
    const Result<ClipHandle> loaded = device.Clips().Load("generated/blip");
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(*loaded, made);
    // The path is already taken, so a second clip under it is refused rather than replacing the
    // first, whose handle may be in use.
    EXPECT_FALSE(device.Clips().Create(Testing::Sine(441.0, 0.1), "generated/blip").Ok());
    EXPECT_EQ(device.Clips().Count(), 1u);
}

// A file plays at the level it was made at: a quiet track is not raised to full scale, and a compressed or
// float file's overshoot beyond full scale is clipped rather than wrapped round.
TEST_F(ClipLibraryTest, DecodingKeepsAFilesLevelAndClipsItsOvershoot) {
    const float quiet[] = {0.25f, -0.25f, 0.125f, 0.0f};
    const float loud[] = {0.5f, 1.5f, -1.5f, 0.0f};
    // Both passes write the same file name; opening for writing starts the file over. Calling
    // DecodeSoundFile directly keeps the library's cache by path out of it.
    for (const auto* samples : {quiet, loud}) {
        SF_INFO info{};
        info.samplerate = TestRate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* file = sf_open((root / "float.wav").c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        // Turns off libsndfile's own clipping on the writing side, so that holding 1.5 and -1.5 to
        // full scale is left to the decoder.
        sf_command(file, SFC_SET_CLIPPING, nullptr, SF_FALSE);
        sf_writef_float(file, samples, 4);
        sf_close(file);
        const Result<PcmSamples> pcm = DecodeSoundFile(root / "float.wav");
        ASSERT_TRUE(pcm.Ok()) << pcm.Error();
        // FromFloat sets the expected values: 0.25 becomes 8192, while 1.5 and -1.5 become 32767
        // and -32767.
        EXPECT_EQ(pcm->interleaved, PcmSamples::FromFloat({samples, 4}, 1, TestRate).interleaved);
    }

    const PcmSamples tone = Testing::Sine(441.0, 0.5, 0.25f, 2, 0.25f);
    Write("quiet.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, tone);
    const Result<PcmSamples> decoded = DecodeSoundFile(root / "quiet.ogg");
    ASSERT_TRUE(decoded.Ok()) << decoded.Error();
    const auto [low, high] = std::minmax_element(decoded->interleaved.begin(), decoded->interleaved.end());
    // Vorbis is lossy, so the peak is only near 0.25 * 32767, about 8192. The margin of 400 is
    // still far below what raising the track to full scale would give.
    EXPECT_NEAR(*high, 0.25 * 32767, 400);
    EXPECT_NEAR(*low, -0.25 * 32767, 400);
}

TEST(PcmSamplesTest, FloatsAreRoundedAndClipped) {
    // Full scale is symmetric at 32767, so -1 gives -32767 and not -32768. 0.5 scales to 16383.5
    // and rounds up to 16384; NaN, which has no order to clip by, becomes 0.
    const float input[] = {0.0f, 1.0f, -1.0f, 2.5f, -7.0f, 0.5f, std::numeric_limits<float>::quiet_NaN()};
    const PcmSamples pcm = PcmSamples::FromFloat(input, 1, 8000);
    EXPECT_EQ(pcm.interleaved, (std::vector<std::int16_t>{0, 32767, -32767, 32767, -32767, 16384, 0}));
    EXPECT_EQ(pcm.Frames(), 7u);
}

}  // namespace
}  // namespace Velmo::Engine
