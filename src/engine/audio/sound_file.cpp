#include "engine/audio/sound_file.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <sndfile.h>

namespace Velmo::Engine {
namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

// Samples of at most 16 bits come out as they are stored; anything else is rounded from floats.
bool StoredAsShorts(int format) {
    const int subtype = format & SF_FORMAT_SUBMASK;
    return subtype == SF_FORMAT_PCM_S8 || subtype == SF_FORMAT_PCM_U8 || subtype == SF_FORMAT_PCM_16;
}

// Reads floats a block at a time and clips them into shorts. Compressed and float files hold values beyond
// -1..1 now and then, which a plain short read would wrap; libsndfile's scaled short read avoids that only
// by raising the whole file to its own peak, which would undo the level it was mastered at.
sf_count_t ReadClipped(SNDFILE* file, PcmSamples& pcm, sf_count_t frames) {
    constexpr sf_count_t BlockFrames = 16384;
    std::vector<float> block(static_cast<std::size_t>(BlockFrames) * static_cast<std::size_t>(pcm.channels));
    std::size_t filled = 0;
    sf_count_t total = 0;
    while (total < frames) {
        const sf_count_t read = sf_readf_float(file, block.data(), std::min(BlockFrames, frames - total));
        if (read <= 0) break;
        const std::size_t count = static_cast<std::size_t>(read) * static_cast<std::size_t>(pcm.channels);
        const PcmSamples part = PcmSamples::FromFloat({block.data(), count}, pcm.channels, pcm.sampleRate);
        std::copy(part.interleaved.begin(), part.interleaved.end(),
                  pcm.interleaved.begin() + static_cast<std::ptrdiff_t>(filled));
        filled += count;
        total += read;
    }
    return total;
}

}  // namespace

Result<double> SoundFileSeconds(const std::filesystem::path& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) return Fail(std::string("cannot be read as sound: ") + sf_strerror(nullptr));
    if (info.samplerate <= 0) return Fail("has no sample rate");
    return static_cast<double>(info.frames) / info.samplerate;
}

Result<PcmSamples> DecodeSoundFile(const std::filesystem::path& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) return Fail(std::string("cannot be read as sound: ") + sf_strerror(nullptr));
    if (info.channels != 1 && info.channels != 2)
        return Fail("has " + std::to_string(info.channels) + " channels; only mono and stereo are played");
    if (info.samplerate <= 0) return Fail("has no sample rate");
    if (info.frames <= 0) return Fail("holds no samples");
    const auto frames = static_cast<std::size_t>(info.frames);
    const auto channels = static_cast<std::size_t>(info.channels);
    if (frames > MaxClipSamples / channels) return Fail("is too long to keep decoded");

    PcmSamples pcm;
    pcm.channels = info.channels;
    pcm.sampleRate = info.samplerate;
    pcm.interleaved.resize(frames * channels);
    const sf_count_t read = StoredAsShorts(info.format)
                                ? sf_readf_short(file.get(), pcm.interleaved.data(), info.frames)
                                : ReadClipped(file.get(), pcm, info.frames);
    if (read <= 0) return Fail(std::string("cannot be decoded: ") + sf_strerror(file.get()));
    // A truncated file decodes as far as it goes.
    pcm.interleaved.resize(static_cast<std::size_t>(read) * channels);
    return pcm;
}

}  // namespace Velmo::Engine
