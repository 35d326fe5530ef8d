#pragma once

// How the live state adds to a balance or a counter: a negative value counts as 0 and the sum stops at the
// type's maximum, since a counter that wrapped would read as nothing and then be saved as nothing.
// Private to the player library.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/core/numbers.h"

namespace Velmo::Player {

inline constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// A stored value held at its floor: a save or a setting below it reads as the floor.
inline std::int32_t AtLeast(std::int32_t value, std::int32_t low) { return std::max(value, low); }

template <typename Int>
void Raise(Int& counter, std::type_identity_t<Int> amount) {
    counter = Engine::SaturatingAdd(std::max<Int>(counter, 0), amount);
}

}  // namespace Velmo::Player
