#include "engine/scene/collider_2d.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace Velmo::Engine {

bool Collider2D::OverlapPoint(Vector2 world) const {
    Vector3 point{world.x, world.y, 0.0f};
    if (const auto* transform = Object().GetComponent<Transform>()) {
        const Vector3 planeOrigin = transform->WorldPosition();
        const auto local = transform->InverseTransformPoint({world.x, world.y, planeOrigin.z});
        if (!local) return false;
        point = *local;
    }
    const Vector2 fromCentre = point.XY() - offset;
    if (shape == Shape::Circle) return fromCentre.Length() <= radius;
    return std::fabs(fromCentre.x) <= size.x * 0.5f && std::fabs(fromCentre.y) <= size.y * 0.5f;
}

Collider2D* TopmostColliderAt(const Scene& scene, Vector2 world, std::span<const std::string> sortingLayers) {
    Collider2D* topmost = nullptr;
    SortKey topKey;
    scene.VisitComponents(false, [&](Component& component) {
        auto* collider = dynamic_cast<Collider2D*>(&component);
        if (collider == nullptr || !collider->ActiveAndEnabled() || !collider->OverlapPoint(world))
            return true;
        const SortKey key = SortKeyOf(collider->Object(), sortingLayers);
        if (topmost == nullptr || !(key < topKey)) {
            topmost = collider;
            topKey = key;
        }
        return true;
    });
    return topmost;
}

}  // namespace Velmo::Engine
