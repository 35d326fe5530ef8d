/*
 * Words a spin for display, reading the entry only when there is one.
 */
#include "game/definitions/slot_spin_result.h"

namespace Velmo::RPG {

std::string SlotSpinResult::DisplayText() const {
    if (!entry) return "Sem recompensa";
    return entry->Reward().GetDisplayText(1);
}

}  // namespace Velmo::RPG
