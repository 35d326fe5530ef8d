// The market page: bulk amounts that refuse rather than shrink, single buys and sales with their
// refusals, sales that gold at its limit cannot pay, the evolution core and the speed tiers.

#include "game/screens/lobby/market_page.h"

#include <limits>

#include <gtest/gtest.h>

#include "game/screens/lobby/evolution_core.h"
#include "game/screens/lobby/lobby_kit.h"
#include "game/screens/lobby/market_bulk.h"
#include "market_fixture.h"

namespace Velmo::UI::Testing {
namespace {

// Gold is a 32-bit count, so this is the most a player can hold; the tests start a few coins below
// it to reach the limit with one cheap sale.
constexpr std::int32_t kMaxGold = std::numeric_limits<std::int32_t>::max();

using MarketPageTest = MarketFixture;

// Calls QuoteBulk directly, without a page. The potion sells for 4 and stacks to 999; the unit
// price for buying comes from each case. A fixed amount is all or nothing, on the buying and the
// selling side separately, while MAX takes the largest count that fits.
TEST_F(MarketPageTest, ABulkQuoteRefusesAnAmountThatDoesNotFitAndMaxTakesAllThatDoes) {
    struct Case {
        std::int32_t gold;
        std::int32_t held;
        std::int32_t unitPrice;
        const char* choice;
        std::int32_t buy;
        std::int32_t sell;
    };
    const Case cases[] = {
        // 50 affordable: the hundred is refused, not cut to 50.
        {500, 0, 10, "x100", 0, 0},
        {500, 0, 10, "MAX", 50, 0},
        {500, 0, 10, "x10", 10, 0},
        // Free goods stop at the stack limit; a full stack buys nothing whatever the gold.
        {0, 990, 0, "MAX", 9, 990},
        {1000000, 999, 10, "x1", 0, 1},
        // A sale stops where gold would pass its maximum.
        {kMaxGold - 9, 5, 10, "MAX", 994, 2},
        {kMaxGold - 9, 5, 10, "x10", 10, 0},
        {kMaxGold, 5, 10, "x1", 1, 0},
    };
    // In the sixth case 9 gold of room takes two sales at 4, since 8 fits and 12 does not, and the
    // stack has space for 999 - 5 = 994. With x10 the same player sells none, because only 5 are
    // held, yet can still buy 10.
    for (const Case& each : cases) {
        const Player::PlayerData& player = Owner(each.gold, {{"tonico", each.held}});
        const BulkQuote quote = QuoteBulk(player, *tonic, each.unitPrice, each.choice);
        EXPECT_EQ(quote.buyCount, each.buy) << each.gold << " " << each.choice;
        // The total is compared in 64 bits, so the expected value cannot wrap whatever price a new
        // case uses.
        EXPECT_EQ(quote.buyPrice, static_cast<std::int64_t>(each.buy) * each.unitPrice);
        EXPECT_EQ(quote.sellCount, each.sell) << each.gold << " " << each.choice;
        EXPECT_LE(each.gold + quote.saleTotal, kMaxGold);
    }
    // A zero as the middle argument gives a count of 0.
    EXPECT_EQ(SellMaximum(100, 0, 5), 0);
}

// Walks one row through x1, x100 and MAX with 500 gold and 3 potions. At 10 each, x100 would cost
// 1000 and would also need 100 potions to sell, so both sides are refused; MAX gives 50 to buy and
// 3 to sell.
TEST_F(MarketPageTest, TheBulkRowFollowsTheChoiceAndBuysTheWholeLot) {
    Player::PlayerData& player = Owner(500, {{"tonico", 3}});
    Open(LobbyPage::Market);
    Engine::Element& row = RowOf("Tônico");
    EXPECT_TRUE(RowShows(row, "● " + BulkNumber(10) + " OURO"));
    EXPECT_TRUE(RowShows(row, "+4 OURO"));
    EXPECT_EQ(ButtonIn(row, 0).Text(), "COMPRAR x1");

    Choose("Tônico", "x100");
    Engine::Element& refused = RowOf("Tônico");
    EXPECT_TRUE(RowShows(refused, "SEM SALDO / ESPAÇO"));
    EXPECT_TRUE(RowShows(refused, "Sem unidades vendáveis"));
    // A refused purchase drops the count from the button text as well as disabling it.
    EXPECT_EQ(ButtonIn(refused, 0).Text(), "COMPRAR");
    EXPECT_FALSE(ButtonIn(refused, 0).IsEnabled());
    EXPECT_FALSE(ButtonIn(refused, 1).IsEnabled());

    Choose("Tônico", "MAX");
    EXPECT_EQ(ButtonIn(RowOf("Tônico"), 0).Text(), "COMPRAR x50");
    EXPECT_EQ(ButtonIn(RowOf("Tônico"), 1).Text(), "VENDER x3");
    Click(ButtonIn(RowOf("Tônico"), 0));
    EXPECT_EQ(Toast(), "50x Tônico comprado(s) por " + BulkNumber(500) + " ouro.");
    EXPECT_EQ(player.Gold(), 0);
    EXPECT_EQ(player.GetItemQuantity("tonico"), 53);
    // Checks the saved document too, not just the player in memory: the purchase has to reach the
    // save.
    EXPECT_EQ(Saved(player).gold, 0);
    // The page is rebuilt, with the choice back at x1.
    EXPECT_TRUE(PageShows("●  0 OURO"));
    EXPECT_TRUE(RowShows(RowOf("Tônico"), "SEM SALDO / ESPAÇO"));
}

// Two potions at 4 bring in 8 of the 9 gold that still fit, leaving 3 potions and room for 1. Not
// even a single sale fits after that, so the sell button is disabled although potions remain.
TEST_F(MarketPageTest, ABulkSaleNearTheGoldLimitSellsOnlyWhatGoldCanTake) {
    Player::PlayerData& player = Owner(kMaxGold - 9, {{"tonico", 5}});
    Open(LobbyPage::Market);
    Choose("Tônico", "MAX");
    Click(ButtonIn(RowOf("Tônico"), 1));
    EXPECT_EQ(Toast(), "2x Tônico vendido(s) por 8 ouro.");
    EXPECT_EQ(player.Gold(), kMaxGold - 1);
    EXPECT_EQ(player.GetItemQuantity("tonico"), 3);
    EXPECT_FALSE(ButtonIn(RowOf("Tônico"), 1).IsEnabled());
}

// Each refusal case breaks one rule and satisfies the others, so the toast shows which rule
// stopped the purchase: level 2 against 3, a full stack of 3, then 119 gold against 120. The last
// case pays with exactly the price, so the gold check must accept equality.
TEST_F(MarketPageTest, ASingleBuyIsRefusedForLevelStackAndGoldAndOtherwisePays) {
    struct Case {
        const RPG::ItemData* item;
        std::int32_t gold;
        std::int32_t level;
        std::int32_t held;
        const char* toast;
    };
    const Case cases[] = {
        {otherRing, 1000, 2, 0, "Nível 3 necessário para comprar este item."},
        {ring, 1000, 1, 3, "Você já atingiu o limite deste item."},
        {ring, 119, 1, 0, "Ouro insuficiente."},
        {ring, 120, 1, 0, "Anel de Ferro comprado por 120 ouro."},
    };
    for (const Case& each : cases) {
        // Each pass makes its own player and lobby, so the lobby of the previous case is dropped
        // before the player is replaced.
        DropLobby();
        Player::PlayerData& player =
            Owner(each.gold, {{each.item->itemId.c_str(), each.held}}, {}, each.level);
        Open(LobbyPage::Market);
        const std::int32_t price = each.item == otherRing ? 200 : 120;
        // Called directly because a disabled button could not be clicked to reach the refusal.
        // Price and required level are passed in and must agree with the shop entries made by
        // SetUp.
        BuyItem(*lobby, each.item, price, each.item == otherRing ? 3 : 1);
        EXPECT_EQ(Toast(), each.toast);
        // The outcome is taken from the toast, then gold and quantity must agree with it: a
        // refusal changes neither, a purchase changes both.
        const bool bought = !ToastIsError();
        EXPECT_EQ(player.Gold(), bought ? each.gold - price : each.gold) << each.toast;
        EXPECT_EQ(player.GetItemQuantity(each.item->itemId), each.held + (bought ? 1 : 0)) << each.toast;
    }
}

TEST_F(MarketPageTest, TheShopRowOffersWhatThePlayerCanDo) {
    // With 150 gold at level 2 the iron ring is affordable, while the blood ring fails on level
    // and on gold together. Its disabled button therefore does not tell the two rules apart; the
    // single-purchase test does.
    Owner(150, {{"anel_de_ferro", 1}}, {{"Ring1", "anel_de_ferro"}}, 2);
    Open(LobbyPage::Market);
    Engine::Element& row = RowOf("Anel de Ferro");
    EXPECT_TRUE(RowShows(row, "Common  •  Ring  •  Nv. 1  •  Possui: 1"));
    EXPECT_TRUE(RowShows(row, "●  120"));
    EXPECT_TRUE(ButtonIn(row, 0).IsEnabled());
    // The only copy is worn.
    EXPECT_EQ(ButtonIn(row, 1).Text(), "VENDER  ● 40");
    EXPECT_FALSE(ButtonIn(row, 1).IsEnabled());
    // Level 3 is needed, and 200 gold.
    EXPECT_FALSE(ButtonIn(RowOf("Anel de Sangue"), 0).IsEnabled());
}

// The armour sells for 50 but only 30 gold still fit. The sale is refused outright, with no
// partial payment.
TEST_F(MarketPageTest, ASingleSaleIsRefusedWhenGoldCannotTakeItsPrice) {
    Player::PlayerData& player = Owner(kMaxGold - 30, {{"manto", 1}});
    Open(LobbyPage::Market);
    EXPECT_FALSE(ButtonIn(RowOf("Manto"), 1).IsEnabled());
    // Counted before the direct call so that the last check can show that a refused sale queues no
    // save.
    const std::size_t saves = session.queued.size();
    SellItem(*lobby, armor);
    EXPECT_TRUE(ToastIsError());
    EXPECT_EQ(Toast(), "Quantidade indisponível para venda.");
    EXPECT_EQ(player.Gold(), kMaxGold - 30);
    EXPECT_EQ(player.GetItemQuantity("manto"), 1);
    EXPECT_EQ(session.queued.size(), saves);
}

TEST_F(MarketPageTest, ASingleSalePaysItsPriceUnlessEveryCopyIsWorn) {
    Player::PlayerData& player = Owner(100, {{"manto", 2}}, {{"Armor", "manto"}});
    Open(LobbyPage::Market);
    Click(ButtonIn(RowOf("Manto"), 1));
    EXPECT_EQ(Toast(), "Manto vendido por 50 ouro.");
    EXPECT_EQ(player.Gold(), 150);
    // Gold from a sale raises the balance but is left out of the earned-gold statistic.
    EXPECT_EQ(player.Statistics().goldEarned, 0);
    EXPECT_EQ(player.GetItemQuantity("manto"), 1);
    // Of two copies one was worn, so one could be sold. The copy that is left is the worn one, and
    // this second sale must be refused.
    SellItem(*lobby, armor);
    EXPECT_EQ(Toast(), "Todas as cópias desse item estão equipadas.");
    EXPECT_EQ(player.GetItemQuantity("manto"), 1);
}

// Starts one short of both thresholds, and each click supplies what the next button needs: a
// bought D4 makes 5, converting those makes the sixth D20, and that enables the sacrifice.
TEST_F(MarketPageTest, TheForgeButtonsOpenAtFiveD4AndSixD20AndRebuildInPlace) {
    Save::PlayerSaveData save = AccountDocument();
    save.d4Count = 4;
    // Five are not enough although the button names 5D20: it is disabled here and enabled at 6.
    save.d20Count = 5;
    Player::PlayerData& player = Player(save);
    CityRPGMenu::Settings settings;
    settings.itemDatabase = &database;
    settings.shopCatalog = &shop;
    Lobby(std::move(settings));
    lobby->OpenPage(LobbyPage::Market);
    EXPECT_FALSE(PageButton("CONVERTER 5D4  →  +1D20")->IsEnabled());
    EXPECT_FALSE(PageButton("SACRIFICAR 5D20  →  +1 PT")->IsEnabled());
    EXPECT_FALSE(
        PageButton("COMPRAR +1D4  •  " + std::to_string(player.D4BattlePointCost()) + " PB")->IsEnabled());

    // Adds the price of one D4, then opens the page again so that its buttons are built from the
    // new balance.
    player.AddBattlePoints(player.D4BattlePointCost(), false, false);
    // This reference is used again after the click, so a rebuild has to replace the content and
    // keep the scroll view itself.
    auto& scroll = Named<Engine::ScrollView>("modal-scroll");
    lobby->OpenPage(LobbyPage::Market);
    Frames(2);
    scroll.ScrollTo({0.0f, 120.0f});
    Frames(1);
    const float offset = scroll.ScrollOffset().y;
    // Without an offset above zero the later comparison would prove nothing, because a page reset
    // to the top would also read 0.
    ASSERT_GT(offset, 0.0f);
    Click(*PageButton("COMPRAR +1D4  •  " + std::to_string(player.D4BattlePointCost()) + " PB"));
    Frames(2);
    EXPECT_EQ(player.D4Count(), 5);
    EXPECT_TRUE(PageButton("CONVERTER 5D4  →  +1D20")->IsEnabled());
    EXPECT_EQ(scroll.ScrollOffset().y, offset);

    Click(*PageButton("CONVERTER 5D4  →  +1D20"));
    EXPECT_EQ(player.D20Count(), 6);
    EXPECT_TRUE(PageButton("SACRIFICAR 5D20  →  +1 PT")->IsEnabled());

    Click(*PageButton("ÁRVORE TRANSCENDENTAL"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::Transcendence);
}

// Tiers up to the ceiling are owned, the first one above it is coming and the rest are locked. At
// 64 three are owned and the fourth is coming; at 1024 none is left to come. Comparing whole lists
// also fixes the number and order of the tiers.
TEST(PremiumSpeedStatus, TheNextTierIsComingAndTheRestLockedOrOwned) {
    const std::pair<std::int32_t, std::vector<std::string_view>> cases[] = {
        {8, {"EM BREVE", "BLOQUEADO", "BLOQUEADO", "BLOQUEADO", "BLOQUEADO", "BLOQUEADO", "BLOQUEADO"}},
        {64, {"ADQUIRIDO", "ADQUIRIDO", "ADQUIRIDO", "EM BREVE", "BLOQUEADO", "BLOQUEADO", "BLOQUEADO"}},
        {1024, {"ADQUIRIDO", "ADQUIRIDO", "ADQUIRIDO", "ADQUIRIDO", "ADQUIRIDO", "ADQUIRIDO", "ADQUIRIDO"}},
    };
    for (const auto& [ceiling, expected] : cases) {
        std::vector<std::string_view> statuses;
        for (const PremiumSpeedTier& tier : kPremiumSpeedTiers)
            statuses.push_back(PremiumSpeedStatus(ceiling, tier.multiplier));
        EXPECT_EQ(statuses, expected) << ceiling;
    }
}

TEST_F(MarketPageTest, TheSpeedCardOnlyDisplays) {
    Player::PlayerData& player = Owner(0);
    player.SetServerSpeedCeiling(8);
    Open(LobbyPage::Market);
    EXPECT_TRUE(PageShows("VELOCIDADE DESBLOQUEADA: x8  •  EM USO: x" +
                          std::to_string(player.RiftSpeedMultiplier())));
    Engine::Button* next = PageButton("EM BREVE");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->IsEnabled());
    // The layout pass comes before the colour is read, so that the computed style is up to date.
    panel.UpdateLayout();
    EXPECT_EQ(next->Style().backgroundColor, LobbyKit::CBurgundy);
    const std::vector<std::string> buttons = PageButtonTexts();
    // At ceiling 8 no tier is owned: of seven, the first is coming and six are locked.
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "BLOQUEADO"), 6);
    EXPECT_TRUE(PageShows("x1024  •  US$ 24.99"));
}

// Only the shop is left out; the item database is still set. The gold line and the evolution core
// do not depend on the catalogue and must stay.
TEST_F(MarketPageTest, WithoutACatalogueTheMarketSaysSo) {
    Owner(42);
    Open(LobbyPage::Market, false);
    EXPECT_TRUE(PageShows("●  42 OURO"));
    EXPECT_TRUE(PageShows("Mercado sem catálogo"));
    EXPECT_FALSE(PageShows("LOJA DE ITENS"));
    EXPECT_TRUE(PageShows("NÚCLEO DE EVOLUÇÃO"));
}

}  // namespace
}  // namespace Velmo::UI::Testing
