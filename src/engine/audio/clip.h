#pragma once

// A handle to a clip held by a ClipLibrary (it means nothing to another library), and what is known
// about the clip.

#include <cstddef>
#include <cstdint>

namespace Velmo::Engine {

class ClipHandle {
public:
    ClipHandle() = default;
    bool Valid() const { return id_ != 0; }
    explicit operator bool() const { return Valid(); }
    bool operator==(const ClipHandle&) const = default;

private:
    friend class ClipLibrary;
    explicit ClipHandle(std::uint32_t id) : id_(id) {}
    std::uint32_t id_ = 0;
};

struct ClipInfo {
    int channels = 0;
    int sampleRate = 0;
    std::size_t frames = 0;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

}  // namespace Velmo::Engine
