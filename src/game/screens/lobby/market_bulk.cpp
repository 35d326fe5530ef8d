/*
 * Lets a market row buy or sell an item in lots. QuoteBulk turns the player's gold, stock and
 * chosen lot into counts and totals; Update shows them, while Buy and Sell work out a fresh quote
 * before they change anything. ConfigureConsumableBulkV22 builds the selector and ties the
 * controls together through one shared BulkRow. After a successful trade the player is saved first
 * and the lobby refreshed last.
 */
#include "game/screens/lobby/market_bulk.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/number_format.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_element.h"
#include "game/definitions/item_data.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/item_row.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;

namespace {

// Gold is a 32-bit count, so this is the ceiling that sales must not push it over.
constexpr std::int32_t kMaxGold = std::numeric_limits<std::int32_t>::max();

// One row's controls, for one build of the page: the elements all sit in the row whose handlers hold this.
struct BulkRow {
    LobbyView* lobby;
    // Held weakly, so each handler has to fetch the item again and stop when it is gone.
    Engine::Weak<const RPG::ItemData> item;
    std::int32_t unitPrice;
    std::int32_t minLevel;
    Engine::DropDown* choice;
    Engine::Label* priceLabel;
    Engine::Button* buy;
    Engine::Button* sell;
    Engine::Label* saleTotal;

    // The index is good for V22BulkOptions because the selector was filled from that array in the
    // same order. An index outside it gives no selection, which RequestedBulkV22 treats as "x1".
    std::optional<std::string_view> Selection() const {
        const int index = choice->Index();
        if (index < 0 || index >= static_cast<int>(V22BulkOptions.size())) return std::nullopt;
        return V22BulkOptions[static_cast<std::size_t>(index)];
    }
};

void Update(const BulkRow& row) {
    const Player::PlayerData* player = row.lobby->Player();
    const RPG::ItemData* item = row.item.Get();
    if (player == nullptr || item == nullptr) {
        row.buy->Enabled(false);
        row.sell->Enabled(false);
        return;
    }
    const BulkQuote quote = QuoteBulk(*player, *item, row.unitPrice, row.Selection());
    row.priceLabel->SetText(quote.buyCount == 0 ? std::string("SEM SALDO / ESPAÇO")
                                                : "● " + BulkNumber(quote.buyPrice) + " OURO");
    row.buy->SetText(quote.buyCount == 0 ? std::string("COMPRAR") : "COMPRAR x" + BulkNumber(quote.buyCount));
    row.sell->SetText(quote.sellCount == 0 ? std::string("VENDER")
                                           : "VENDER x" + BulkNumber(quote.sellCount));
    row.saleTotal->SetText(quote.sellCount == 0 ? std::string("Sem unidades vendáveis")
                                                : "+" + BulkNumber(quote.saleTotal) + " OURO");
    // The level is checked apart from the quote: below the minimum level the row still shows count
    // and price, but the button stays disabled.
    row.buy->Enabled(quote.buyCount > 0 && player->PlayerLevel() >= row.minLevel);
    row.sell->Enabled(quote.sellCount > 0);
}

void Buy(const BulkRow& row) {
    Player::PlayerData* player = row.lobby->Player();
    const RPG::ItemData* item = row.item.Get();
    if (player == nullptr || item == nullptr) return;
    // Quoted again at the click, since gold or stock may have changed since the row was last
    // updated.
    const BulkQuote quote = QuoteBulk(*player, *item, row.unitPrice, row.Selection());
    if (quote.buyCount <= 0 || player->PlayerLevel() < row.minLevel) {
        row.lobby->ShowFeedback("Ouro, nível ou espaço insuficiente para este pacote.", false);
        Update(row);
        return;
    }
    // The count was bounded by the gold, so the price fits in it.
    const auto price = static_cast<std::int32_t>(quote.buyPrice);
    // Gold is taken before the items are given, so a refused payment adds nothing. The save comes
    // after both, so it holds the finished trade.
    if (!player->TrySpendGold(price)) {
        Update(row);
        return;
    }
    player->AddItem(item->ItemId(), quote.buyCount);
    player->SaveCurrentData();
    row.lobby->ShowFeedback(BulkNumber(quote.buyCount) + "x " + item->DisplayName() + " comprado(s) por " +
                                BulkNumber(price) + " ouro.",
                            true);
    // No Update on this path, unlike the failed ones: the refresh rebuilds the page, so the row's
    // element pointers must not be used after it.
    LobbyView& lobby = *row.lobby;
    lobby.RefreshEverything();
    lobby.RefreshEvolutionMarketV22();
}

void Sell(const BulkRow& row) {
    Player::PlayerData* player = row.lobby->Player();
    const RPG::ItemData* item = row.item.Get();
    if (player == nullptr || item == nullptr || item->SellPrice() <= 0) return;
    const BulkQuote quote = QuoteBulk(*player, *item, row.unitPrice, row.Selection());
    // The copies are removed before any gold is paid, so a failed removal pays nothing.
    if (quote.sellCount <= 0 || !player->RemoveItem(item->ItemId(), quote.sellCount)) {
        row.lobby->ShowFeedback("Quantidade indisponível para venda.", false);
        Update(row);
        return;
    }
    // SellMaximum kept the count within the room left below the gold ceiling, so the total fits in
    // 32 bits.
    const auto total = static_cast<std::int32_t>(quote.saleTotal);
    player->AddGold(total, false);
    player->SaveCurrentData();
    row.lobby->ShowFeedback(BulkNumber(quote.sellCount) + "x " + item->DisplayName() + " vendido(s) por " +
                                BulkNumber(total) + " ouro.",
                            true);
    LobbyView& lobby = *row.lobby;
    lobby.RefreshEverything();
    lobby.RefreshEvolutionMarketV22();
}

}  // namespace

