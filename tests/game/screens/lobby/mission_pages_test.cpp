// The mission pages: the hub's level and ways in, the card of each mission state, the claims with the page
// they reopen, the board's sections and their countdowns.

#include "game/screens/lobby/mission_pages.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "game/definitions/meta_reward.h"
#include "game/screens/lobby/lobby_kit.h"
#include "game/screens/lobby/mission_cards.h"
#include "lobby_fixture.h"

namespace Velmo::UI::Testing {
namespace {

using RPG::MissionCategory;
using RPG::MissionObjectiveType;

// Makes a bundle that holds a single gold reward; the milestones and the missions both use it.
RPG::RewardBundle Gold(std::int32_t amount) {
    RPG::MetaReward reward;
    reward.rewardType = RPG::MetaRewardType::Gold;
    reward.amount = amount;
    return RPG::RewardBundle{{reward}};
}

RPG::MissionDefinition Mission(std::string id, MissionCategory category, MissionObjectiveType objective,
                               std::int32_t amount, std::vector<std::string> prerequisites = {}) {
    RPG::MissionDefinition mission;
    // The id is copied here, not moved, because the next line still needs it. Tests find the cards
    // by the name built from it, such as "Missão diaria".
    mission.missionId = id;
    mission.displayName = "Missão " + id;
    mission.category = category;
    mission.objectiveType = objective;
    mission.requiredAmount = amount;
    mission.prerequisites = std::move(prerequisites);
    // Keeps a locked mission visible, so that its card can be checked before its prerequisite is
    // met.
    mission.hiddenUntilUnlocked = false;
    mission.rewards = Gold(100);
    return mission;
}

// Provides a board with two chained story missions and one mission for each renewing section. The
// objectives are chosen so that one kind of report can finish one mission without touching the
// others; only the weekly and the monthly mission share an objective.
class MissionPagesTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // Tuesday 29 December 2026, 18:30 UTC.
        clock.SetUtcNow(Engine::DateTime::FromUnixSeconds(1798569000.0));
        // The second mission names the first as its prerequisite, so it starts locked.
        board.storyMissions = {
            Mission("primeiro", MissionCategory::Story, MissionObjectiveType::DefeatEnemies, 3),
            Mission("segundo", MissionCategory::Story, MissionObjectiveType::SuccessfulDodges, 1,
                    {"primeiro"})};
        // One active mission from a pool of one leaves nothing to chance: the mission on the board
        // is known in advance. The weekly and monthly pools do the same.
        board.dailyActiveCount = 1;
        board.dailyPool = {Mission("diaria", MissionCategory::Daily, MissionObjectiveType::UsePotions, 2)};
        board.weeklyActiveCount = 1;
        board.weeklyPool = {
            Mission("semanal", MissionCategory::Weekly, MissionObjectiveType::CompleteRifts, 1)};
        board.monthlyActiveCount = 1;
        // Needs four rifts where the weekly mission needs one, so a single reported rift completes
        // the weekly and leaves this one at 1 of 4.
        board.monthlyPool = {
            Mission("mensal", MissionCategory::MonthlyPass, MissionObjectiveType::CompleteRifts, 4)};
    }

    // Builds the player before the lobby and returns it, so a test can report progress afterwards.
    // A page that is already open must be opened again to show that progress.
    Player::PlayerData& Open(LobbyPage page) {
        Player::PlayerData& player = Player();
        CityRPGMenu::Settings settings;
        settings.missionBoardDefinition = &board;
        Lobby(std::move(settings));
        lobby->OpenPage(page);
        return player;
    }

