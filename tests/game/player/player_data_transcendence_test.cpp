/*
 * Tests the transcendence skills of PlayerData: what a level costs, what it gives, and how points,
 * levels and the health lost by jumping are stored. Most tests load an account with chosen points
 * and levels, then buy skills or register jumps and compare getters with the queued or written
 * save. Costs rise by level and effects are derived from the levels held, so the expected numbers
 * follow from small formulas. Skill ids are matched without regard to case against
 * TranscendenceSkillCatalog, and stored levels are read within the range of their skill.
 */
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/rpg_effect.h"
#include "game/definitions/transcendence_skill_catalog.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using RPG::RPGEffectType;
using RPG::TranscendenceSkillCatalog;
using Save::PlayerSaveData;
using Save::TranscendenceSkillLevelSave;

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

class PlayerTranscendenceTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("4f1c9a7e-player", "Aline");
    }

    // A loaded account holding these points and bought levels.
    PlayerData& LoadWith(std::int32_t points, std::vector<TranscendenceSkillLevelSave> skills = {}) {
        PlayerSaveData save = AccountDocument();
        save.transcendencePoints = points;
        // The earned total starts equal to the balance, so a purchase that lowered the total as
        // well would be noticed.
        save.totalTranscendencePointsEarned = points;
        save.transcendenceSkills = std::move(skills);
        return Load(save);
    }
};

// Everything a refused purchase must leave as it was.
struct TranscendenceState {
    std::int32_t points;
    std::int32_t earned;
    std::vector<std::int32_t> levels;
    std::size_t saves;

    // Compares all four members, so a changed balance, level or save count makes two states
    // differ.
    bool operator==(const TranscendenceState&) const = default;
};

// Collects levels in catalogue order, which lets two states be compared entry by entry. The caller
// supplies the save count and passes 0 where only balances and levels matter.
TranscendenceState StateOf(const PlayerData& player, std::size_t saves) {
    TranscendenceState state{
        player.TranscendencePoints(), player.TotalTranscendencePointsEarned(), {}, saves};
    for (const auto& skill : TranscendenceSkillCatalog::All())
        state.levels.push_back(player.GetTranscendenceLevel(skill.Id()));
    return state;
}

TEST_F(PlayerTranscendenceTest, NewAccountHasNoLevelsAndNoEffects) {
    PlayerData& player = LoadWith(0);
    for (const auto& skill : TranscendenceSkillCatalog::All()) {
        SCOPED_TRACE(skill.Id());
        EXPECT_EQ(player.GetTranscendenceLevel(skill.Id()), 0);
        // From level 0 a skill costs 1 point, except the free potion with its fixed price of 10.
        EXPECT_EQ(player.GetTranscendenceNextCost(skill.Id()), skill.Id() == "potion_free" ? 10 : 1);
    }
    // Half of the attributes are kept on a jump before any level of jump_retention is bought.
    EXPECT_EQ(player.JumpAttributeRetention(), 0.5f);
    EXPECT_EQ(player.TranscendenceGuaranteedDamage(), 0);
    EXPECT_EQ(player.TranscendenceFlatDefense(), 0);
    EXPECT_EQ(player.TranscendenceBonusHealth(), 0);
    EXPECT_FALSE(player.TranscendencePotionsAreFree());
    for (const auto type :
         {RPGEffectType::MaxHealthFlat, RPGEffectType::DamageReductionFlat, RPGEffectType::StartBattleShield,
          RPGEffectType::BonusGoldPercent, RPGEffectType::BonusPermanentXpPercent,
          RPGEffectType::BonusRunXpPercent, RPGEffectType::MinimumD20Roll})
        EXPECT_EQ(player.GetTranscendencePassiveBonus(type), 0.0f) << static_cast<int>(type);
}

