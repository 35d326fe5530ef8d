#pragma once

// Reads a whole sound file (OGG Vorbis, FLAC, WAV and the other formats libsndfile knows) into PCM.

#include <filesystem>

#include "engine/audio/pcm_samples.h"
#include "engine/core/result.h"

namespace Velmo::Engine {

// Longest clip taken, in samples over all channels: about 23 minutes of 48 kHz stereo. Longer files are
// refused rather than eating memory.
inline constexpr std::size_t MaxClipSamples = std::size_t{1} << 27;

// Mono or stereo only; anything else, an unreadable or empty file, is a failure.
Result<PcmSamples> DecodeSoundFile(const std::filesystem::path& path);

// How long the file plays, from its header alone.
Result<double> SoundFileSeconds(const std::filesystem::path& path);

}  // namespace Velmo::Engine
