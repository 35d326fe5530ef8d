/*
 * Builds the market page from the player, the shop catalogue and the evolution section, and
 * carries out trades of a single copy. A row's button leads to BuyItem or SellItem, which check
 * the trade again, change the player's data, save it, toast the result and end in AfterTrade. That
 * step refreshes the lobby and reopens the page, because balance, owned counts and button states
 * are read once while the rows are built. Consumable rows hand both buttons to the bulk controls
 * instead. A refused trade toasts its reason and leaves the page as it stands.
 */
#include "game/screens/lobby/market_page.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/text_element.h"
#include "game/definitions/item_data.h"
#include "game/definitions/shop_catalog_data.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/evolution_core.h"
#include "game/screens/lobby/item_row.h"
#include "game/screens/lobby/lobby_kit.h"
#include "game/screens/lobby/market_bulk.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;

namespace {

void BuildBalanceCard(Element& content, const Player::PlayerData* player) {
    Element& card = content.Add(CreateWideInfoCard()).Class("market-balance");
    card.Add(CreateLabel("SALDO DISPONÍVEL", 10, CMuted, true));
    card.Add(CreateLabel("●  " + Num(player != nullptr ? player->Gold() : 0) + " OURO", 23, CGold, true))
        .MarginTop(3.0f);
}

// The caller must have checked entry.item, since the item is used here without a null test. A
// missing player is allowed: the row then shows 0 owned and neither Enabled test below can pass.
void AddShopRow(Element& content, LobbyView& lobby, const RPG::ShopCatalogEntry& entry) {
    const RPG::ItemData* item = entry.item.Get();
    const Player::PlayerData* player = lobby.Player();
    const std::int32_t price = entry.GetPrice();
    // An entry level of 0 is shown as "Nv. 1". BuyItem applies the same floor to the raw level it
    // receives.
    const std::int32_t minLevel = std::max(1, entry.minPlayerLevel);
    const std::int32_t owned = player != nullptr ? player->GetItemQuantity(item->ItemId()) : 0;

    Element& row = content.Add(CreateListRow()).Class("shop-row");
    row.MinHeight(92.0f);
    row.Add(CreateItemIcon(item->Icon().Text(), 62.0f)).FlexShrink(0.0f);
    AddItemInfo(row, item, item->ItemId(),
                {.nameSize = 16,
                 .marginLeft = 13.0f,
                 .descriptionMarginTop = 5.0f,
                 .metaSuffix = "  •  Nv. " + Num(minLevel) + "  •  Possui: " + Num(owned)});

    Element& actions = row.Add(std::make_unique<Element>()).Class("shop-actions").Column();
    actions.Width(154.0f).FlexShrink(0.0f).AlignItems(Engine::Align::Stretch).MarginLeft(10.0f);
    auto& priceLabel = actions.Add(CreateLabel("●  " + Num(price), 16, CGold, true));
    // A bulk row may say it has nothing to offer, which takes two lines in the column.
    priceLabel.AlignText(Engine::TextAlign::Center)
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MarginBottom(5.0f);
    auto& buy = actions.Add(CreateStyledButton("COMPRAR", CBurgundy, CIvory, 11, 0.0f, 34.0f, {}));
    const std::int32_t sellPrice = item->SellPrice();
    auto& sell = actions.Add(
        CreateStyledButton(sellPrice < 1 ? std::string("NÃO VENDÁVEL") : "VENDER  ● " + Num(sellPrice),
                           CPanelSoft, CText, 9, 0.0f, 28.0f, {}));
    // Named by the item, for scripts that trade in one row of many.
    buy.Name("buy-" + item->ItemId());
    sell.Name("sell-" + item->ItemId()).MarginTop(5.0f);

    // Mirrors the checks in BuyItem. With a MaxStack of 20, owning 19 leaves the button on and
    // owning 20 turns it off.
    buy.Enabled(player != nullptr && player->Gold() >= price &&
                player->PlayerLevel() >= entry.minPlayerLevel && owned < item->MaxStack());
    // One call covers three refusals: no sale price, no free copy, and gold too close to the
    // 32-bit maximum. The null test has to come first because the arguments dereference the
    // player.
    sell.Enabled(player != nullptr && SellMaximum(player->Gold(), sellPrice, FreeCopies(*player, *item)) > 0);
    if (item->IsConsumable()) {
        // The bulk controls bind both buttons themselves, so the return keeps the one-copy
        // handlers below from being attached too.
        ConfigureConsumableBulkV22(lobby, *item, price, minLevel, actions, priceLabel, buy, sell);
        return;
    }
    const std::int32_t entryLevel = entry.minPlayerLevel;
    // The item is looked up again at click time, and BuyItem answers a null one with a toast.
    // Price and level are copied from the moment the row was built; the lobby is held by reference
    // and must outlive the button.
    buy.Clicked([&lobby, weak = WeakItem(item), price, entryLevel] {
        BuyItem(lobby, weak.Get(), price, entryLevel);
    });
    sell.Clicked([&lobby, weak = WeakItem(item)] { SellItem(lobby, weak.Get()); });
}

void AfterTrade(LobbyView& lobby) {
    lobby.RefreshEverything();
    lobby.OpenPage(LobbyPage::Market);
}

}  // namespace

