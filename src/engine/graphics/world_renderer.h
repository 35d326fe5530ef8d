#pragma once

// Draws the scene's world, beneath the UI: every active, enabled SpriteRenderer with a sprite, through
// the main camera, back to front.
//
// Order is the one Collider2D's topmost query uses: sorting layer (as listed in the options), order in
// the layer, then nearness (a smaller world z on top), and scene order on a tie, later on top. A sprite
// sits centred on its object's world position (its nearest ancestor's, when it has no Transform), turns
// with the world rotation, and takes its size from its `size` in world units or else from its image at
// the options' pixels per unit, times the world scale; a negative scale mirrors it like a flip.
//
// Sprites outside the view are not drawn, nor are those behind the camera (below its world z). An image
// that cannot be loaded is said once in the log and its sprites are skipped.
//
// One renderer draws frame after frame: it keeps its sort buffer and the textures of the sprites it drew,
// so a steady scene costs no allocation and no rasterisation.

#include <cstdint>
#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite_textures.h"
#include "engine/graphics/texture_cache.h"
#include "engine/graphics/world_draw_options.h"
#include "engine/scene/sprite_renderer.h"

namespace Velmo::Engine {

class Scene;
class WorldProjection;

// What a frame drew, for tests and diagnostics.
struct WorldDrawStats {
    bool hadCamera = false;  // false: the canvas was cleared to black and nothing drawn
    int drawn = 0;
    int culled = 0;   // outside the view, behind the camera, empty or fully transparent
    int skipped = 0;  // their image could not be loaded
};

class WorldRenderer {
public:
    // Clears the canvas to the camera's background and draws the sprites over it, filling the canvas.
    WorldDrawStats Draw(Canvas& canvas, const Scene& scene, TextureCache& cache,
                        const WorldDrawOptions& options = {});

    // Whether a Draw now would paint anything different from the last one: a sprite, the camera or the
    // canvas size changed. A steady world then costs a walk of its sprites instead of a frame.
    bool NeedsDraw(const Canvas& canvas, const Scene& scene, const WorldDrawOptions& options = {});
    // Image paths it holds textures or failures for.
    std::size_t KnownSpriteCount() const { return textures_.Size(); }

private:
    struct Queued {
        SortKey key;
        std::uint32_t sequence = 0;
        const SpriteRenderer* renderer = nullptr;
    };

    void Collect(const Scene& scene, const WorldDrawOptions& options);
    // A digest of everything a Draw reads: the camera, the output size and each queued sprite's state.
    std::uint64_t Signature(const Canvas& canvas, const Scene& scene, const WorldDrawOptions& options);
    void DrawSprite(Canvas& canvas, const SpriteRenderer& sprite, const WorldProjection& projection,
                    TextureCache& cache, const WorldDrawOptions& options, WorldDrawStats& stats);

    std::vector<Queued> queue_;
    SpriteTextures textures_;
    std::uint64_t drawnSignature_ = 0;
    bool drawnOnce_ = false;
};

}  // namespace Velmo::Engine
