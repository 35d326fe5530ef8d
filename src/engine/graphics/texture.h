#pragma once

// A texture on the GPU (or in the software renderer's memory) that many holders share: labels, sprites and
// caches keep copies of the handle, and the pixels go when the last copy does.
//
// A texture belongs to the canvas that made it. Once that canvas is gone the handle stays safe to hold and
// copy but reads as invalid; the renderer took the pixels with it.

#include <cstdint>
#include <memory>

#include "engine/core/lifetime.h"

struct SDL_Texture;

namespace Velmo::Engine {

class Texture {
public:
    Texture() = default;

    // Takes ownership of the texture, which lives as long as the owner's token does.
    static Texture Adopt(SDL_Texture* texture, std::int32_t width, std::int32_t height, LifetimeToken owner);

    bool Valid() const { return shared_ && shared_->owner.Alive(); }
    explicit operator bool() const { return Valid(); }
    std::int32_t Width() const { return shared_ ? shared_->width : 0; }
    std::int32_t Height() const { return shared_ ? shared_->height : 0; }
    std::int64_t ByteSize() const { return std::int64_t{Width()} * Height() * 4; }
    // Null once the canvas is gone.
    SDL_Texture* Native() const { return Valid() ? shared_->texture : nullptr; }

    // The same texture, not equal pixels.
    bool operator==(const Texture& other) const { return shared_ == other.shared_; }

private:
    struct Shared {
        SDL_Texture* texture = nullptr;
        std::int32_t width = 0;
        std::int32_t height = 0;
        LifetimeToken owner;
        Shared() = default;
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;
        ~Shared();
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace Velmo::Engine
