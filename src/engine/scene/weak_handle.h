#pragma once

// Weak handles to scene objects and components. They read as none from the moment their target is
// destroyed, even while its memory waits for the end of the current dispatch.

#include "engine/core/lifetime.h"

namespace Velmo::Engine {

// Works for anything with a Token(): GameObject, every Component and every UI element.
template <typename T>
Weak<T> MakeWeak(T& target) {
    return Weak<T>(&target, target.Token());
}
// None for a null pointer.
template <typename T>
Weak<T> MakeWeak(T* target) {
    return target != nullptr ? MakeWeak(*target) : Weak<T>();
}

}  // namespace Velmo::Engine
