#pragma once

// Rectangles and the scale-and-translate transforms that place elements in a panel.
//
// The toolkit has no rotation: an element is moved by its layout box, its paint-time translation and
// scaled about its centre, so every transform is a scale per axis followed by a translation.

#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace Velmo::Engine {

struct Transform2D {
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset;

    constexpr Vector2 Apply(Vector2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    constexpr Rect Apply(Rect r) const {
        const Vector2 a = Apply(Vector2{r.x, r.y});
        return {a.x, a.y, r.width * scale.x, r.height * scale.y};
    }
    // this ∘ inner: inner applies first.
    constexpr Transform2D Then(const Transform2D& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, Apply(inner.offset)};
    }
    constexpr bool Invertible() const { return scale.x != 0.0f && scale.y != 0.0f; }
    constexpr Vector2 Unapply(Vector2 p) const {
        return {(p.x - offset.x) / scale.x, (p.y - offset.y) / scale.y};
    }
};

}  // namespace Velmo::Engine
