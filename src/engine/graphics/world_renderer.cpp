/*
 * Paints a scene's sprites onto a canvas and tells whether painting again would change the
 * picture. Collect walks the scene into queue_ and sorts it back to front; Draw then hands each
 * entry to DrawSprite, which places it through the projection, culls it or fetches its texture,
 * and counts the outcome. Signature runs the same Collect and hashes what it finds, and NeedsDraw
 * compares that with the hash the last Draw stored. Queue entries are raw pointers into the scene,
 * so the queue is refilled before it is read and must not be used once the scene has changed.
 */
#include "engine/graphics/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/graphics/memory_image.h"
#include "engine/graphics/world_projection.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Velmo::Engine {

namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Joins a relative file name to the asset root: "ship.png" under "assets" becomes
// "assets/ship.png". Absolute paths and memory image names pass through unchanged, as does
// everything when the root is empty.
std::string SpritePath(const std::string& sprite, const WorldDrawOptions& options) {
    if (options.assetRoot.empty() || std::filesystem::path(sprite).is_absolute() ||
        MemoryImage::IsName(sprite))
        return sprite;
    return (std::filesystem::path(options.assetRoot) / sprite).string();
}

// Screen degrees turn clockwise, world degrees counter-clockwise; whole turns are no turn, so an upright
// sprite keeps being snapped to whole pixels.
float ScreenRotation(float worldDegrees) {
    // fmod keeps the sign of its first argument: 90 gives -90, 370 gives -10, and 720 gives -0.0,
    // which the next line turns into plain zero.
    const float degrees = std::fmod(-worldDegrees, 360.0f);
    return degrees == 0.0f ? 0.0f : degrees;
}

// FNV-1a over the bytes of plain values.
class Digest {
public:
    // Hashes the object's own bytes, so it suits plain values only; a type that points to its
    // contents would be hashed by address.
    template <typename T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    // Which object it is, not what it holds.
    void AddIdentity(const void* object) { Add(reinterpret_cast<std::uintptr_t>(object)); }
    // Strings choose this overload over the template. The length goes in first, so "ab" then "c"
    // differs from "a" then "bc".
    void Add(const std::string& text) {
        Add(text.size());
        for (const char c : text) Add(c);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

void WorldRenderer::Collect(const Scene& scene, const WorldDrawOptions& options) {
    queue_.clear();
    struct Context {
        std::vector<Queued>& queue;
        std::span<const std::string> layers;
    } context{queue_, options.sortingLayers};
    // One reference captured, so the callback needs no allocation of its own.
    scene.VisitComponents(false, [&context](Component& component) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component);
        if (sprite == nullptr || !sprite->ActiveAndEnabled() || sprite->sprite.empty()) return true;
        // This renderer's own layer and order, in case the object has several.
        SortKey key{SortingLayerRank(context.layers, sprite->sortingLayer), sprite->sortingOrder, 0.0f};
        if (const auto* transform = sprite->Object().GetComponent<Transform>()) {
            const float z = transform->WorldPosition().z;
            // A smaller z has to sort later to end up on top, hence the minus: z = -2 gives 2 and
            // lands after z = 5, which gives -5. NaN has no consistent order and would break
            // std::sort, so it leaves nearness at 0.
            if (!std::isnan(z)) key.nearness = -z;
        }
        context.queue.push_back({key, static_cast<std::uint32_t>(context.queue.size()), sprite});
        return true;
    });
    // Scene order breaks ties, so a plain sort (which, unlike a stable one, allocates nothing) keeps it.
    std::sort(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
        if (a.key < b.key) return true;
        if (b.key < a.key) return false;
        return a.sequence < b.sequence;
    });
}

std::uint64_t WorldRenderer::Signature(const Canvas& canvas, const Scene& scene,
                                       const WorldDrawOptions& options) {
    Digest digest;
    const PixelSize output = canvas.OutputSize();
    digest.Add(output.width);
    digest.Add(output.height);
    const Camera* camera = options.camera != nullptr ? options.camera : MainCamera(scene);
    digest.AddIdentity(camera);
    if (camera != nullptr) {
        digest.Add(camera->orthographicSize);
        digest.Add(camera->background);
        if (const Transform* transform = PlacingTransform(camera->Object()))
            digest.Add(transform->WorldPosition());
    }
    Collect(scene, options);
    for (const Queued& queued : queue_) {
        const SpriteRenderer& sprite = *queued.renderer;
        digest.AddIdentity(&sprite);
        digest.Add(sprite.sprite);
        digest.Add(sprite.tint);
        digest.Add(sprite.flipX);
        digest.Add(sprite.flipY);
        digest.Add(sprite.size.has_value());
        if (sprite.size) digest.Add(*sprite.size);
        digest.Add(queued.key);
        if (const Transform* transform = PlacingTransform(sprite.Object())) {
            digest.Add(transform->WorldPosition());
            digest.Add(transform->WorldScale());
            digest.Add(transform->WorldRotation());
        }
    }
    return digest.Value();
}