TEST_F(PlayerTranscendenceTest, EffectsFollowTheBoughtLevels) {
    // Effects grow evenly with the level: 100 damage, 5 defense, 100 health and 10 shield for each
    // one, and 5 percent for gold and both kinds of experience. So health at 37 gives 3700 and
    // permanent_xp at 7 gives 35 percent.
    PlayerData& player = LoadWith(0, {{"fixed_damage", 100},
                                      {"defense", 100},
                                      {"health", 37},
                                      {"start_shield", 100},
                                      {"potion_free", 1},
                                      {"potion_heal", 3},
                                      {"gold", 50},
                                      {"permanent_xp", 7},
                                      {"run_xp", 12}});
    EXPECT_EQ(player.TranscendenceGuaranteedDamage(), 10000);
    EXPECT_EQ(player.TranscendenceFlatDefense(), 500);
    EXPECT_EQ(player.TranscendenceBonusHealth(), 3700);
    EXPECT_TRUE(player.TranscendencePotionsAreFree());

    const struct {
        RPGEffectType type;
        float bonus;
    } cases[] = {
        {RPGEffectType::MaxHealthFlat, 3700.0f},
        {RPGEffectType::DamageReductionFlat, 500.0f},
        {RPGEffectType::StartBattleShield, 1000.0f},
        {RPGEffectType::BonusGoldPercent, 250.0f},
        {RPGEffectType::BonusPermanentXpPercent, 35.0f},
        {RPGEffectType::BonusRunXpPercent, 60.0f},
        {RPGEffectType::MinimumD20Roll, 0.0f},
        // Levels feed only the types listed; the potion and damage types read nothing.
        {RPGEffectType::PotionHealingPercent, 0.0f},
        {RPGEffectType::FlatDamagePerTurn, 0.0f},
        {RPGEffectType::DamageReductionPercent, 0.0f},
        {RPGEffectType::None, 0.0f},
        {static_cast<RPGEffectType>(999), 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(player.GetTranscendencePassiveBonus(c.type), c.bonus) << static_cast<int>(c.type);
}

TEST_F(PlayerTranscendenceTest, MinimumRollLiftsTheLowestD20RollUpTo19) {
    // Level L lifts the minimum roll to L + 1, but level 0 gives 0, meaning no effect. The next
    // level costs 2L + 1, so going from 17 to 18 costs 35. At the maximum of 18 the cost reads 0,
    // which means there is nothing left to buy.
    const struct {
        std::int32_t storedLevel;
        float minimumRoll;
        std::int32_t nextCost;
    } cases[] = {
        {0, 0.0f, 1},
        {1, 2.0f, 3},
        {9, 10.0f, 19},
        {17, 18.0f, 35},
        {18, 19.0f, 0},
        // Stored above the maximum, it reads as the maximum.
        {40, 19.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedLevel);
        PlayerData& player = LoadWith(1000, {{"minimum_roll", c.storedLevel}});
        EXPECT_EQ(player.GetTranscendencePassiveBonus(RPGEffectType::MinimumD20Roll), c.minimumRoll);
        EXPECT_EQ(player.GetTranscendenceNextCost("minimum_roll"), c.nextCost);
    }
}

TEST_F(PlayerTranscendenceTest, StoredLevelsAreReadWithinTheSkillsRangeAndIgnoringCase) {
    // The entries cover a different spelling, a level above the maximum of 30, a negative level
    // and an id the catalogue does not have.
    PlayerData& player = LoadWith(0, {{"Gold", 12}, {"dodge", 45}, {"counter", -4}, {"meteor", 9}});
    EXPECT_EQ(player.GetTranscendenceLevel("gold"), 12);
    EXPECT_EQ(player.GetTranscendenceLevel("GOLD"), 12);
    // The price follows the level found under the other spelling: 2 x 12 + 1 = 25.
    EXPECT_EQ(player.GetTranscendenceNextCost("gOlD"), 25);
    EXPECT_EQ(player.GetTranscendenceLevel("dodge"), 30);
    EXPECT_EQ(player.GetTranscendenceLevel("counter"), 0);
    // An entry the catalogue does not know has no level and nothing to buy.
    EXPECT_EQ(player.GetTranscendenceLevel("meteor"), 0);
    EXPECT_EQ(player.GetTranscendenceNextCost("meteor"), 0);
    EXPECT_EQ(player.GetTranscendenceLevel(""), 0);
    EXPECT_EQ(player.GetTranscendenceNextCost(""), 0);
    // The hero's attributes add the levels as read: 40 stored + 30.
    EXPECT_EQ(player.DodgeAttribute(), 70);
    EXPECT_EQ(player.CounterAttackAttribute(), 40);
}

TEST_F(PlayerTranscendenceTest, PurchaseSpendsTheCostRaisesTheLevelAndSaves) {
    // The step from 17 to 18 costs 2 x 17 + 1 = 35, exactly the balance, so this also shows that
    // spending the last point is allowed.
    PlayerData& player = LoadWith(35, {{"minimum_roll", 17}});
    ASSERT_TRUE(player.TryPurchaseTranscendenceSkill("minimum_roll"));
    EXPECT_EQ(player.TranscendencePoints(), 0);
    // Spending lowers the balance only; the earned total is a lifetime figure and stays at 35.
    EXPECT_EQ(player.TotalTranscendencePointsEarned(), 35);
    EXPECT_EQ(player.GetTranscendenceLevel("minimum_roll"), 18);
    EXPECT_EQ(player.GetTranscendencePassiveBonus(RPGEffectType::MinimumD20Roll), 19.0f);

    ASSERT_EQ(session.queued.size(), 1u);
    const PlayerSaveData& saved = session.queued.back();
    EXPECT_EQ(saved.transcendencePoints, 0);
    EXPECT_EQ(saved.totalTranscendencePointsEarned, 35);
    EXPECT_EQ(saved.transcendenceSkills, (std::vector<TranscendenceSkillLevelSave>{{"minimum_roll", 18}}));
}

TEST_F(PlayerTranscendenceTest, LevelsCostOddNumbersSoLevelLCostsLSquared) {
    // The costs 1, 3, 5 up to 199 add up to 100 x 100 = 10000. The extra 10 pays for the free
    // potion and the last 7 must be left over.
    PlayerData& player = LoadWith(10000 + 10 + 7);
    std::vector<std::int32_t> costs;
    // A cost of 0 ends the loop at the maximum level. The assertion inside matters too: a refused
    // purchase would leave the cost unchanged and the loop would not end.
    while (player.GetTranscendenceNextCost("fixed_damage") > 0) {
        costs.push_back(player.GetTranscendenceNextCost("fixed_damage"));
        ASSERT_TRUE(player.TryPurchaseTranscendenceSkill("fixed_damage"));
    }
    ASSERT_EQ(costs.size(), 100u);
    EXPECT_EQ(costs.front(), 1);
    EXPECT_EQ(costs[1], 3);
    EXPECT_EQ(costs.back(), 199);
    EXPECT_EQ(player.TranscendencePoints(), 17);
    EXPECT_EQ(player.TranscendenceGuaranteedDamage(), 10000);

    // The free potion is bought once, for 10.
    EXPECT_TRUE(player.TryPurchaseTranscendenceSkill("potion_free"));
    EXPECT_TRUE(player.TranscendencePotionsAreFree());
    EXPECT_EQ(player.TranscendencePoints(), 7);
    EXPECT_EQ(player.GetTranscendenceNextCost("potion_free"), 0);
}

TEST_F(PlayerTranscendenceTest, RefusedPurchasesChangeNothing) {
    // Each row gives one reason to refuse. 34 points miss the price of 35 by one, and
    // jump_retention stored as 12 already counts as full. The rows with 500 points show that a
    // refusal there is not about the balance.
    const struct {
        const char* name;
        std::int32_t points;
        std::vector<TranscendenceSkillLevelSave> skills;
        std::string id;
        bool loaded;
    } cases[] = {
        {"one point short", 34, {{"minimum_roll", 17}}, "minimum_roll", true},
        {"no points", 0, {}, "fixed_damage", true},
        {"free potion short", 9, {}, "potion_free", true},
        {"at the maximum", 500, {{"minimum_roll", 18}}, "minimum_roll", true},
        {"stored above the maximum", 500, {{"jump_retention", 12}}, "jump_retention", true},
        {"free potion owned", 500, {{"potion_free", 1}}, "potion_free", true},
        {"unknown skill", 500, {}, "meteor", true},
        {"blank id", 500, {}, "  ", true},
        {"no account", 500, {}, "fixed_damage", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSaveData save = AccountDocument();
        // With accountCreated false the document does not lead to a loaded account, which the
        // assertion below confirms before the purchase is tried.
        save.accountCreated = c.loaded;
        save.transcendencePoints = c.points;
        save.transcendenceSkills = c.skills;
        PlayerData& player = Load(save);
        ASSERT_EQ(player.AccountLoaded(), c.loaded);
        // The save count is part of the state, so a refused purchase that still queued a save
        // would fail the comparison.
        const TranscendenceState before = StateOf(player, session.queued.size());
        EXPECT_FALSE(player.TryPurchaseTranscendenceSkill(c.id));
        EXPECT_EQ(StateOf(player, session.queued.size()), before);
    }
}

TEST_F(PlayerTranscendenceTest, PurchaseUnderAnotherCaseRaisesTheOneStoredEntry) {
    // Loading merges the spellings of one skill into a single lower-case entry at the highest level.
    PlayerData& player = LoadWith(100, {{" Gold ", 4}, {"GOLD", 9}, {"run_xp", 2}});
    EXPECT_EQ(player.GetTranscendenceLevel("gold"), 9);
    ASSERT_TRUE(player.TryPurchaseTranscendenceSkill("GoLd"));
    ASSERT_TRUE(player.TryPurchaseTranscendenceSkill("health"));
    // Gold from 9 to 10 costs 2 x 9 + 1 = 19 and the first level of health costs 1, leaving 80.
    EXPECT_EQ(player.TranscendencePoints(), 100 - 19 - 1);
    // The merged entry keeps its place in the list, and a skill bought for the first time is added
    // at the end.
    EXPECT_EQ(Saved(player).transcendenceSkills,
              (std::vector<TranscendenceSkillLevelSave>{{"gold", 10}, {"run_xp", 2}, {"health", 1}}));
}

TEST_F(PlayerTranscendenceTest, PointsNeverGoNegativeWhateverIsBought) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1107);
    // Besides the catalogue ids, the draw includes an unknown id, an empty one and a known one in
    // capitals.
    std::vector<std::string> ids{"meteor", "", "FIXED_DAMAGE"};
    for (const auto& skill : TranscendenceSkillCatalog::All()) ids.push_back(skill.Id());
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const auto points = static_cast<std::int32_t>(random() % 400);
        PlayerData& player = LoadWith(points);
        std::int64_t spent = 0;
        for (int i = 0; i < 150; ++i) {
            const std::string& id = ids[random() % ids.size()];
            // Cost and balance are read before the attempt, because a successful purchase changes
            // both.
            const std::int32_t cost = player.GetTranscendenceNextCost(id);
            const std::int32_t before = player.TranscendencePoints();
            if (player.TryPurchaseTranscendenceSkill(id)) {
                EXPECT_GT(cost, 0);
                EXPECT_LE(cost, before);
                spent += cost;
            } else {
                // A refusal has just two valid reasons here: nothing to buy, shown as cost 0, or a
                // cost above the balance.
                EXPECT_TRUE(cost == 0 || cost > before) << id;
            }
            ASSERT_GE(player.TranscendencePoints(), 0);
        }
        // What is left and what was spent must add up to the starting points, so no purchase
        // charges more or less than the announced cost.
        EXPECT_EQ(player.TranscendencePoints() + spent, points);
        EXPECT_EQ(player.TotalTranscendencePointsEarned(), points);
        for (const auto& skill : TranscendenceSkillCatalog::All())
            EXPECT_LE(player.GetTranscendenceLevel(skill.Id()), skill.MaxLevel());
    }
}

