/*
 * Decodes the shipped sound effects and checks by measurement that they suit play together: short,
 * stereo, alike in loudness and distinct from one another. Judge reduces a decoded clip to a
 * Measure, taking length and brightness from the Mono mix, loudness from that mix after LessBass,
 * and peak from the raw samples. The first two tests gather measures in a map by name and compare
 * them pairwise, while the last one compares two stretches of a single clip through Brightness.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_file.h"

namespace Velmo::Engine {
namespace {

// Without the environment variable the path is relative to the working directory, so the tests
// then have to run from the source root.
std::filesystem::path ShippedSounds() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content" / "audio" / "sfx";
}

// What a one-shot is judged by, over the left and right channels mixed.
struct Measure {
    double seconds = 0.0;
    double loudestDecibels = -200.0;  // RMS of the loudest 50 ms, bass counted less
    double brightness = 0.0;          // RMS frequency in Hz: where its energy sits
    int peak = 0;
};

// Averages the channels of a frame and scales by 32768 into -1 to 1: a stereo frame of 16384 and 0
// becomes 0.25.
std::vector<double> Mono(const PcmSamples& pcm) {
    const auto channels = static_cast<std::size_t>(pcm.channels);
    std::vector<double> mono(pcm.Frames());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        double sum = 0.0;
        for (std::size_t c = 0; c < channels; ++c) sum += pcm.interleaved[i * channels + c];
        mono[i] = sum / static_cast<double>(channels) / 32768.0;
    }
    return mono;
}

// The RMS frequency of a stretch: the energy of its steps against its own.
double Brightness(const std::vector<double>& x, std::size_t from, std::size_t to, int rate) {
    double energy = 0.0;
    double steps = 0.0;
    // Starts one past `from` because a step needs the sample before it. There is no bounds check,
    // so `to` must not exceed the size of x.
    for (std::size_t i = from + 1; i < to; ++i) {
        energy += x[i] * x[i];
        steps += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    }
    // For a sine, steps over energy is about (2 pi f / rate) squared, so the root scaled by rate /
    // 2 pi gives f back: 441 Hz at 44100 measures about 440.9. Silence has no energy to divide by
    // and gives 0.
    return energy > 0.0 ? std::sqrt(steps / energy) * rate / (2.0 * std::numbers::pi) : 0.0;
}

// A one-pole high-pass at 150 Hz: loudness counts bass less, as the ear does.
std::vector<double> LessBass(const std::vector<double>& x, int rate) {
    const double rc = 1.0 / (2.0 * std::numbers::pi * 150.0);
    // At 44100 Hz this is about 0.979; the nearer to 1, the more of the low end passes.
    const double a = rc / (rc + 1.0 / rate);
    std::vector<double> y(x.size(), 0.0);
    for (std::size_t i = 1; i < x.size(); ++i) y[i] = a * (y[i - 1] + x[i] - x[i - 1]);
    return y;
}

Measure Judge(const PcmSamples& pcm) {
    const std::vector<double> x = Mono(pcm);
    const std::vector<double> heard = LessBass(x, pcm.sampleRate);
    Measure m;
    m.seconds = static_cast<double>(x.size()) / pcm.sampleRate;
    // 50 ms is 2205 frames at 44100 Hz. A clip shorter than that is judged as one window of its
    // whole length.
    const std::size_t window = std::min<std::size_t>(x.size(), static_cast<std::size_t>(pcm.sampleRate / 20));
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum += heard[i] * heard[i];
        // Keeps a running sum over the last `window` samples, adding the newest and dropping the
        // one that slid out, so the scan stays linear in the clip's length.
        if (i >= window) sum -= heard[i - window] * heard[i - window];
        // Sums count only once the window is full, first at i = window - 1; a partial sum divided
        // by the full window would understate the level.
        if (i + 1 >= window) loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    // The floor keeps log10 away from zero: digital silence comes out as -200 dB, the same as
    // Measure's default.
    m.loudestDecibels = 10.0 * std::log10(std::max(loudest, 1e-20));
    m.brightness = Brightness(x, 0, x.size(), pcm.sampleRate);
    // The peak is read per channel before mixing, since averaging could hide one channel near full
    // scale. Widening to int lets -32768 become 32768.
    for (const std::int16_t s : pcm.interleaved) m.peak = std::max(m.peak, std::abs(static_cast<int>(s)));
    return m;
}

constexpr const char* Sounds[] = {"slot_start", "slot_tick", "slot_reel_lock", "slot_anticipation",
                                  "slot_win",   "slot_pity", "slot_jackpot"};

TEST(SoundEffects, EachIsAShortStereoOneShotAtOneLoudnessAndTheyAreToldApart) {
    std::map<std::string, Measure> measured;
    for (const char* name : Sounds) {
        SCOPED_TRACE(name);
        const Result<PcmSamples> pcm = DecodeSoundFile(ShippedSounds() / (std::string(name) + ".ogg"));
        ASSERT_TRUE(pcm.Ok()) << pcm.Error();
        EXPECT_EQ(pcm->channels, 2);
        EXPECT_EQ(pcm->sampleRate, 44100);
        const Measure m = Judge(*pcm);
        EXPECT_GE(m.seconds, 0.05);
        EXPECT_LE(m.seconds, 2.5);
        EXPECT_LT(m.peak, 32000) << "no sample reaches full scale";
        measured[name] = m;
    }
    // A name listed twice would fold into one entry and fail here. It also ensures the lookups by
    // name below find existing entries, as operator[] would otherwise insert an empty Measure
    // while the map is being walked.
    ASSERT_EQ(measured.size(), std::size(Sounds));

    const auto [quietest, loudest] = std::minmax_element(
        measured.begin(), measured.end(),
        [](const auto& a, const auto& b) { return a.second.loudestDecibels < b.second.loudestDecibels; });
    // Bounding the extremes bounds every pair. 4 dB is a ratio of about 1.58 in RMS amplitude.
    EXPECT_LT(loudest->second.loudestDecibels - quietest->second.loudestDecibels, 4.0) << "one loudness";
    EXPECT_GT(quietest->second.loudestDecibels, -24.0);

    // The tick is the shortest, the jackpot the longest; the lock sits lowest, the win above it.
    for (const auto& [name, m] : measured) {
        if (name != "slot_tick") {
            EXPECT_GT(m.seconds, measured["slot_tick"].seconds) << name;
        }
        if (name != "slot_jackpot") {
            EXPECT_LT(m.seconds, measured["slot_jackpot"].seconds) << name;
        }
        if (name != "slot_reel_lock") {
            EXPECT_GT(m.brightness, measured["slot_reel_lock"].brightness) << name;
        }
    }
    EXPECT_GT(measured["slot_win"].brightness, 2.0 * measured["slot_reel_lock"].brightness);
    // No two could pass for each other: each differs from every other in length or in where it sits.
    for (const auto& [a, ma] : measured) {
        for (const auto& [b, mb] : measured) {
            // The map is ordered by name, so this visits each pair once and skips a sound against
            // itself: 21 pairs for 7 sounds.
            if (a >= b) continue;
            // The gap is relative to the longer of the two: 0.50 s and 0.56 s differ enough (0.06
            // > 0.056), 0.50 s and 0.55 s do not (0.05 < 0.055).
            const bool length = std::abs(ma.seconds - mb.seconds) > 0.1 * std::max(ma.seconds, mb.seconds);
            const bool colour =
                std::abs(ma.brightness - mb.brightness) > 0.1 * std::max(ma.brightness, mb.brightness);
            EXPECT_TRUE(length || colour) << a << " and " << b;
        }
    }
}

// The Rift staging's stingers stand beside the slot machine's: one loudness with them, and none that could
// pass for another.
constexpr const char* RiftStingers[] = {"rift_presentation_intro", "rift_showcase_entrance",
                                        "rift_showcase_critical", "rift_showcase_finish"};

TEST(SoundEffects, TheRiftStingersShareTheLoudnessAndAreToldApartFromEveryOther) {
    std::map<std::string, Measure> measured;
    // The two arrays differ in length and so in type; spans give them one type to loop over.
    for (const auto& list :
         {std::span<const char* const>(Sounds), std::span<const char* const>(RiftStingers)}) {
        for (const char* name : list) {
            SCOPED_TRACE(name);
            const Result<PcmSamples> pcm = DecodeSoundFile(ShippedSounds() / (std::string(name) + ".ogg"));
            ASSERT_TRUE(pcm.Ok()) << pcm.Error();
            EXPECT_EQ(pcm->channels, 2);
            measured[name] = Judge(*pcm);
        }
    }
    // Only the stingers take the outer loop, because pairs within the slot set are covered by the
    // test above.
    for (const char* name : RiftStingers) {
        const Measure& m = measured[name];
        EXPECT_LE(m.seconds, 2.5) << name;
        EXPECT_LT(m.peak, 32000) << name;
        for (const auto& [other, mo] : measured) {
            if (other == name) continue;
            EXPECT_LT(std::abs(m.loudestDecibels - mo.loudestDecibels), 4.0) << name << " and " << other;
            const bool length = std::abs(m.seconds - mo.seconds) > 0.1 * std::max(m.seconds, mo.seconds);
            const bool colour =
                std::abs(m.brightness - mo.brightness) > 0.1 * std::max(m.brightness, mo.brightness);
            EXPECT_TRUE(length || colour) << name << " and " << other;
        }
    }
}

TEST(SoundEffects, TheAnticipationRisesToItsTop) {
    const Result<PcmSamples> pcm = DecodeSoundFile(ShippedSounds() / "slot_anticipation.ogg");
    ASSERT_TRUE(pcm.Ok()) << pcm.Error();
    const std::vector<double> x = Mono(*pcm);
    // Turns seconds into a sample index. Brightness reads up to the index for 0.95 s, so the clip
    // has to last at least that long.
    const auto at = [&](double seconds) { return static_cast<std::size_t>(seconds * pcm->sampleRate); };
    EXPECT_GT(Brightness(x, at(0.7), at(0.95), pcm->sampleRate),
              1.5 * Brightness(x, at(0.05), at(0.3), pcm->sampleRate));
}

}  // namespace
}  // namespace Velmo::Engine