    // The mission card whose name is shown, or null.
    Engine::Element* Card(std::string_view name) {
        Engine::Element* found = nullptr;
        Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
            if (found != nullptr || !e.HasClass("mission-card")) return;
            e.ForEach([&](Engine::Element& inner) {
                auto* text = dynamic_cast<Engine::TextElement*>(&inner);
                // Keeps the address of the card, not of the text that matched, so the caller can
                // search the card for its button and its other texts.
                if (text != nullptr && text->Text() == name) found = &e;
            });
        });
        return found;
    }
    // The texts and buttons inside one element, in tree order.
    static std::vector<std::string> TextsIn(Engine::Element& element) {
        std::vector<std::string> texts;
        element.ForEach([&](Engine::Element& e) {
            if (auto* text = dynamic_cast<Engine::TextElement*>(&e)) texts.push_back(text->Text());
        });
        return texts;
    }
    static Engine::Button* ButtonIn(Engine::Element& element) {
        Engine::Button* found = nullptr;
        element.ForEach([&](Engine::Element& e) {
            // The null check comes before the cast, so the first button is kept and later elements
            // cannot overwrite it. An element without a button gives null.
            if (found == nullptr) found = dynamic_cast<Engine::Button*>(&e);
        });
        return found;
    }
    static bool Contains(const std::vector<std::string>& texts, std::string_view text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The lobby settings take its address, so tests may still change it, for example to add
    // milestones, before they build the lobby.
    RPG::MissionBoardDefinition board;
};

// List order decides, not the nearest level, and an entry without rewards is skipped. A null board
// gives an empty text, while an empty list gives the general encouragement.
TEST(MissionMilestoneText, TheFirstInListOrderThatPaysAboveTheLevelWins) {
    RPG::MissionBoardDefinition board;
    EXPECT_EQ(GetNextMissionMilestoneTextV17(nullptr, 1), "");
    EXPECT_EQ(GetNextMissionMilestoneTextV17(&board, 1),
              "Continue completando missões para elevar seu Nível de Missão.");
    board.missionLevelMilestones = {{3, Gold(30)}, {9, {}}, {8, Gold(80)}, {4, Gold(40)}};
    EXPECT_EQ(GetNextMissionMilestoneTextV17(&board, 1),
              "Próximo marco Nv. 3 • " + Gold(30).GetDisplayText(1));
    // Level 9 pays nothing, so the later 8 wins over the lower 4 that follows it.
    EXPECT_EQ(GetNextMissionMilestoneTextV17(&board, 3),
              "Próximo marco Nv. 8 • " + Gold(80).GetDisplayText(1));
    // Only 9 lies above level 8 and it pays nothing, so the general text comes back.
    EXPECT_EQ(GetNextMissionMilestoneTextV17(&board, 8),
              "Continue completando missões para elevar seu Nível de Missão.");
}