TEST_F(PlayerTranscendenceTest, JumpRetentionIsComputedInSinglePrecision) {
    const struct {
        std::int32_t level;
        double retention;
    } cases[] = {
        {0, 0.5},
        {1, 0.550000011920928955078125},
        {2, 0.60000002384185791015625},
        {7, 0.85000002384185791015625},
        {8, 0.89999997615814208984375},
        {12, 0.89999997615814208984375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LoadWith(0, {{"jump_retention", c.level}}).JumpAttributeRetention(), c.retention);
    }
}

// Each jumped level puts 10 health at stake and the part not retained is lost. Whole points are
// taken and the fraction waits for the next jump. At retention 0.55 a jump loses about 4.5, in
// single precision a little less, so the losses run 4, 4, 5, 4: after two jumps the carry is just
// under 1 and the third jump uses it. Zero or negative level counts lose nothing.
TEST_F(PlayerTranscendenceTest, JumpsLoseTheUnkeptHealthAndCarryTheFraction) {
    const struct {
        std::int32_t retentionLevel;
        std::int32_t levelsPerJump;
        std::vector<std::int32_t> losses;
    } cases[] = {
        {0, 3, {15, 15}},      {0, 1, {5, 5, 5}},    {1, 1, {4, 4, 5, 4}},
        {2, 1, {3, 4, 4, 4}},  {8, 1, {1, 1, 1, 1}}, {8, 10, {10, 10}},
        {20, 1, {1, 1, 1, 1}}, {0, 0, {0, 0}},       {0, -5, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.retentionLevel << " x" << c.levelsPerJump);
        PlayerData& player = LoadWith(0, {{"jump_retention", c.retentionLevel}});
        std::vector<std::int32_t> losses;
        for (std::size_t i = 0; i < c.losses.size(); ++i) {
            // The getter returns a running total, so the loss of one jump is the difference
            // between two readings.
            const std::int32_t before = player.JumpLostPermanentHealth();
            player.RegisterJumpPermanentLevels(c.levelsPerJump);
            losses.push_back(player.JumpLostPermanentHealth() - before);
        }
        EXPECT_EQ(losses, c.losses);
    }

    // A whole number of points carries nothing.
    PlayerData& even = LoadWith(0);
    // Three levels at half retention lose exactly 15, which leaves a remainder of precisely 0.
    even.RegisterJumpPermanentLevels(3);
    EXPECT_EQ(Saved(even).jumpHealthPenaltyRemainder, 0.0f);
}

