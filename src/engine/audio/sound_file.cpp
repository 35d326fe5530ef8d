#include "engine/audio/sound_file.h"

#include <memory>
#include <string>

#include <sndfile.h>

namespace Velmo::Engine {
namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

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

    // Float files hold values beyond -1..1 now and then; scaled reading clips them instead of wrapping.
    sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

    PcmSamples pcm;
    pcm.channels = info.channels;
    pcm.sampleRate = info.samplerate;
    pcm.interleaved.resize(frames * channels);
    const sf_count_t read = sf_readf_short(file.get(), pcm.interleaved.data(), info.frames);
    if (read <= 0) return Fail(std::string("cannot be decoded: ") + sf_strerror(file.get()));
    // A truncated file decodes as far as it goes.
    pcm.interleaved.resize(static_cast<std::size_t>(read) * channels);
    return pcm;
}

}  // namespace Velmo::Engine
