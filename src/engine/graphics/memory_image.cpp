/*
 * Keeps encoded pictures in one process-wide map from generated names to bytes and limits. Create
 * checks the header, stores the bytes and returns a MemoryImage whose name is the key; Release
 * erases that entry. An empty name marks an object that owns nothing, and the move operations rely
 * on it.
 */
#include "engine/graphics/memory_image.h"

#include <map>

#include "engine/graphics/image_header.h"

namespace Velmo::Engine {

namespace {

struct Store {
    // The transparent comparator lets Find look up a string_view without building a string.
    std::map<std::string, MemoryImage::Stored, std::less<>> entries;
    std::uint64_t lastSerial = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

Result<MemoryImage> MemoryImage::Create(std::vector<std::uint8_t> bytes, const ImageLimits& limits) {
    if (bytes.size() > limits.maxBytes) return Fail("the picture has too many bytes");
    Result<ImageHeader> header = ReadImageHeader(bytes);
    if (!header) return Fail(header.Error());
    if (header->width <= 0 || header->height <= 0 || header->width > limits.maxWidth ||
        header->height > limits.maxHeight)
        return Fail("the picture is too large");
    Store& store = TheStore();
    // The serial rises after the checks have passed, so refused pictures use up no number; the
    // first name is "@memory/1".
    std::string name = std::string(kNamePrefix) + std::to_string(++store.lastSerial);
    store.entries.emplace(name, Stored{std::move(bytes), limits});
    return MemoryImage(std::move(name), header->width, header->height);
}

MemoryImage::MemoryImage(MemoryImage&& other) noexcept
    : name_(std::move(other.name_)), width_(other.width_), height_(other.height_) {
    // A moved-from string has unspecified contents. Without the clear, other's destructor could
    // erase the entry this object now owns.
    other.name_.clear();
}

MemoryImage& MemoryImage::operator=(MemoryImage&& other) noexcept {
    if (this != &other) {
        // Drops the entry held so far before its name is overwritten; otherwise nothing would be
        // left to erase it.
        Release();
        name_ = std::move(other.name_);
        width_ = other.width_;
        height_ = other.height_;
        other.name_.clear();
    }
    return *this;
}

MemoryImage::~MemoryImage() { Release(); }

void MemoryImage::Release() {
    if (!name_.empty()) TheStore().entries.erase(name_);
    name_.clear();
}

// The pointer stays valid while other entries come and go, since map nodes do not move, but it
// dangles once the owning MemoryImage releases the entry.
const MemoryImage::Stored* MemoryImage::Find(std::string_view name) {
    const auto& entries = TheStore().entries;
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

std::size_t MemoryImage::Count() { return TheStore().entries.size(); }

}  // namespace Velmo::Engine
