/*
 * Runs the dice tray's animations on a built combat screen and compares their length, texts, style
 * classes and tiles with what the rolls call for. PlayDice and PlayCheck start a routine and
 * measure it to its end, so checks after them see the settled result; tests that need the middle
 * of a roll keep the handle and advance time themselves. The tray is also rebuilt directly,
 * without a routine, to count tiles. Screen() has to come before any use of ui.
 */
#include "game/screens/combat/rift_dice_tray.h"

#include <gtest/gtest.h>

#include "combat_screen_fixture.h"

namespace Velmo::UI::Testing {
namespace {

using Rolls = std::vector<std::int32_t>;

class DiceTrayTest : public CombatScreenFixture {
protected:
    double PlayDice(Rolls d20, Rolls d4, float duration = 0.85f) {
        return TimeUntilDone(
            ui->StartRoutine(ui->PlayDiceRollAnimation(std::move(d20), std::move(d4), duration)));
    }
    double PlayCheck(std::int32_t roll, std::int32_t attribute, bool success, float duration = 0.65f) {
        return TimeUntilDone(
            ui->StartRoutine(ui->PlayAttributeRollAnimation("esquiva", roll, attribute, success, duration)));
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const auto& entry : ui->DiceTray().Entries()) captions.push_back(entry.caption);
        return captions;
    }
    // Counts the grid's children rather than the tray's entries, so the extra tile that reports
    // left-out dice is included.
    std::size_t Tiles() { return Named("dice-individual-grid").ChildCount(); }
};

TEST_F(DiceTrayTest, ARollLastsItsRollingStepsAndAHoldThatANatural20Lengthens) {
    // The rolling phase is cut into whole steps: 0.85 / 0.04 = 21.25 becomes 22, so the first roll
    // takes 0.88 + 0.24 = 1.12 s. The tolerance of 0.03 is smaller than one step, so a step too
    // many or too few fails.
    Screen();
    // 22 steps of 0.04 for a 0.85 roll, then 0.24, or 0.42 with a natural 20.
    EXPECT_NEAR(PlayDice({7, 3}, {2}), 22 * 0.04 + 0.24, 0.03);
    EXPECT_NEAR(PlayDice({20}, {}), 22 * 0.04 + 0.42, 0.03);
    // The floor of 0.15 on the rolling phase: four steps.
    EXPECT_NEAR(PlayDice({5}, {}, 0.05f), 4 * 0.04 + 0.24, 0.03);
}

TEST_F(DiceTrayTest, TheScreensClockRunsAtTheCombatSpeed) {
    Player().SetRiftSpeedMultiplier(4, false);
    Manager();
    Screen();
    // The expectations below rest on this factor: 1.12 s becomes 0.28 s, and a wait of 0.02 s
    // would become 0.005 s, which is where the floor takes over.
    ASSERT_EQ(ui->VisualSpeed(), 4.0f);
    EXPECT_NEAR(PlayDice({7}, {}), (22 * 0.04 + 0.24) / 4, 0.03);
    // Short waits keep their floor of 0.01 s.
    EXPECT_DOUBLE_EQ(ui->WaitForVisualSeconds(0.02f).Seconds(), 0.01f);
}

TEST_F(DiceTrayTest, TheResultShowsTheFacesAndMarksTheCriticalAndTheFailedDie) {
    Screen();
    // A 1 and a 20 in the same roll: the 20 decides both the big face and the shell's class, while
    // the 1 is marked on its own tile alone.
    PlayDice({1, 20, 7}, {3});
    EXPECT_EQ(TextOf("dice-face"), "20");
    auto& shell = Named("dice-shell");
    EXPECT_TRUE(shell.HasClass("dice-critical"));
    EXPECT_FALSE(shell.HasClass("dice-fail"));
    EXPECT_FALSE(shell.HasClass("dice-rolling"));
    EXPECT_EQ(TextOf("dice-caption"), "D20  1 • 20 • 7    D4  3");
    const auto& entries = ui->DiceTray().Entries();
    // Entries hold the d20s first and then the d4s, so 0 to 2 are the 1, the 20 and the 7. The
    // assert stops the test before an index can run past the end.
    ASSERT_EQ(entries.size(), 4u);
    // Reads the colour that code set on the tile. The red channel is enough to tell the three
    // looks apart: 0.74, 1.0 and 0.055.
    const auto background = [&](std::size_t i) {
        return std::get<Engine::Color>(
            *entries[i].root->CodeStyle().Find(Engine::StyleProperty::BackgroundColor));
    };
    EXPECT_FLOAT_EQ(background(0).r, 0.74f);  // the 1 is red
    EXPECT_FLOAT_EQ(background(1).r, 1.0f);   // the 20 is gold
    EXPECT_FLOAT_EQ(background(2).r, 0.055f);
    EXPECT_EQ(entries[0].valueLabel->Text(), "1");

    // d4s alone: the last one shows and the shell stays neutral.
    PlayDice({}, {2, 4});
    EXPECT_EQ(TextOf("dice-face"), "4");
    // The same shell carried dice-critical after the roll before, so this also shows that a new
    // roll clears it.
    EXPECT_FALSE(shell.HasClass("dice-critical"));
    EXPECT_FALSE(shell.HasClass("dice-fail"));
    // The highest die is a 6, yet a single 1 without a 20 beside it is enough to mark the shell as
    // failed.
    PlayDice({1, 6}, {});
    EXPECT_TRUE(shell.HasClass("dice-fail"));
}

TEST_F(DiceTrayTest, TheTrayShrinksItsTilesAndCountsWhatItLeavesOut) {
    Screen();
    // Six and four make ten dice, which still get numbered captions; the eleventh die, in the next
    // rebuild, switches every tile to the short form with the number of sides.
    ui->DiceTray().Rebuild(&Named("dice-individual-grid"), Rolls(6, 5), Rolls(4, 2));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"D20 #1", "D20 #2", "D20 #3", "D20 #4", "D20 #5",
                                                    "D20 #6", "D4 #1", "D4 #2", "D4 #3", "D4 #4"}));
    ui->DiceTray().Rebuild(&Named("dice-individual-grid"), Rolls(7, 5), Rolls(4, 2));
    EXPECT_EQ(Captions().front(), "20");
    EXPECT_EQ(Captions().back(), "4");

    // Of 30 dice 24 get a tile: all 20 d20s and the first 4 d4s, so index 20 is the first d4. The
    // other 6 are summed up in a 25th tile.
    ui->DiceTray().Rebuild(&Named("dice-individual-grid"), Rolls(20, 5), Rolls(10, 2));
    EXPECT_EQ(ui->DiceTray().Entries().size(), 24u);
    EXPECT_EQ(ui->DiceTray().Entries()[20].sides, 4);
    EXPECT_EQ(Tiles(), 25u);
    auto* more = Named("dice-individual-grid").ChildAt(24).Q<Engine::Label>();
    EXPECT_EQ(more->Text(), "+6 DADOS");
}

