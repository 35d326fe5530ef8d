// The combat's shipped sounds: every clip the content names opens, none is a copy of another, and all
// stand at one loudness, so the game's own volume scales are what sets them apart.

#include "game/definitions/combat_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_file.h"
#include "engine/core/file_system.h"
#include "engine/core/json.h"

namespace Velmo::Engine {
namespace {

std::filesystem::path ShippedContent() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

// Averages the channels of each frame and scales to -1..1: a stereo frame of 16384 and 0 becomes
// 0.25.
std::vector<double> Mono(const PcmSamples& pcm) {
    std::vector<double> mono(pcm.Frames());
    const auto channels = static_cast<std::size_t>(pcm.channels);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        double sum = 0.0;
        for (std::size_t c = 0; c < channels; ++c) sum += pcm.interleaved[i * channels + c];
        mono[i] = sum / static_cast<double>(channels) / 32768.0;
    }
    return mono;
}

// The RMS of the loudest 50 ms in dB below full scale, after a one-pole high-pass at 150 Hz: loudness
// counts bass less, as the ear does (the slot machine's sounds are judged the same way).
double LoudestWindowDecibels(const std::vector<double>& x, int rate) {
    const double rc = 1.0 / (2.0 * std::numbers::pi * 150.0);
    // At 44100 Hz this is about 0.979. The nearer to 1, the more bass passes.
    const double a = rc / (rc + 1.0 / rate);
    std::vector<double> heard(x.size(), 0.0);
    for (std::size_t i = 1; i < x.size(); ++i) heard[i] = a * (heard[i - 1] + x[i] - x[i - 1]);
    // Fifty milliseconds is 2205 frames at 44100 Hz; a shorter clip is measured whole.
    const std::size_t width = std::min<std::size_t>(x.size(), static_cast<std::size_t>(rate / 20));
    double sum = 0.0, best = 0.0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        sum += heard[i] * heard[i];
        // Keeps a running sum: the newest square comes in and the one that left the window goes
        // out, so the window isn't summed again for each frame. Only full windows compete for
        // best.
        if (i >= width) sum -= heard[i - width] * heard[i - width];
        if (i + 1 >= width) best = std::max(best, sum / static_cast<double>(width));
    }
    // The sum is of squares, so 10 * log10 already gives the RMS in decibels. The floor turns
    // silence into -120 dB instead of minus infinity.
    return 10.0 * std::log10(std::max(best, 1e-12));
}

// Sorts its own copy, leaving the caller's order alone. The list must not be empty; with an even
// count it takes the upper of the middle two.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What a sound is, coarsely: its loudness and brightness over sixteen slices of its length, its length,
// and its spectrum at third-octave points.
std::vector<double> Fingerprint(const std::vector<double>& x, int rate) {
    // Holds 16 + 16 + 1 + 24 = 57 numbers whatever the clip's length, so two prints can be
    // compared index by index.
    std::vector<double> print;
    constexpr std::size_t kSlices = 16;
    std::vector<double> envelope, crossings;
    for (std::size_t s = 0; s < kSlices; ++s) {
        // Neighbouring slices share their bound, so no sample is lost to rounding: 1000 samples
        // give 0..62, then 62..125.
        const std::size_t begin = x.size() * s / kSlices, end = x.size() * (s + 1) / kSlices;
        double energy = 0.0;
        std::size_t zero = 0;
        for (std::size_t i = begin; i < end; ++i) {
            energy += x[i] * x[i];
            if (i > begin && (x[i] >= 0.0) != (x[i - 1] >= 0.0)) ++zero;
        }
        const double n = static_cast<double>(std::max<std::size_t>(1, end - begin));
        envelope.push_back(std::sqrt(energy / n));
        // Sign changes per sample stand for brightness: a 1 kHz tone at 44100 Hz changes sign 2000
        // times a second, which gives about 0.18.
        crossings.push_back(4.0 * static_cast<double>(zero) / n);
    }
    const double loudest = std::max(1e-12, *std::max_element(envelope.begin(), envelope.end()));
    // Relative to the loudest slice, so the same sound at another volume keeps its print.
    for (double e : envelope) print.push_back(e / loudest);
    print.insert(print.end(), crossings.begin(), crossings.end());
    // Four per second of length: clips an eighth of a second apart already differ by 0.5 here.
    print.push_back(4.0 * static_cast<double>(x.size()) / rate);
    std::vector<double> spectrum;
    for (int k = 0; k < 24; ++k) {
        // Three steps to the octave, from 100 Hz at k = 0 to about 20.3 kHz at k = 23.
        const double w = 2.0 * std::numbers::pi * 100.0 * std::pow(2.0, k / 3.0) / rate;
        double re = 0.0, im = 0.0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            re += x[i] * std::cos(w * static_cast<double>(i));
            im -= x[i] * std::sin(w * static_cast<double>(i));
        }
        spectrum.push_back(std::hypot(re, im));
    }
    const double peak = std::max(1e-12, *std::max_element(spectrum.begin(), spectrum.end()));
    // Maps 60 dB below the peak, or less, to -1 and the peak to about 0; a tenth of the peak gives
    // -0.33. The small addend keeps the logarithm of zero finite.
    for (double m : spectrum) print.push_back(std::max(-60.0, 20.0 * std::log10(m / peak + 1e-6)) / 60.0);
    return print;
}

