#pragma once

// Every clip a device can play: decoded from files once and kept by asset path, or made from samples.
//
// Clips stay until the device closes; a sound made in code is made once (at start-up, say), not per play.
// A file that cannot be played is a failure value, logged the first time only; asking again gives the same
// failure without touching the disk. On a silent device clips still decode, so broken content is reported
// all the same.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/pcm_samples.h"
#include "engine/core/result.h"

namespace Velmo::Engine {

class AlContext;

class ClipLibrary {
public:
    explicit ClipLibrary(const AlContext& context);
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // Relative asset paths are read from under this folder; the cache keys on the path as given.
    void SetAssetRoot(std::filesystem::path root) { root_ = std::move(root); }

    Result<ClipHandle> Load(std::string_view assetPath);
    // Mono or stereo, at least one frame, a sample rate from 1 Hz to 384 kHz. Given an asset path not yet
    // known, Load of that path gives this clip from then on, so sounds made in code play by name.
    Result<ClipHandle> Create(const PcmSamples& samples, std::string_view assetPath = {});

    // Null for an invalid handle.
    const ClipInfo* Info(ClipHandle clip) const;
    std::size_t Count() const { return clips_.size(); }

    // The OpenAL buffer that holds the clip; 0 when silent or unknown.
    unsigned BufferOf(ClipHandle clip) const;

private:
    struct Clip {
        ClipInfo info;
        unsigned buffer = 0;
    };

    Result<ClipHandle> Decode(const std::string& assetPath);
    Result<ClipHandle> Add(const PcmSamples& samples);

    const AlContext& context_;
    std::filesystem::path root_;
    std::vector<Clip> clips_;
    std::unordered_map<std::string, Result<ClipHandle>> byPath_;
};

}  // namespace Velmo::Engine
