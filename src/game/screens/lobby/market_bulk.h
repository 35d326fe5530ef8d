#pragma once

// The bulk controls of a consumable's market row: a "LOTE" choice of x1 to x1000 or MAX, and the buy and
// sell buttons that take that many at once. An amount that does not fit is refused rather than lowered,
// and a sale never takes gold past the 32-bit maximum.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/screens/lobby/lobby_page.h"

namespace Velmo::Engine {
class Button;
class Label;
}  // namespace Velmo::Engine
namespace Velmo::RPG {
class ItemData;
}
namespace Velmo::Player {
class PlayerData;
}

namespace Velmo::UI {

// Copies a sale may take while gold stays within the 32-bit maximum: min(free copies, headroom / price),
// 0 for an item that cannot be sold.
std::int32_t SellMaximum(std::int32_t gold, std::int32_t sellPrice, std::int32_t freeCopies);

// Copies not worn, never below 0.
std::int32_t FreeCopies(const Player::PlayerData& player, const RPG::ItemData& item);

// What a bulk row offers for the chosen amount.
struct BulkQuote {
    std::int32_t buyMaximum = 0;
    std::int32_t buyCount = 0;
    std::int64_t buyPrice = 0;
    std::int32_t sellMaximum = 0;
    std::int32_t sellCount = 0;
    std::int64_t saleTotal = 0;
};
BulkQuote QuoteBulk(const Player::PlayerData& player, const RPG::ItemData& item, std::int32_t unitPrice,
                    std::optional<std::string_view> selection);

// A count or total as the bulk texts write it, with the device's group separators.
std::string BulkNumber(std::int64_t value);

// Puts the choice at the top of the action column and the sale total at its foot, binds both buttons to
// the bulk actions and sets their texts and states.
void ConfigureConsumableBulkV22(LobbyView& lobby, const RPG::ItemData& item, std::int32_t unitPrice,
                                std::int32_t minLevel, Engine::Element& area, Engine::Label& priceLabel,
                                Engine::Button& buyButton, Engine::Button& sellButton);

}  // namespace Velmo::UI