TEST_F(DiceTrayTest, SixteenDiceKeepTheirLongCaptionAndEveryTileInsideTheShell) {
    // Touching edges count as inside.
    const auto inside = [](Engine::Rect inner, Engine::Rect outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
               inner.Bottom() <= outer.Bottom();
    };
    // The screen is laid out while a run shows it.
    Player();
    Manager();
    panel.SetWindowSize(1600.0f, 900.0f);
    Screen();
    manager->SetCombatScreen(ui);
    manager->EnterRift();
    Frames(0.2);
    for (const auto& [width, height] : {std::pair{1600, 900}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        panel.SetWindowSize(static_cast<float>(width), static_cast<float>(height));
        // Sixteen dice are the most whose faces the caption still lists one by one, and 17 takes
        // two digits, which makes the line long.
        PlayDice(Rolls(12, 17), Rolls(4, 3));
        // One more frame lays out the final caption and tiles before their bounds are read.
        Frames(1.0 / 60.0);
        const Engine::Rect shell = Named("dice-shell").WorldBound();
        // The caption's text, as the panel measures it in the caption's font, fits the caption's box.
        const auto& caption = Named<Engine::Label>("dice-caption");
        const Engine::Rect box = caption.WorldBound();
        // A collapsed box would pass the check for being inside the shell, so its width is tested
        // first.
        EXPECT_GT(box.width, 100.0f);
        EXPECT_TRUE(inside(box, shell));
        EXPECT_LE(Engine::MeasurerFor(caption)
                      .Measure(caption.Text(), Engine::FontOf(caption.Style()), box.width)
                      .width,
                  box.width + 0.5f);
        const Engine::Element& grid = Named("dice-individual-grid");
        // Without this count an empty grid would pass the loop below.
        ASSERT_EQ(grid.ChildCount(), 16u);
        for (std::size_t i = 0; i < grid.ChildCount(); ++i)
            EXPECT_TRUE(inside(grid.ChildAt(i).WorldBound(), shell)) << "tile " << i;
    }
}

TEST_F(DiceTrayTest, ARollOfNoDiceSaysSo) {
    Screen();
    // StartRoutine runs the animation up to its first wait, so the rolling caption can be read
    // before any frame passes.
    auto handle = ui->StartRoutine(ui->PlayDiceRollAnimation({}, {}, 0.85f));
    EXPECT_EQ(TextOf("dice-caption"), "ROLANDO DADOS");
    EXPECT_EQ(Named("dice-individual-grid").Q<Engine::Label>("dice-empty")->Text(), "SEM DADOS");
    EXPECT_NEAR(TimeUntilDone(handle), 22 * 0.04 + 0.24, 0.03);
    EXPECT_EQ(TextOf("dice-face"), "—");
    EXPECT_EQ(TextOf("dice-caption"), "SEM DADOS");
}

TEST(CompactRollText, ListsTheFacesUpTo16DiceAndCountsBeyond) {
    // The counted form starts at 13 + 4 = 17 dice. It adds natural 20s and failures when there are
    // some, and looks for them among the d20s: four d4s showing 1 add no FALHA.
    const std::tuple<Rolls, Rolls, std::string> cases[] = {
        {{}, {}, "SEM DADOS"},
        {{12}, {}, "D20  12"},
        {{}, {1, 4}, "D4  1 • 4"},
        {{3, 20}, {2}, "D20  3 • 20    D4  2"},
        {Rolls(13, 9), Rolls(4, 1), "D20 ×13   •   D4 ×4"},
        {Rolls{20, 20, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, Rolls(4, 4),
         "D20 ×13   •   D4 ×4   •   20 NATURAL ×2   •   FALHA ×1"},
    };
    for (const auto& [d20, d4, text] : cases) EXPECT_EQ(RiftDiceTray::BuildCompactRollText(d20, d4), text);
    EXPECT_EQ(RiftDiceTray::GetFinalDisplayedRoll({}, {}), 0);
    // The d4 is ignored as soon as there is a d20.
    EXPECT_EQ(RiftDiceTray::GetFinalDisplayedRoll({4, 9}, {3}), 9);
}

TEST_F(DiceTrayTest, TheD100CheckShowsItsTargetAndResultThenHides) {
    Screen();
    // The target is held between 1 and 100: an attribute of 250 reads as 100 here, and 0 reads as
    // 1 below.
    auto handle = ui->StartRoutine(ui->PlayAttributeRollAnimation("esquiva", 5, 250, true, 0.65f));
    EXPECT_TRUE(Shown("attribute-check-panel"));
    EXPECT_EQ(TextOf("attribute-check-title"), "ESQUIVA");
    EXPECT_EQ(TextOf("attribute-check-target"), "SUCESSO SE D100 < 100");
    EXPECT_TRUE(Named("attribute-check-panel").HasClass("attribute-rolling"));
    // 0.65 / 0.045 rounds up to 15 steps, or 0.675 s, so 0.7 s falls inside the hold that lasts
    // until 1.095 s.
    Frames(0.7, 0.001);
    EXPECT_EQ(TextOf("attribute-check-value"), "05");
    EXPECT_EQ(TextOf("attribute-check-result"), "SUCESSO");
    EXPECT_TRUE(Named("attribute-check-panel").HasClass("attribute-success"));
    // 15 steps of 0.045 and a hold of 0.42 after a success.
    EXPECT_NEAR(0.7 + TimeUntilDone(handle), 15 * 0.045 + 0.42, 0.03);
    EXPECT_FALSE(Shown("attribute-check-panel"));
    EXPECT_FALSE(Named("attribute-check-panel").HasClass("attribute-success"));

    handle = ui->StartRoutine(ui->PlayAttributeRollAnimation("", 100, 0, false, 0.65f));
    EXPECT_EQ(TextOf("attribute-check-title"), "TESTE D100");
    EXPECT_EQ(TextOf("attribute-check-target"), "SUCESSO SE D100 < 1");
    EXPECT_NEAR(TimeUntilDone(handle), 15 * 0.045 + 0.32, 0.03);
    EXPECT_EQ(TextOf("attribute-check-result"), "FALHA");
}

TEST_F(DiceTrayTest, WithoutABoundScreenTheAnimationsOnlyWait) {
    Screen();
    // Disabling the component is what unbinds the screen. The dice and the check below ask for
    // 0.05 s and 0.02 s, and both wait 0.1 s instead.
    ui->SetEnabled(false);
    // A disabled component still runs the routines the run hands it.
    EXPECT_NEAR(PlayDice({20}, {}, 0.05f), 0.1, 0.01);
    EXPECT_NEAR(PlayCheck(50, 40, true, 0.02f), 0.1, 0.01);
    EXPECT_EQ(TextOf("dice-face"), "20");  // as built: nothing was written
}

}  // namespace
}  // namespace Velmo::UI::Testing
