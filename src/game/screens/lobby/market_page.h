#pragma once

// The market page ("EVOLUÇÃO"): the gold balance, the evolution core, and the item shop in the
// catalogue's order, where an item is bought or sold one at a time and a consumable also in bulk. Prices,
// stacks and gold are the player's rules; the page calls them, toasts the answer and opens itself again.

#include <cstdint>

#include "game/screens/lobby/lobby_page.h"

namespace Velmo::RPG {
class ItemData;
}

namespace Velmo::UI {

void BuildMarketPage(LobbyView& lobby);
void BuyItem(LobbyView& lobby, const RPG::ItemData* item, std::int32_t price, std::int32_t minPlayerLevel);
void SellItem(LobbyView& lobby, const RPG::ItemData* item);

}  // namespace Velmo::UI
