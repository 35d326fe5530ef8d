// The run report: its outcome, its floors of 1, and the defence rates.

#include "game/screens/lobby/rift_report_page.h"

#include <gtest/gtest.h>

#include "lobby_fixture.h"

namespace Velmo::UI::Testing {
namespace {

using RiftReportTest = LobbyFixture;

// Checks the run report from the player's stored run summary to the texts on the page, with the
// rate text tested alone as a plain function. Page tests put a summary into the player with
// UpdateRiftSnapshot and then open the result page, which is opened again for each case to show
// the new one.
TEST(RiftReportRates, SuccessesOfAttemptsWithARoundedRate) {
    // Rates round to the nearest whole percent, halves upwards: 3 / 7 is 42.86 and reads 43, 1 / 8
    // is 12.5 and reads 13. No attempts read as 0% instead of dividing by zero.
    const std::tuple<std::int32_t, std::int32_t, const char*> cases[] = {
        {0, 0, "0 / 0  (0%)"},  {3, 7, "3 / 7  (43%)"},  {1, 8, "1 / 8  (13%)"},
        {2, 3, "2 / 3  (67%)"}, {5, 5, "5 / 5  (100%)"},
    };
    for (const auto& [successes, attempts, text] : cases)
        EXPECT_EQ(SuccessRateText(successes, attempts), text);
}

TEST_F(RiftReportTest, WithoutASummaryThereIsOnlyTheEmptyState) {
    Player();
    Lobby();
    lobby->OpenPage(LobbyPage::RiftResult);
    // Compares the complete list of texts, so a stray label from the full report would fail too.
    EXPECT_EQ(PageTexts(), (std::vector<std::string>{"Nenhum relatório disponível",
                                                     "Conclua uma incursão para gerar um relatório."}));
}

TEST_F(RiftReportTest, TheOutcomeTakesTheFirstFlagThatHoldsAndLevelsReadAtLeastOne) {
    Player::PlayerData& player = Player();
    Lobby();
    struct Case {
        bool victory, died, abandoned;
        const char* word;
    };
    // Victory outranks death, and death outranks abandoning; with no flag set the run simply reads
    // as ended.
    const Case cases[] = {{true, true, false, "VITÓRIA"},
                          {false, true, true, "DERROTA"},
                          {false, false, true, "ABANDONADA"},
                          {false, false, false, "ENCERRADA"}};
    for (const Case& c : cases) {
        Save::RiftRunSummarySaveData run;
        run.hasData = true;
        run.completed = true;
        run.victory = c.victory;
        run.died = c.died;
        run.abandoned = c.abandoned;
        // Larger than a 32-bit integer can hold, so a narrowed total would show a different
        // number.
        run.damageDealt = 9000000000LL;
        run.goldEarned = 120;
        run.playerCurrentHealth = 14;
        run.playerMaxHealth = 130;
        player.UpdateRiftSnapshot(&run, false);
        lobby->OpenPage(LobbyPage::RiftResult);
        EXPECT_TRUE(PageShows(c.word)) << c.word;
        // The summary sets neither power nor run level, and both read as 1.
        EXPECT_TRUE(PageShows("POWER 1   •   RUN LV. 1"));
    }
    EXPECT_TRUE(PageShows("9000000000"));
    EXPECT_TRUE(PageShows("+120"));
    EXPECT_TRUE(PageShows("14 / 130"));
    EXPECT_TRUE(PageShows("0 / 0  (0%)"));
}

}  // namespace
}  // namespace Velmo::UI::Testing