TEST_F(PlayerTranscendenceTest, TheCarriedFractionSurvivesASaveAndLoad) {
    PlayerData& first = LoadWith(0, {{"jump_retention", 1}});
    first.RegisterJumpPermanentLevels(1);
    first.RegisterJumpPermanentLevels(1);
    const PlayerSaveData saved = Saved(first);
    EXPECT_EQ(saved.jumpLostPermanentHealth, 8);
    // Two losses of about 4.5 took 4 each and left nearly a whole point. If the document did not
    // carry it, the third jump would lose 4 and the total would be 12, not 13.
    EXPECT_GT(saved.jumpHealthPenaltyRemainder, 0.99f);

    // The third jump of the sequence loses 5, as without the reload.
    PlayerData& second = Load(saved);
    second.RegisterJumpPermanentLevels(1);
    EXPECT_EQ(second.JumpLostPermanentHealth(), 13);
}

TEST_F(PlayerTranscendenceTest, LostHealthHoldsAtTheLargestInteger) {
    PlayerSaveData save = AccountDocument();
    // Only 3 points of room remain, while ten levels at half retention would add 50, so the total
    // has to stop at the maximum.
    save.jumpLostPermanentHealth = kMaxInt32 - 3;
    PlayerData& player = Load(save);
    player.RegisterJumpPermanentLevels(10);
    EXPECT_EQ(player.JumpLostPermanentHealth(), kMaxInt32);
    // Here the loss from the level count itself exceeds 32 bits before it is added, and the total
    // must still hold.
    player.RegisterJumpPermanentLevels(kMaxInt32);
    EXPECT_EQ(player.JumpLostPermanentHealth(), kMaxInt32);
}

