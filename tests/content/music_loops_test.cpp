#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"

namespace Velmo::Engine {
namespace {

std::filesystem::path ShippedContent() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

// How far either side of the loop point the ordinary motion of the sound is taken from.
constexpr std::size_t Neighbourhood = 2048;

// The step from the last frame to the first, against the largest step between neighbours within
// `Neighbourhood` frames on either side of the loop point, over both channels: above 1 is a click.
double SeamJump(const PcmSamples& pcm) {
    const std::size_t frames = pcm.Frames();
    const auto channels = static_cast<std::size_t>(pcm.channels);
    const auto at = [&](std::size_t frame, std::size_t channel) {
        return static_cast<int>(pcm.interleaved[(frame % frames) * channels + channel]);
    };
    double worst = 0.0;
    for (std::size_t c = 0; c < channels; ++c) {
        int largest = 1;
        for (std::size_t i = frames - Neighbourhood; i < frames + Neighbourhood; ++i) {
            if (i == frames - 1) continue;  // the loop point itself
            largest = std::max(largest, std::abs(at(i + 1, c) - at(i, c)));
        }
        worst = std::max(worst, std::abs(at(0, c) - at(frames - 1, c)) / static_cast<double>(largest));
    }
    return worst;
}

double RmsDecibels(const PcmSamples& pcm) {
    double sum = 0.0;
    for (const std::int16_t s : pcm.interleaved) sum += static_cast<double>(s) * s;
    return 20.0 * std::log10(std::sqrt(sum / static_cast<double>(pcm.interleaved.size())) / 32768.0);
}

PcmSamples Tone(double cycles, std::size_t frames) {
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float v =
            0.5f * static_cast<float>(std::sin(6.283185307179586 * cycles * static_cast<double>(i) /
                                               static_cast<double>(frames)));
        samples[2 * i] = v;
        samples[2 * i + 1] = v;
    }
    return PcmSamples::FromFloat(samples, 2, 44100);
}

TEST(MusicLoopSeam, AWholeNumberOfCyclesJoinsAndACutOneClicks) {
    EXPECT_LE(SeamJump(Tone(200.0, 44100)), 1.0);
    EXPECT_GT(SeamJump(Tone(200.25, 44100)), 10.0);
}

struct Track {
    const char* file;
    std::size_t frames;
};

// Every loop is stereo at 44.1 kHz, a whole number of bars long.
constexpr Track Tracks[] = {
    {"audio/music/fenda_do_limiar.ogg", 2116800},        // 48 beats at 60 a minute
    {"audio/music/forja_sem_brasa.ogg", 1764000},        // 64 at 96
    {"audio/music/arquivo_dos_sussurros.ogg", 1984500},  // 60 at 80
    {"audio/music/coroa_em_ruinas.ogg", 1512000},        // 64 at 112
    {"audio/music/lobby.ogg", 2016000},                  // 64 at 84
    {"audio/music/title.ogg", 2381400},                  // 54 at 60
    {"audio/music/vaeltriz_tema.ogg", 1411200},          // 32 at 60
    {"audio/music/vaeltriz_elegia.ogg", 1323000},        // 36 at 72
    {"audio/music/vaeltriz_requiem.ogg", 1323000},       // 27 at 54
    {"audio/music/vaeltriz_lamento.ogg", 1323000},       // 40 at 80
};

TEST(MusicLoops, EachOpensAsAStereoClipOfItsLengthAndLoopsWithoutAJump) {
    AudioDevice device = AudioDevice::Silent();
    device.Clips().SetAssetRoot(ShippedContent());
    std::vector<double> loudness;
    for (const Track& track : Tracks) {
        SCOPED_TRACE(track.file);
        const Result<ClipHandle> clip = device.Clips().Load(track.file);
        ASSERT_TRUE(clip.Ok()) << clip.Error();
        const ClipInfo* info = device.Clips().Info(*clip);
        EXPECT_EQ(info->channels, 2);
        EXPECT_EQ(info->sampleRate, 44100);
        EXPECT_EQ(info->frames, track.frames);
        EXPECT_GE(info->Seconds(), 30.0);
        EXPECT_LE(info->Seconds(), 60.0);

        const Result<PcmSamples> pcm = DecodeSoundFile(ShippedContent() / track.file);
        ASSERT_TRUE(pcm.Ok()) << pcm.Error();
        EXPECT_LE(SeamJump(*pcm), 1.0);

        const auto [low, high] = std::minmax_element(pcm->interleaved.begin(), pcm->interleaved.end());
        EXPECT_GT(*low, -32000) << "no sample reaches full scale";
        EXPECT_LT(*high, 32000);
        loudness.push_back(RmsDecibels(*pcm));
    }
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    // The tracks are levelled by a weighting that counts bass less than plain RMS does, so bass-heavy ones
    // read louder here.
    EXPECT_LT(*loudest - *quietest, 5.0) << "the tracks play at one level";
    EXPECT_GT(*quietest, -20.0);
}

}  // namespace
}  // namespace Velmo::Engine
