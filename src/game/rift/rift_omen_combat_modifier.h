#pragma once

// The price of entering a rift with a hero that lacks one of its omens: the enemy's hits on the player
// land ten times as hard, the player's damage is a tenth (in whole points), and no natural 20 or 19 is a
// critical any more.

#include <cstdint>

#include "game/definitions/rift_omen_type.h"

namespace Velmo::Combat {

class RiftOmenCombatModifier {
public:
    static constexpr std::int32_t IncomingDamageMultiplier = 10;
    static constexpr std::int32_t OutgoingDamageDivisor = 10;

    // The rift imposes an omen the hero does not support.
    static constexpr bool IsIncompatible(Rifts::RiftOmenType required, Rifts::RiftOmenType supported) {
        return (required & ~supported) != Rifts::RiftOmenType::None;
    }
    // A positive damage divided in whole points when incompatible (9 gives 0, 25 gives 2); otherwise,
    // or for nothing, unchanged.
    static constexpr std::int32_t ReduceDealtDamage(std::int32_t afterBarrierDamage, bool incompatible) {
        return incompatible && afterBarrierDamage > 0 ? afterBarrierDamage / OutgoingDamageDivisor
                                                      : afterBarrierDamage;
    }
    // Natural 20s and the execution on 19 need it.
    static constexpr bool CanCritical(bool incompatible) { return !incompatible; }
};

}  // namespace Velmo::Combat
