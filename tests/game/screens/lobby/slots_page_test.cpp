// The slot page as it is built: its missing-player and missing-machine states, the ticket and spin rows
// with their maxima and labels, the pool with its chances, the history and the pity bar.

#include "game/screens/lobby/slots_page.h"

#include <gtest/gtest.h>

#include "engine/core/number_format.h"
#include "game/player/player_data.h"
#include "slots_page_fixture.h"

namespace Velmo::UI::Testing {
namespace {

// Builds the slot page for a given account and machine and reads back what it shows: titles,
// button rows, prize pool, result line, history and pity bar. Most tests call Account, then Open,
// and compare the text and enabled state of the elements without playing a sequence. A loop over
// several accounts drops the lobby between cases so that each page is built anew. Expected amounts
// are formatted with the device culture, so the texts follow the number format of the machine the
// tests run on.
class SlotsPageTest : public SlotsPageFixture {
protected:
    // The buttons of one row ("slot-ticket-row" or "slot-spin-row"), as text and whether they click.
    std::vector<std::pair<std::string, bool>> RowButtons(std::string_view row) {
        std::vector<std::pair<std::string, bool>> buttons;
        for (const auto& child : Named(row).Children()) {
            auto* button = dynamic_cast<Engine::Button*>(child.get());
            // The skip button sits in the spin row but is no spin offer, so it is left out, and
            // children that are not buttons are passed over.
            if (button != nullptr && button->Name() != "slot-skip")
                buttons.emplace_back(button->Text(), button->IsEnabled());
        }
        return buttons;
    }
    static std::string Gold(std::int64_t amount) {
        return Engine::FormatNumber(amount, "N0", Engine::NumberCulture::Device()) + " OURO";
    }
};

TEST_F(SlotsPageTest, WithoutAPlayerOnlyTheEmptyStateShowsAndActionsAreRefused) {
    // The machine's name still titles the page although no Account call gives it a player.
    machine.displayName = "ECO DA FENDA";
    SlotsPage& page = Open();
    EXPECT_EQ(TextOf("modal-title"), "ECO DA FENDA");
    EXPECT_EQ(PageTexts(), (std::vector<std::string>{"PlayerData não encontrado",
                                                     "Verifique a referência do PlayerData."}));
    page.SpinSlots(1);
    // A missing player is refused with the same text as a missing machine.
    EXPECT_EQ(TextOf("feedback-label"), "Slot Machine ainda não foi configurado.");
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-error"));
    EXPECT_FALSE(page.Playing());
}

TEST_F(SlotsPageTest, WithoutAMachineEveryButtonIsShutAndTheCardAsksForOne) {
    // With the fixture's machine this balance would cover x1 and x10 in both rows, so it is the
    // missing machine that shuts them here.
    Player::PlayerData& player = Account(50, 90000);
    SlotsPage& page = Open(false);
    EXPECT_EQ(TextOf("modal-title"), "SLOT DA FENDA");
    EXPECT_TRUE(PageShows("SlotMachineDefinition não configurado"));
    EXPECT_FALSE(PageShows("POOL E PROBABILIDADES"));
    for (const auto& [text, enabled] : RowButtons("slot-ticket-row")) EXPECT_FALSE(enabled) << text;
    for (const auto& [text, enabled] : RowButtons("slot-spin-row")) EXPECT_FALSE(enabled) << text;
    page.BuySlotTickets(1);
    EXPECT_EQ(TextOf("feedback-label"), "Slot Machine ainda não foi configurado.");
    EXPECT_EQ(player.Gold(), 90000);
    EXPECT_EQ(player.SlotTickets(), 50);
}

TEST_F(SlotsPageTest, TheRowsOfferWhatTheGoldAndTicketsAllow) {
    using Row = std::vector<std::pair<std::string, bool>>;
    // At 1000 gold a ticket, 25000 gold buys 25, so x10 is offered and x100 is not, and a shut
    // ticket button drops its price. MAX takes the whole affordable count, but spins stop at 1000
    // even with 2500 tickets. The second case is one short on both sides: 999 gold buys nothing,
    // and 999 tickets shut x1000 while MAX still offers 999.
    const struct {
        std::int32_t gold;
        std::int32_t tickets;
        Row ticketRow;
        Row spinRow;
    } cases[] = {
        {25000,
         2500,
         {{"x1 • " + Gold(1000), true},
          {"x10 • " + Gold(10000), true},
          {"x100", false},
          {"x1000", false},
          {"MAX • " + Gold(25000), true}},
         {{"GIRAR x1", true},
          {"GIRAR x10", true},
          {"GIRAR x100", true},
          {"GIRAR x1000", true},
          {"GIRAR MAX (1000)", true}}},
        {999,
         999,
         {{"x1", false}, {"x10", false}, {"x100", false}, {"x1000", false}, {"MAX", false}},
         {{"GIRAR x1", true},
          {"GIRAR x10", true},
          {"GIRAR x100", true},
          {"GIRAR x1000", false},
          {"GIRAR MAX (999)", true}}},
        {0,
         0,
         {{"x1", false}, {"x10", false}, {"x100", false}, {"x1000", false}, {"MAX", false}},
         {{"GIRAR x1", false},
          {"GIRAR x10", false},
          {"GIRAR x100", false},
          {"GIRAR x1000", false},
          {"GIRAR MAX", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        Account(c.tickets, c.gold);
        Open();
        EXPECT_EQ(RowButtons("slot-ticket-row"), c.ticketRow);
        EXPECT_EQ(RowButtons("slot-spin-row"), c.spinRow);
        DropLobby();
    }
}

TEST_F(SlotsPageTest, ATicketBuyPaysOnceAndRebuildsThePage) {
    Player::PlayerData& player = Account(0, 25000);
    Open();
    Click(*PageButton("MAX • " + Gold(25000)));
    EXPECT_EQ(player.SlotTickets(), 25);
    EXPECT_EQ(player.Gold(), 0);
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-success"));
    // The rows are read again after the click, so these are the rebuilt page's buttons: 25 tickets
    // to spin and no gold for even one more.
    EXPECT_EQ(RowButtons("slot-spin-row").back(), (std::pair<std::string, bool>{"GIRAR MAX (25)", true}));
    EXPECT_EQ(RowButtons("slot-ticket-row").front(), (std::pair<std::string, bool>{"x1", false}));
}

TEST_F(SlotsPageTest, ThePoolListsEachConfiguredPrizeWithItsSymbolAndChance) {
    machine.entries.push_back(Prize(RPG::MetaRewardType::None, 0));  // not configured: no row
    // The weights become 1 + 2 + 1 + 1 = 5, which gives 20% and 40%. The None entry must stay out
    // of that sum as well as out of the list: a sixth share would make the single ones 16.67%.
    machine.entries[1].weight = 2.0f;
    Account(1, 0);
    Open();
    std::vector<std::vector<std::string>> rows;
    // Row order is compared too, so the list has to follow the order of machine.entries.
    for (Engine::Element* row : Named("slot-pool").QueryAll("slot-pool-row")) {
        std::vector<std::string> texts;
        for (const auto& child : row->Children())
            texts.push_back(static_cast<Engine::TextElement&>(*child).Text());
        rows.push_back(texts);
    }
    const auto text = [this](std::size_t i) { return machine.entries[i].Reward().GetDisplayText(1); };
    const std::string fifth = Engine::FormatNumber(20.0, "0.##", Engine::NumberCulture::Device()) + "%";
    const std::string twoFifths = Engine::FormatNumber(40.0, "0.##", Engine::NumberCulture::Device()) + "%";
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"RECOMPENSA", "●  " + text(0), fifth},
                                                           {"RECOMPENSA", "◆  " + text(1), twoFifths},
                                                           {"RECOMPENSA", "◈  " + text(2), fifth},
                                                           {"★ JACKPOT", "●  " + text(3), fifth}}));
}

TEST_F(SlotsPageTest, TheResultLineAndHistoryFollowThePlayersLastSpins) {
    Player::PlayerData& player = Account(3, 0);
    Open();
    EXPECT_EQ(TextOf("slot-result-line"), "A máquina aguarda o primeiro giro.");
    EXPECT_FALSE(PageShows("ÚLTIMOS GIROS"));

    dice.QueueFloats({0.5f, 1.5f});
    const Engine::ScopedRandom loaded(dice);
    std::vector<RPG::SlotSpinResult> results;
    std::string message;
    // The spins go straight to the player, past the page, so no sequence runs and the page must be
    // opened again to show them.
    ASSERT_TRUE(player.TrySpinSlots(&machine, 2, results, message));
    lobby->OpenPage(LobbyPage::Slots);
    ASSERT_GE(player.SlotHistory().size(), 1u);
    EXPECT_EQ(TextOf("slot-result-line"), player.SlotHistory().front());
    EXPECT_TRUE(PageShows("ÚLTIMOS GIROS"));
    EXPECT_TRUE(PageShows("• " + player.SlotHistory().front()));
}

TEST_F(SlotsPageTest, ThePityBarFillsUpToTheTargetAndTheCountersShowTheRealNumbers) {
    // With a target of 10, 4 spins fill 40% and 15 would give 150%, which is held at 100%; the
    // counter still reads 15 / 10.
    const struct {
        std::int32_t since;
        float fill;
    } cases[] = {{0, 0.0f}, {4, 40.0f}, {15, 100.0f}};
    for (const auto& c : cases) {
        Account(1, 0, c.since);
        Open();
        const Engine::StyleValue* width =
            Named("slot-pity-fill").CodeStyle().Find(Engine::StyleProperty::Width);
        ASSERT_NE(width, nullptr);
        EXPECT_FLOAT_EQ(std::get<Engine::Length>(*width).value, c.fill);
        const std::string counter = std::to_string(c.since) + " / 10";
        EXPECT_TRUE(PageShows("GARANTIA DE ESSÊNCIA  •  " + counter)) << counter;
        EXPECT_TRUE(PageShows(counter));
        DropLobby();
    }
}

}  // namespace
}  // namespace Velmo::UI::Testing