TEST_F(PlayerTranscendenceTest, BoughtLevelsAndBalancesSurviveSaveAndLoad) {
    PlayerSaveData save = AccountDocument();
    save.transcendencePoints = 60;
    save.totalTranscendencePointsEarned = 90;
    save.jumpLostPermanentHealth = 42;
    save.jumpHealthPenaltyRemainder = 0.25f;
    save.transcendenceSkills = {{"dodge", 3}};
    PlayerData& first = Load(save);
    // The prices in order are 7 for dodge from 3 to 4, 1 and 3 for two levels of defense, 10 for
    // the free potion and 1 for retention. That is 22 of the 60 points.
    for (const char* id : {"dodge", "defense", "defense", "potion_free", "jump_retention"})
        ASSERT_TRUE(first.TryPurchaseTranscendenceSkill(id)) << id;
    const PlayerSaveData written = Saved(first);
    // Taken now because the second load replaces the state that first refers to. The save count is
    // passed as 0 on both sides, since only points and levels are compared.
    const TranscendenceState bought = StateOf(first, 0);
    const float retention = first.JumpAttributeRetention();
    EXPECT_EQ(written.transcendencePoints, 60 - 7 - 1 - 3 - 10 - 1);
    EXPECT_EQ(written.totalTranscendencePointsEarned, 90);
    EXPECT_EQ(written.jumpLostPermanentHealth, 42);
    EXPECT_EQ(written.jumpHealthPenaltyRemainder, 0.25f);
    EXPECT_EQ(written.transcendenceSkills,
              (std::vector<TranscendenceSkillLevelSave>{
                  {"dodge", 4}, {"defense", 2}, {"potion_free", 1}, {"jump_retention", 1}}));

    // Loading replaces the first player state.
    PlayerData& second = Load(written);
    EXPECT_EQ(StateOf(second, 0), bought);
    EXPECT_EQ(second.JumpLostPermanentHealth(), 42);
    EXPECT_EQ(second.TranscendenceFlatDefense(), 10);
    EXPECT_EQ(second.JumpAttributeRetention(), retention);
    // Saving again right after loading gives an equal document, so a round trip neither loses nor
    // adjusts anything that was written.
    EXPECT_EQ(Saved(second), written);
}