TEST_F(MissionPagesTest, TheHubShowsTheLevelAndCountsReadyRewardsPerWayIn) {
    board.missionLevelMilestones = {{2, Gold(50)}};
    Player::PlayerData& player = Player();
    // Progress is reported here before a lobby exists, so the player has to be given the board
    // first. The tests that use Open report only after the lobby was built with it.
    player.SetMissionBoardDefinition(&board);
    player.ReportMissionProgress(MissionObjectiveType::DefeatEnemies, 3);
    player.ReportMissionProgress(MissionObjectiveType::UsePotions, 2);
    player.ReportMissionProgress(MissionObjectiveType::CompleteRifts, 1);
    CityRPGMenu::Settings settings;
    settings.missionBoardDefinition = &board;
    Lobby(std::move(settings));
    lobby->OpenPage(LobbyPage::Missions);

    EXPECT_EQ(TextOf("modal-title"), "MISSÕES");
    EXPECT_TRUE(PageShows("Nv. 1"));
    // The missions are finished but not claimed, so the level is still 1 and the mission XP still
    // 0.
    EXPECT_TRUE(PageShows("0 / " + LobbyKit::Num(player.MissionLevelXpRequired()) + " XP DE MISSÃO"));
    EXPECT_TRUE(PageShows("Próximo marco Nv. 2 • " + Gold(50).GetDisplayText(1)));
    EXPECT_TRUE(PageShows("JORNADA PERMANENTE"));
    // One story mission done; the daily and the weekly of the board (the monthly wants four rifts).
    EXPECT_TRUE(PageShows("● 1 RECOMPENSA(S) PRONTA(S)"));
    EXPECT_TRUE(PageShows("● 2 RECOMPENSA(S) PRONTA(S)"));

    Click(*PageButton("ABRIR QUADRO"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::MissionBoard);
    Click(*PageButton("‹  MISSÕES"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::Missions);
    Click(*PageButton("ABRIR HISTÓRIA"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::StoryMissions);
}

// With default settings no board is given. Each page must then show its message alone, without a
// button that would act on missing missions.
TEST_F(MissionPagesTest, WithoutABoardEachPageSaysSo) {
    Player();
    Lobby();
    const std::pair<LobbyPage, const char*> pages[] = {
        {LobbyPage::Missions, "MissionBoardDefinition não configurado"},
        {LobbyPage::StoryMissions, "Missões não configuradas"},
        {LobbyPage::MissionBoard, "Quadro não configurado"}};
    for (const auto& [page, title] : pages) {
        lobby->OpenPage(page);
        EXPECT_TRUE(PageShows(title)) << title;
        EXPECT_TRUE(PageButtonTexts().empty()) << title;
    }
}

// Follows the first story card from in progress to ready to claimed, with the second card locked
// behind it. Cards are looked up again after each rebuild instead of being kept from the page
// before.
TEST_F(MissionPagesTest, EachStateOfAStoryCardReadsAsItShould) {
    Player::PlayerData& player = Open(LobbyPage::StoryMissions);
    EXPECT_EQ(TextOf("modal-title"), "MISSÕES DE HISTÓRIA");
    Engine::Element* locked = Card("Missão segundo");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Contains(TextsIn(*locked), "REQUISITOS DE HISTÓRIA NÃO CONCLUÍDOS"));
    EXPECT_EQ(ButtonIn(*locked)->Text(), "BLOQUEADO");
    EXPECT_FALSE(ButtonIn(*locked)->IsEnabled());
    EXPECT_EQ(ButtonIn(*Card("Missão primeiro"))->Text(), "EM PROGRESSO");
    EXPECT_FALSE(ButtonIn(*Card("Missão primeiro"))->IsEnabled());
    EXPECT_FALSE(PageButton("RESGATAR TUDO")->IsEnabled());

    // Past the amount the card shows the amount itself.
    player.ReportMissionProgress(MissionObjectiveType::DefeatEnemies, 7);
    lobby->OpenPage(LobbyPage::StoryMissions);
    Engine::Element* done = Card("Missão primeiro");
    EXPECT_TRUE(Contains(TextsIn(*done), "3 / 3"));
    EXPECT_TRUE(Contains(TextsIn(*done), "✓"));
    // Brings the computed style up to date before the border is read.
    panel.UpdateLayout();
    EXPECT_EQ(done->Style().borderWidth[0], 2.0f);
    EXPECT_EQ(ButtonIn(*done)->Text(), "RESGATAR");
    EXPECT_TRUE(ButtonIn(*done)->IsEnabled());
    EXPECT_TRUE(PageButton("RESGATAR TUDO")->IsEnabled());

    const std::int32_t gold = player.Gold();
    // The claim pays the 100 gold that every mission of this fixture carries, then returns to the
    // same page with new cards.
    Click(*ButtonIn(*done));
    EXPECT_EQ(player.Gold(), gold + 100);
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-success"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::StoryMissions);
    Engine::Element* claimed = Card("Missão primeiro");
    EXPECT_EQ(ButtonIn(*claimed)->Text(), "RESGATADO");
    EXPECT_FALSE(ButtonIn(*claimed)->IsEnabled());
    // The tick stays after the claim, so it marks completion; the button text and the muted border
    // are what set a claimed card apart.
    EXPECT_TRUE(Contains(TextsIn(*claimed), "✓"));
    panel.UpdateLayout();
    EXPECT_EQ(claimed->Style().borderColor[0], LobbyKit::CMuted.WithAlpha(0.62f));
    // The next chapter opened.
    EXPECT_EQ(ButtonIn(*Card("Missão segundo"))->Text(), "EM PROGRESSO");
}

// All countdowns run from Tuesday 18:30 UTC. Midnight is 5h 30m away, the following Monday 5 days
// and 5h 30m, and the first of January 2 days and 5h 30m. Once days are shown, the minutes are
// dropped, hence "5d 5h" and "2d 5h".
TEST_F(MissionPagesTest, TheBoardShowsItsSectionsWithTheirCountdowns) {
    Open(LobbyPage::MissionBoard);
    EXPECT_EQ(TextOf("modal-title"), board.DisplayName());
    const std::vector<std::string> texts = PageTexts();
    for (const char* text : {"DIÁRIAS", "RENOVA EM 5h 30m", "SEMANAIS", "RENOVA EM 5d 5h", "PASSE MENSAL",
                             "RENOVA EM 2d 5h", "Missão diaria", "Missão semanal", "Missão mensal"})
        EXPECT_TRUE(Contains(texts, text)) << text;
    // Story missions belong to their own page and must not appear on the board.
    EXPECT_FALSE(Contains(texts, "Missão primeiro"));
}

TEST_F(MissionPagesTest, ClaimAllOnTheBoardTakesOnlyTheBoardAndCountsWhatItTook) {
    Player::PlayerData& player = Open(LobbyPage::MissionBoard);
    // Three defeats finish only the first story mission, since no board mission counts them.
    player.ReportMissionProgress(MissionObjectiveType::DefeatEnemies, 3);
    lobby->OpenPage(LobbyPage::MissionBoard);
    // A story mission is ready, but none of the board's.
    EXPECT_FALSE(PageButton("RESGATAR TUDO")->IsEnabled());
    // The button is disabled, so the function is called directly to reach its refusal. Passing no
    // category means the board, as the toast text shows.
    ClaimAllMissionsV17(*lobby, std::nullopt);
    EXPECT_EQ(TextOf("feedback-label"), "Nenhuma recompensa do quadro disponível.");
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-error"));

    // Completes the daily and the weekly mission. The monthly one stays at 1 of 4, so the claim
    // must report 2.
    player.ReportMissionProgress(MissionObjectiveType::UsePotions, 2);
    player.ReportMissionProgress(MissionObjectiveType::CompleteRifts, 1);
    lobby->OpenPage(LobbyPage::MissionBoard);
    Click(*PageButton("RESGATAR TUDO"));
    EXPECT_EQ(TextOf("feedback-label"), "2 recompensa(s) do quadro resgatada(s).");
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-success"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::MissionBoard);
    // The story reward is still waiting after the board was claimed, and the story page then
    // claims exactly that one.
    EXPECT_EQ(player.GetMissionClaimableCount(MissionCategory::Story), 1);

    lobby->OpenPage(LobbyPage::StoryMissions);
    Click(*PageButton("RESGATAR TUDO"));
    EXPECT_EQ(TextOf("feedback-label"), "1 recompensa(s) de missão resgatada(s).");
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::StoryMissions);
}

// Calls the claim directly because the card's button is disabled while the mission is unfinished.
// The reason given must reach the toast as an error, and a null mission must be answered with a
// message too.
TEST_F(MissionPagesTest, AClaimPlayerDataRefusesToastsItsReason) {
    Open(LobbyPage::StoryMissions);
    ClaimMissionV17(*lobby, &board.storyMissions[0]);
    EXPECT_EQ(TextOf("feedback-label"), "A missão ainda não foi concluída.");
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-error"));
    ClaimMissionV17(*lobby, nullptr);
    EXPECT_EQ(TextOf("feedback-label"), "Missão inválida.");
}

}  // namespace
}  // namespace Velmo::UI::Testing