void BuyItem(LobbyView& lobby, const RPG::ItemData* item, std::int32_t price, std::int32_t minPlayerLevel) {
    Player::PlayerData* player = lobby.Player();
    if (player == nullptr || item == nullptr) {
        lobby.ShowFeedback("Item inválido.", false);
        return;
    }
    const std::int32_t minLevel = std::max(1, minPlayerLevel);
    // A negative price is charged as 0, so a purchase never spends a minus amount.
    const std::int32_t cost = std::max(0, price);
    if (player->PlayerLevel() < minLevel) {
        lobby.ShowFeedback("Nível " + Num(minLevel) + " necessário para comprar este item.", false);
        return;
    }
    if (player->GetItemQuantity(item->ItemId()) >= item->MaxStack()) {
        lobby.ShowFeedback("Você já atingiu o limite deste item.", false);
        return;
    }
    // Payment is the first step that changes the player, so it follows the level and stack checks:
    // a refusal there has cost nothing.
    if (!player->TrySpendGold(cost)) {
        lobby.ShowFeedback("Ouro insuficiente.", false);
        return;
    }
    player->AddItem(item->ItemId(), 1);
    player->SaveCurrentData();
    lobby.ShowFeedback(item->DisplayName() + " comprado por " + Num(cost) + " ouro.", true);
    AfterTrade(lobby);
}

void SellItem(LobbyView& lobby, const RPG::ItemData* item) {
    Player::PlayerData* player = lobby.Player();
    if (player == nullptr || item == nullptr) {
        lobby.ShowFeedback("Item inválido.", false);
        return;
    }
    const std::int32_t sellPrice = item->SellPrice();
    if (sellPrice <= 0) {
        lobby.ShowFeedback("Este item não pode ser vendido.", false);
        return;
    }
    if (FreeCopies(*player, *item) <= 0) {
        lobby.ShowFeedback("Todas as cópias desse item estão equipadas.", false);
        return;
    }
    // Gold stops at the 32-bit maximum: a sale it cannot pay in full is refused, as a bulk sale is.
    if (SellMaximum(player->Gold(), sellPrice, 1) < 1) {
        // With gold at 2,147,483,600 and a price of 50 the headroom is 47, and 47 / 50 gives 0
        // copies, which ends here.
        lobby.ShowFeedback("Quantidade indisponível para venda.", false);
        return;
    }
    // Removal comes before payment, so a copy that could not be taken is never paid for.
    if (!player->RemoveItem(item->ItemId(), 1)) {
        lobby.ShowFeedback("Não foi possível remover o item do inventário.", false);
        return;
    }
    player->AddGold(sellPrice, false);
    player->SaveCurrentData();
    lobby.ShowFeedback(item->DisplayName() + " vendido por " + Num(sellPrice) + " ouro.", true);
    AfterTrade(lobby);
}

void BuildMarketPage(LobbyView& lobby) {
    lobby.SetPageHeading("EVOLUÇÃO",
                         "Compre itens, fortaleça seus dados e prepare o próximo salto de poder da conta.");
    Element& content = lobby.PageContent();
    BuildBalanceCard(content, lobby.Player());
    // Balance and evolution section are added before the catalogue test, so they appear even when
    // the shop is empty.
    BuildEvolutionSectionV28(lobby);
    const RPG::ShopCatalogData* shop = lobby.ShopCatalog();
    if (shop == nullptr || shop->Entries().empty()) {
        content.Add(CreateEmptyState("Mercado sem catálogo",
                                     "Configure o ShopCatalogData no CityRPGMenu para exibir produtos."));
        return;
    }
    content.Add(CreateLabel("LOJA DE ITENS", 13, CGoldSoft, true)).MarginBottom(8.0f);
    for (const RPG::ShopCatalogEntry& entry : shop->Entries()) {
        // Entries without an item are passed over; AddShopRow relies on this.
        if (entry.item) AddShopRow(content, lobby, entry);
    }
}

}  // namespace Velmo::UI
