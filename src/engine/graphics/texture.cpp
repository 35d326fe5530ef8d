#include "engine/graphics/texture.h"

#include <SDL.h>

namespace Velmo::Engine {

Texture Texture::Adopt(SDL_Texture* texture, std::int32_t width, std::int32_t height, LifetimeToken owner) {
    Texture handle;
    if (!texture) return handle;
    handle.shared_ = std::make_shared<Shared>();
    handle.shared_->texture = texture;
    handle.shared_->width = width;
    handle.shared_->height = height;
    handle.shared_->owner = std::move(owner);
    return handle;
}

Texture::Shared::~Shared() {
    // A renderer frees its textures when it is destroyed; freeing one again afterwards would be a double
    // free.
    if (texture && owner.Alive()) SDL_DestroyTexture(texture);
}

}  // namespace Velmo::Engine