TEST(CombatSounds, EachNamedClipOpensIsItsOwnSoundAndStandsAtOneLoudness) {
    const auto text = FileSystem::Real().ReadFile(ShippedContent() / "definitions" / "combat_sounds.json");
    ASSERT_TRUE(text) << text.Error();
    RPG::CombatSounds sounds;
    ASSERT_TRUE(ReadJson(*text, sounds));
    std::vector<std::string> paths;
    // Walks the type's own field list, so the paths aren't repeated by hand here.
    RPG::CombatSounds::Fields().ForEach([&](const auto& field) {
        paths.push_back((sounds.*field.member).Text());
        return true;
    });
    ASSERT_EQ(paths.size(), 17u);

    std::vector<std::vector<double>> prints;
    std::vector<double> levels;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_FALSE(path.empty());
        const Result<PcmSamples> pcm = DecodeSoundFile(ShippedContent() / path);
        ASSERT_TRUE(pcm) << pcm.Error();
        // Between a tenth of a second and three seconds: at 44100 Hz, more than 4410 frames and
        // fewer than 132300.
        EXPECT_GT(pcm->Frames(), static_cast<std::size_t>(pcm->sampleRate / 10));
        EXPECT_LT(pcm->Frames(), static_cast<std::size_t>(pcm->sampleRate * 3));
        const std::vector<double> mono = Mono(*pcm);
        // levels and prints grow in the order of paths, so an index into prints also names its
        // clip in the messages below.
        levels.push_back(LoudestWindowDecibels(mono, pcm->sampleRate));
        prints.push_back(Fingerprint(mono, pcm->sampleRate));
    }

    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, 4.0) << "one loudness";
    // And the fight's sounds stand where the lobby's do.
    std::vector<double> lobby;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedContent() / "audio" / "sfx")) {
        if (!entry.path().filename().string().starts_with("slot_")) continue;
        const Result<PcmSamples> pcm = DecodeSoundFile(entry.path());
        ASSERT_TRUE(pcm) << pcm.Error();
        lobby.push_back(LoudestWindowDecibels(Mono(*pcm), pcm->sampleRate));
    }
    // Median reads an element, so it needs at least one lobby sound.
    ASSERT_FALSE(lobby.empty());
    EXPECT_NEAR(Median(levels), Median(lobby), 2.0);

    for (std::size_t i = 0; i < prints.size(); ++i) {
        // Starting past i takes each pair once and never sets a clip against itself: 136 pairs for
        // 17 clips.
        for (std::size_t j = i + 1; j < prints.size(); ++j) {
            double distance = 0.0;
            for (std::size_t k = 0; k < prints[i].size(); ++k)
                distance += std::pow(prints[i][k] - prints[j][k], 2);
            EXPECT_GT(std::sqrt(distance), 0.5) << paths[i] << " and " << paths[j] << " sound alike";
        }
    }
}

}  // namespace
}  // namespace Velmo::Engine