// The most copies that can be sold without taking gold past its ceiling. With 2,147,483,000 gold
// and a price of 100, 647 gold of room allows 6 copies, even if 20 are free. A price below 1 means
// not for sale, and returning early also avoids dividing by zero.
std::int32_t SellMaximum(std::int32_t gold, std::int32_t sellPrice, std::int32_t freeCopies) {
    if (sellPrice < 1) return 0;
    // Negative gold counts as 0, because subtracting it from the largest value would overflow.
    const std::int32_t headroom = kMaxGold - std::max(gold, 0);
    return std::max(0, std::min(freeCopies, headroom / sellPrice));
}

// Equipped copies are held back from sale: 5 owned with 2 equipped leaves 3.
std::int32_t FreeCopies(const Player::PlayerData& player, const RPG::ItemData& item) {
    return std::max(0, player.GetItemQuantity(item.ItemId()) - player.GetEquippedCount(item.ItemId()));
}

// Works out both sides without changing the player. With a stack limit of 99, 95 held, 1000 gold
// and a price of 300, there is room for 4 but gold for 3: "x1" buys 1 for 300, "MAX" buys 3 for
// 900 and "x10" buys none.
BulkQuote QuoteBulk(const Player::PlayerData& player, const RPG::ItemData& item, std::int32_t unitPrice,
                    std::optional<std::string_view> selection) {
    BulkQuote quote;
    quote.buyMaximum = std::max(0, item.MaxStack() - player.GetItemQuantity(item.ItemId()));
    // A price below 1 skips the division, so only the room in the stack limits the count, and the
    // total below comes to 0.
    if (unitPrice >= 1) quote.buyMaximum = std::min(quote.buyMaximum, std::max(player.Gold(), 0) / unitPrice);
    quote.buyCount = RequestedBulkV22(selection, quote.buyMaximum);
    // Widened before multiplying, so the product is worked out in 64 bits.
    quote.buyPrice = static_cast<std::int64_t>(std::max(unitPrice, 0)) * quote.buyCount;
    quote.sellMaximum = SellMaximum(player.Gold(), item.SellPrice(), FreeCopies(player, item));
    quote.sellCount = RequestedBulkV22(selection, quote.sellMaximum);
    quote.saleTotal = static_cast<std::int64_t>(item.SellPrice()) * quote.sellCount;
    return quote;
}

// Follows the device's number culture, unlike the kit's Num, which prints plain digits.
std::string BulkNumber(std::int64_t value) {
    return Engine::FormatNumber(value, "N0", Engine::NumberCulture::Device());
}

// The selector goes to the top of the area and the sale total to its end. The price label and both
// buttons are kept as pointers, so they must live as long as the handlers set here.
void ConfigureConsumableBulkV22(LobbyView& lobby, const RPG::ItemData& item, std::int32_t unitPrice,
                                std::int32_t minLevel, Engine::Element& area, Engine::Label& priceLabel,
                                Engine::Button& buyButton, Engine::Button& sellButton) {
    auto field = std::make_unique<Engine::Element>();
    field->Class("bulk-field").Row().AlignItems(Engine::Align::Center).MarginTop(6.0f).MarginBottom(5.0f);
    field->Add(CreateLabel("LOTE", 9, CMuted, true)).MarginRight(8.0f).FlexShrink(0.0f);
    auto& choice = field->Add(std::make_unique<Engine::DropDown>(
        std::vector<std::string>(V22BulkOptions.begin(), V22BulkOptions.end()), 0));
    choice.Name("bulk-" + item.ItemId()).FlexGrow(1.0f);
    // Moving the field hands over its ownership but does not relocate the elements, so the
    // reference to the selector stays valid.
    area.Insert(0, std::move(field));
    auto& saleTotal = area.Add(CreateLabel("", 10, CMuted, true));
    saleTotal.AlignText(Engine::TextAlign::Center).MarginTop(4.0f);

    auto row = std::make_shared<BulkRow>(BulkRow{&lobby, WeakItem(&item), unitPrice, minLevel, &choice,
                                                 &priceLabel, &buyButton, &sellButton, &saleTotal});
    // Each action rebuilds the page, and with it the handler running it: it holds the row itself.
    choice.OnValueChanged([row](int) { Update(*row); });
    buyButton.Clicked([row] {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy outlives the dropped handler
        const std::shared_ptr<BulkRow> held = row;
        Buy(*held);
    });
    sellButton.Clicked([row] {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy outlives the dropped handler
        const std::shared_ptr<BulkRow> held = row;
        Sell(*held);
    });
    // Fills in the texts and button states for the initial "x1", since no change event has fired
    // yet.
    Update(*row);
}

}  // namespace Velmo::UI
