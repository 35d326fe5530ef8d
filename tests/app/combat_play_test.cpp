// The combat screen's dialogs played through the real game: the jump cancelled and then confirmed, a stop
// rule switched on in the settings dialog that stops the automatic battle and is still on in the next
// session, and the rule that pauses it before a boss, whose barrier layers the rolls then break.

#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "game_run.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;

// The first dump shows the screen after the cancel, the second after the confirmation, both from
// one run of the script.
TEST(CombatPlayScripts, AJumpCancelledChangesNothingAndAConfirmedOneJumps) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "combat_fx.json");
    const GameRun run = PlayGame("combat/jump.play", folder);
    ExpectClean(run, "combat/jump.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 2u);
    // Both halves of a cancel: the dialog is gone and the power level has not moved.
    EXPECT_FALSE(Element(*dumps[0], "jump-to-hard-confirmation"));
    EXPECT_EQ(TextOf(*dumps[0], "power-level"), "POWER 01");
    // Just the opening of the log line and a changed power level are checked, so the test does not
    // depend on the level the jump lands on.
    EXPECT_TRUE(TextOf(*dumps[1], "combat-log").starts_with("JUMP-TO-HARD: "))
        << TextOf(*dumps[1], "combat-log");
    EXPECT_NE(TextOf(*dumps[1], "power-level"), "POWER 01");
}

// Both scripts run on the same folder, so the second session can know the rule only from what the
// first one stored there.
TEST(CombatPlayScripts, AStopRuleSetInTheDialogStopsTheBattleAndIsThereNextSession) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "combat_level_up.json");
    const GameRun run = PlayGame("combat/settings.play", folder);
    ExpectClean(run, "combat/settings.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 3u);
    // Stops the test here if the toggle is absent, since the next line dereferences what Element
    // returns.
    ASSERT_TRUE(Element(*dumps[0], "v20-stop-new-record"));
    EXPECT_TRUE(HasClass(*Element(*dumps[0], "v20-stop-new-record"), "toggle--checked"));
    EXPECT_EQ(TextOf(*dumps[0], "v20-vfx-preset-button"), "VFX: INSANO");
    EXPECT_FALSE(Element(*dumps[1], "v20-auto-config-overlay"));
    // The rule stopped the battle and said why.
    EXPECT_EQ(TextOf(*dumps[2], "auto-battle-button"), "BATALHA AUTO  •  DESATIVADA");
    EXPECT_EQ(TextOf(*dumps[2], "v20-celebration-title"), "PAUSADA");
    EXPECT_TRUE(TextOf(*dumps[2], "v20-celebration-subtitle").starts_with("NOVO RECORDE DE DPT: "))
        << TextOf(*dumps[2], "v20-celebration-subtitle");
    // The save is read from the last answer, so the script has to end by asking for it; at()
    // throws if that answer has no "save".
    const json::object& save = run.answers.back().at("save").as_object();
    EXPECT_TRUE(save.at("v20AutoStopOnNewDptRecord").as_bool());
    // The preset is stored as a number: 3 is the one the button shows as "INSANO".
    EXPECT_EQ(save.at("v20VfxPreset").to_number<int>(), 3);

    const GameRun again = PlayGame("combat/settings_again.play", folder);
    ExpectClean(again, "combat/settings_again.play");
    const auto next = AnswersWith(again, "elements");
    ASSERT_EQ(next.size(), 1u);
    ASSERT_TRUE(Element(*next[0], "v20-stop-new-record"));
    EXPECT_TRUE(HasClass(*Element(*next[0], "v20-stop-new-record"), "toggle--checked"));
    EXPECT_EQ(TextOf(*next[0], "v20-vfx-preset-button"), "VFX: INSANO");
}

TEST(CombatPlayScripts, TheBattlePausesBeforeABossWhoseBarriersTheRollsBreak) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "combat_boss.json");
    const GameRun run = PlayGame("combat/boss.play", folder);
    ExpectClean(run, "combat/boss.play");
    const auto dumps = AnswersWith(run, "elements");
    const auto saves = AnswersWith(run, "save");
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_EQ(saves.size(), 2u);
    const json::object& boss = *dumps[0];
    EXPECT_EQ(TextOf(boss, "enemy-name"), "GUARDIÃO DO LIMIAR");
    const std::string log = TextOf(boss, "combat-log");
    // Searched for rather than compared, because the log may hold other lines around the barrier
    // count and the reason for the pause.
    EXPECT_NE(log.find("Barreira x15"), std::string::npos) << log;
    EXPECT_NE(log.find("AUTO BATTLE pausada: Boss encontrado"), std::string::npos) << log;

    const json::object& before = saves[0]->at("save").as_object();
    const json::object& after = saves[1]->at("save").as_object();
    // to_number accepts whichever numeric kind the JSON holds and throws if the value is no number
    // or does not fit an int.
    const auto count = [](const json::object& save, const char* key) {
        return save.at(key).to_number<int>();
    };
    // Growth between the two saves is checked, not fixed totals, so neither the counts the account
    // starts with nor the exact number of layers broken matters. Deaths are different: the total
    // must still be zero.
    EXPECT_GT(count(after, "barrierLayersBroken"), count(before, "barrierLayersBroken"));
    EXPECT_GT(count(after, "bossesDefeated"), count(before, "bossesDefeated"));
    EXPECT_EQ(count(after, "deaths"), 0);
    // Another enemy stands there at the end, so the battle went on past the boss.
    EXPECT_NE(TextOf(*dumps[1], "enemy-name"), "GUARDIÃO DO LIMIAR");
}

}  // namespace
}  // namespace Velmo::App
