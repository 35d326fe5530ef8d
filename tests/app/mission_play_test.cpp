// The mission pages played through the driver from a prepared account whose save finished the story line's
// first chapter and whose counters the server's first story mission counts: both are claimed, one by the
// game and one by the server into the mail, and the save keeps the game's claim.

#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "game_run.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;

// Whether the dump shows a button with this whole text, and whether it can be pressed.
bool ButtonEnabled(const json::object& dump, std::string_view text) {
    for (const json::value& element : dump.at("elements").as_array()) {
        const json::object& shown = element.as_object();
        if (shown.at("kind").as_string() == "button" && shown.at("text").as_string() == text)
            return shown.at("enabled").as_bool();
    }
    ADD_FAILURE() << "no button " << text;
    return false;
}

TEST(MissionScripts, TheStoryLinesChapterAndTheServersMissionAreClaimedEachTheirWay) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "missions.json");
    const GameRun run = PlayGame("missions.play", folder);
    ExpectClean(run, "missions.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 3u);

    EXPECT_TRUE(Shows(*dumps[0], "● 1 RECOMPENSA(S) PRONTA(S)"));
    // The server's mission above the game's chapter, each with its own claim.
    EXPECT_TRUE(Shows(*dumps[1],
                      "Todo caçador de Quelmar começa igual: com a primeira criatura da Fenda caída a "
                      "seus pés."));
    EXPECT_TRUE(ButtonEnabled(*dumps[1], "RESGATAR RECOMPENSA"));
    EXPECT_TRUE(ButtonEnabled(*dumps[1], "RESGATAR"));
    EXPECT_TRUE(ButtonEnabled(*dumps[1], "RESGATAR TUDO"));

    EXPECT_TRUE(Shows(*dumps[2], "RECOMPENSA ENVIADA AO CORREIO"));
    EXPECT_FALSE(ButtonEnabled(*dumps[2], "RESGATADO"));
    EXPECT_FALSE(ButtonEnabled(*dumps[2], "RESGATAR TUDO"));

    const json::object& save = run.answers.back().at("save").as_object();
    EXPECT_EQ(save.at("gold").to_number<int>(), 300);
    EXPECT_EQ(save.at("slotTickets").to_number<int>(), 1);
    EXPECT_EQ(save.at("storyMissionsClaimed").to_number<int>(), 1);
    EXPECT_EQ(save.at("totalMissionExperienceEarned").to_number<int>(), 250);
    const json::object& chapter = save.at("storyMissionProgress").as_array().at(0).as_object();
    EXPECT_EQ(chapter.at("missionId").as_string(), "historia_01_o_chamado");
    EXPECT_TRUE(chapter.at("claimed").as_bool());
}

}  // namespace
}  // namespace Velmo::App