TEST_F(PlayerTranscendenceTest, LoadingNormalisesTheBalances) {
    PlayerSaveData save = AccountDocument();
    // Negative balances are read as 0, so later purchases and jumps start from a valid number.
    save.transcendencePoints = -8;
    save.totalTranscendencePointsEarned = -2;
    save.jumpLostPermanentHealth = -50;
    save.jumpHealthPenaltyRemainder = 3.5f;
    PlayerData& player = Load(save);
    EXPECT_EQ(player.TranscendencePoints(), 0);
    EXPECT_EQ(player.TotalTranscendencePointsEarned(), 0);
    EXPECT_EQ(player.JumpLostPermanentHealth(), 0);
    // Below one point, so the next jump cannot lose a point the fraction alone made up.
    EXPECT_LT(Saved(player).jumpHealthPenaltyRemainder, 1.0f);

    PlayerSaveData short_earned = AccountDocument();
    // Points held must have been earned, so a total of 5 beside a balance of 20 is raised to 20.
    short_earned.transcendencePoints = 20;
    short_earned.totalTranscendencePointsEarned = 5;
    EXPECT_EQ(Load(short_earned).TotalTranscendencePointsEarned(), 20);
}

TEST_F(PlayerTranscendenceTest, SigningOutForgetsEverything) {
    PlayerData& player = LoadWith(50, {{"health", 4}});
    // Adds 15 lost health first, so the zero expected after the unload is a real reset and not
    // just the starting value.
    player.RegisterJumpPermanentLevels(3);
    player.UnloadAccount(false);
    EXPECT_EQ(player.TranscendencePoints(), 0);
    EXPECT_EQ(player.TotalTranscendencePointsEarned(), 0);
    EXPECT_EQ(player.JumpLostPermanentHealth(), 0);
    EXPECT_EQ(player.GetTranscendenceLevel("health"), 0);
    EXPECT_EQ(player.TranscendenceBonusHealth(), 0);
}

}  // namespace
}  // namespace Velmo::Player
