#pragma once

// The one omen test of the game: a hero lacks the omens a rift imposes and it does not support. The lobby
// refuses such a pairing before a run, and combat applies the omen penalty when it happens anyway; a hero
// lacking one omen or five pays the same single penalty.

#include "game/definitions/rift_omen_type.h"

namespace Velmo::Rifts {

struct RiftOmenRules {
    // The required omens that are not among the supported ones.
    static constexpr RiftOmenType Missing(RiftOmenType required, RiftOmenType supported) {
        return required & ~supported;
    }
    static constexpr bool Incompatible(RiftOmenType required, RiftOmenType supported) {
        return Missing(required, supported) != RiftOmenType::None;
    }
};

}  // namespace Velmo::Rifts
