#pragma once

// The inventory page ("INVENTÁRIO"): the seven equipment slots with what each holds, and the backpack,
// from which an item goes into its best slot in one tap. Equipping and removing are the player's rules;
// the page calls them, toasts the answer and opens itself again.

#include <string_view>

#include "game/definitions/item_kinds.h"
#include "game/screens/lobby/lobby_page.h"

namespace Velmo::RPG {
class ItemData;
}

namespace Velmo::Player {
class PlayerData;
}

namespace Velmo::UI {

// The slots in the order the page lists them and the one-tap equip tries them.
inline constexpr RPG::EquipmentSlot kEquipmentSlotOrder[] = {
    RPG::EquipmentSlot::Armor,  RPG::EquipmentSlot::Ring1,  RPG::EquipmentSlot::Ring2,
    RPG::EquipmentSlot::Amulet, RPG::EquipmentSlot::Stone1, RPG::EquipmentSlot::Stone2,
    RPG::EquipmentSlot::Relic};

void BuildInventoryPage(LobbyView& lobby);
void BuildEquipmentSummary(LobbyView& lobby);

// "ANEL I" and the like; "SLOT" for None or any other value.
std::string_view GetSlotDisplayName(RPG::EquipmentSlot slot);

// Among the slots the item fits, in page order: the first empty one, else the first that holds
// something else (its occupant is replaced), else the first. None for no item or one that fits nowhere.
RPG::EquipmentSlot GetPreferredEquipmentSlot(const Player::PlayerData& player, const RPG::ItemData* item);

void EquipItemSmart(LobbyView& lobby, const RPG::ItemData* item);

}  // namespace Velmo::UI