bool WorldRenderer::NeedsDraw(const Canvas& canvas, const Scene& scene, const WorldDrawOptions& options) {
    // Before the first Draw there is nothing to compare with, so the answer is true without a walk
    // of the scene.
    return !drawnOnce_ || Signature(canvas, scene, options) != drawnSignature_;
}

WorldDrawStats WorldRenderer::Draw(Canvas& canvas, const Scene& scene, TextureCache& cache,
                                   const WorldDrawOptions& options) {
    drawnSignature_ = Signature(canvas, scene, options);
    drawnOnce_ = true;
    WorldDrawStats stats;
    const PixelSize output = canvas.OutputSize();
    const Camera* camera = options.camera != nullptr ? options.camera : MainCamera(scene);
    const std::optional<WorldProjection> projection =
        camera != nullptr ? WorldProjection::For(*camera, {static_cast<float>(output.width),
                                                           static_cast<float>(output.height)})
                          : std::nullopt;
    // A camera that exists but cannot be projected ends here too, with hadCamera still false.
    if (!projection) {
        canvas.Clear(Color::Black());
        return stats;
    }
    stats.hadCamera = true;
    canvas.Clear(camera->background);
    Collect(scene, options);
    for (const Queued& queued : queue_)
        DrawSprite(canvas, *queued.renderer, *projection, cache, options, stats);
    textures_.EndFrame();
    return stats;
}

void WorldRenderer::DrawSprite(Canvas& canvas, const SpriteRenderer& sprite,
                               const WorldProjection& projection, TextureCache& cache,
                               const WorldDrawOptions& options, WorldDrawStats& stats) {
    const Transform* transform = PlacingTransform(sprite.Object());
    const Vector3 centre = transform != nullptr ? transform->WorldPosition() : Vector3{};
    // Written as a negated >= so that a NaN depth is culled as well.
    if (!(centre.z >= projection.Eye().z) || sprite.tint.a <= 0.0f) {
        ++stats.culled;
        return;
    }

    const std::string path = SpritePath(sprite.sprite, options);
    Vector2 worldSize;
    if (sprite.size) {
        worldSize = *sprite.size;
    } else {
        // The image is consulted for its size only when the sprite sets none. A 200 x 100 image at
        // 100 pixels per unit is 2 x 1 world units.
        const std::optional<Vector2> natural = textures_.NaturalSize(path, cache);
        if (!natural) {
            ++stats.skipped;
            return;
        }
        const float pixelsPerUnit = options.pixelsPerUnit > 0.0f ? options.pixelsPerUnit : 100.0f;
        worldSize = *natural / pixelsPerUnit;
    }
    if (transform != nullptr) {
        const Vector3 scale = transform->WorldScale();
        // The sign of the scale is kept for the flips below: 2 x 1 units scaled by (-1.5, 1)
        // become -3 x 1, drawn 150 x 50 pixels at 50 pixels per unit.
        worldSize = {worldSize.x * scale.x, worldSize.y * scale.y};
    }

    const Vector2 drawn =
        Vector2{std::fabs(worldSize.x), std::fabs(worldSize.y)} * projection.PixelsPerUnit();
    const Vector2 onScreen = projection.WorldToScreen(centre);
    // However it is turned, the sprite stays within half its diagonal of its centre.
    const float reach = 0.5f * std::hypot(drawn.x, drawn.y);
    const Vector2 screen = projection.ScreenSize();
    // Non-finite values are refused before the bounds tests, since comparisons with NaN are false
    // and would let the sprite through.
    if (!Finite(onScreen) || !Finite(drawn) || drawn.x <= 0.0f || drawn.y <= 0.0f ||
        onScreen.x + reach < 0.0f || onScreen.y + reach < 0.0f || onScreen.x - reach > screen.x ||
        onScreen.y - reach > screen.y) {
        ++stats.culled;
        return;
    }

    // Requested after the bounds tests, so a sprite culled by them asks for no texture.
    const Texture texture = textures_.For(path, drawn, cache);
    if (!texture.Valid()) {
        ++stats.skipped;
        return;
    }
    TextureDraw how;
    how.tint = sprite.tint;
    how.rotationDegrees = transform != nullptr ? ScreenRotation(transform->WorldRotation()) : 0.0f;
    // A negative scale mirrors the sprite, and a flip on top of it mirrors it back.
    how.flipX = sprite.flipX != (worldSize.x < 0.0f);
    how.flipY = sprite.flipY != (worldSize.y < 0.0f);
    // The rectangle is given by its top left corner, so half the drawn size comes off the centre:
    // 150 x 50 around (400, 300) starts at (325, 275).
    canvas.DrawTexture(texture, {onScreen.x - drawn.x * 0.5f, onScreen.y - drawn.y * 0.5f, drawn.x, drawn.y},
                       how);
    ++stats.drawn;
}

}  // namespace Velmo::Engine
