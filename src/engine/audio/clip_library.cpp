/*
 * Turns samples into OpenAL buffers and hands out numbered handles to them. Load answers from the
 * path cache or decodes the file, Create takes samples directly, and both end in Add, which checks
 * the shape, uploads and appends to clips_. Without a context Add skips the upload, so the clip
 * keeps its info and has buffer 0. Info and BufferOf turn a handle back into a position in clips_.
 */
#include "engine/audio/clip_library.h"

#include "engine/audio/al_context.h"
#include "engine/audio/sound_file.h"
#include "engine/core/log.h"

namespace Velmo::Engine {
namespace {

Status CheckShape(const PcmSamples& samples) {
    if (samples.channels != 1 && samples.channels != 2) return Fail("a clip is mono or stereo");
    if (samples.sampleRate < 1 || samples.sampleRate > 384000)
        return Fail("a clip's sample rate is out of range");
    // Frames() rounds down, so the remainder is checked too: 3 stereo samples count as 1 frame but
    // leave one over and are refused.
    if (samples.Frames() == 0 || samples.interleaved.size() % static_cast<std::size_t>(samples.channels) != 0)
        return Fail("a clip needs whole frames, at least one");
    if (samples.interleaved.size() > MaxClipSamples) return Fail("a clip is too long to keep");
    return Status::Success();
}

}  // namespace

ClipLibrary::ClipLibrary(const AlContext& context) : context_(context) {}

ClipLibrary::~ClipLibrary() {
    // OpenAL will not delete a buffer still attached to a source, so the voices must have let go
    // of theirs by now.
    if (!context_.Bind()) return;
    for (Clip& clip : clips_)
        if (clip.buffer != 0) alDeleteBuffers(1, &clip.buffer);
}

Result<ClipHandle> ClipLibrary::Load(std::string_view assetPath) {
    std::string key(assetPath);
    if (auto known = byPath_.find(key); known != byPath_.end()) return known->second;
    Result<ClipHandle> result = Decode(key);
    if (!result) Log::Error("[Audio] " + result.Error());
    byPath_.emplace(std::move(key), result);
    return result;
}

Result<ClipHandle> ClipLibrary::Decode(const std::string& assetPath) {
    // An absolute asset path replaces root_ here, as the path operator / does by definition.
    Result<PcmSamples> decoded = DecodeSoundFile(root_ / assetPath);
    if (!decoded) return Fail("sound file " + assetPath + " " + decoded.Error());
    Result<ClipHandle> added = Add(*decoded);
    if (!added) return Fail("sound file " + assetPath + ": " + added.Error());
    return added;
}

Result<ClipHandle> ClipLibrary::Create(const PcmSamples& samples, std::string_view assetPath) {
    std::string key(assetPath);
    // Failed loads are cached as well, so a path whose file could not be played also counts as
    // taken.
    if (!key.empty() && byPath_.contains(key)) return Fail("the asset path of a made clip is taken already");
    Result<ClipHandle> added = Add(samples);
    // A failed Add is not stored, which leaves the path free for another try.
    if (added && !key.empty()) byPath_.emplace(std::move(key), added);
    return added;
}

Result<ClipHandle> ClipLibrary::Add(const PcmSamples& samples) {
    if (Status shape = CheckShape(samples); !shape) return Fail(shape.Error());
    Clip clip;
    clip.info = ClipInfo{samples.channels, samples.sampleRate, samples.Frames()};
    if (context_.Bind()) {
        // Clears any error left by earlier calls, so the checks below report on these calls alone.
        alGetError();
        alGenBuffers(1, &clip.buffer);
        if (alGetError() != AL_NO_ERROR) return Fail("OpenAL has no room for another clip");
        alBufferData(clip.buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.interleaved.data(),
                     static_cast<ALsizei>(samples.interleaved.size() * sizeof(std::int16_t)),
                     samples.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &clip.buffer);
            return Fail("OpenAL refused the clip's samples");
        }
    }
    clips_.push_back(clip);
    // The id is the position plus one: the first clip gets 1, and 0 stays the invalid handle.
    // Clips are never removed, so an id keeps its meaning for the library's life.
    return ClipHandle(static_cast<std::uint32_t>(clips_.size()));
}

// The pointer leads into clips_, so use it before another clip is added; growth can move the
// entries.
const ClipInfo* ClipLibrary::Info(ClipHandle clip) const {
    if (!clip.Valid() || clip.id_ > clips_.size()) return nullptr;
    return &clips_[clip.id_ - 1].info;
}

unsigned ClipLibrary::BufferOf(ClipHandle clip) const {
    if (!clip.Valid() || clip.id_ > clips_.size()) return 0;
    return clips_[clip.id_ - 1].buffer;
}

}  // namespace Velmo::Engine
