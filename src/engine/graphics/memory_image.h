#pragma once

// A picture that lives in memory (a download) under a reserved name that reads like an asset path, so
// an image element or a sprite names it the way it names a file. The store keeps only the encoded bytes,
// checked by their header before they are kept; TextureCache::Load decodes them like a file's. Each entry
// belongs to one MemoryImage and leaves the store when it is destroyed. Names are never reused, so a
// texture cached under a name never shows another picture.
//
// Main thread only, like the texture cache that reads it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/graphics/image_decoder.h"

namespace Velmo::Engine {

class MemoryImage {
public:
    // Every reserved name begins so; no content file does.
    static constexpr std::string_view kNamePrefix = "@memory/";

    struct Stored {
        std::vector<std::uint8_t> bytes;
        ImageLimits limits;
    };

    // PNG or JPEG whose byte count and header size are within the limits; nothing is decoded here.
    static Result<MemoryImage> Create(std::vector<std::uint8_t> bytes, const ImageLimits& limits);

    MemoryImage(MemoryImage&& other) noexcept;
    MemoryImage& operator=(MemoryImage&& other) noexcept;
    MemoryImage(const MemoryImage&) = delete;
    MemoryImage& operator=(const MemoryImage&) = delete;
    ~MemoryImage();

    const std::string& Name() const { return name_; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    static bool IsName(std::string_view path) { return path.starts_with(kNamePrefix); }
    // The bytes kept under the name, or nullptr when no MemoryImage holds it.
    static const Stored* Find(std::string_view name);
    static std::size_t Count();

private:
    MemoryImage(std::string name, std::int32_t width, std::int32_t height)
        : name_(std::move(name)), width_(width), height_(height) {}
    void Release();

    std::string name_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

}  // namespace Velmo::Engine
