/*
 * Checks how PlayerData keeps its balances through prices, purchases, refunds, reward bundles and
 * experience. SetUp signs an account in through the fake session; a test then fills a save
 * document, loads it into a new PlayerData and compares balances and statistics after an
 * operation. A save that reaches the session is appended to session.queued, so its size before and
 * after tells whether an operation saved. Sign-in has to come before a document is built, because
 * the document copies its account id and name from the session.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/meta_reward.h"
#include "game/definitions/reward_bundle.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using RPG::MetaReward;
using RPG::MetaRewardType;
using RPG::RewardBundle;
using Save::PlayerSaveData;

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// Leaves the item and hero references unset, so a caller that wants an Item or Hero reward paid
// has to fill them in afterwards.
MetaReward Reward(MetaRewardType type, std::int32_t amount) {
    MetaReward reward;
    reward.rewardType = type;
    reward.amount = amount;
    return reward;
}

class PlayerWalletTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        // The base clears the save store's session. Run after SignIn, it would drop the save that
        // SignIn has just installed.
        PlayerFixture::SetUp();
        SignIn("9b2e-wallet", "Caio");
    }

    // Takes a plain function pointer, so only lambdas without captures fit. Each call goes through
    // Load, which destroys the PlayerData before it: a reference from an earlier call must not be
    // used again.
    PlayerData& LoadWith(void (*fill)(PlayerSaveData&)) {
        PlayerSaveData save = AccountDocument();
        fill(save);
        return Load(save);
    }
};

// The price compounds from the base and is rounded up once, at the end. Rounding at each step
// would turn 1211 into 1333 for the third purchase, where the table expects 1332. The 1211 itself,
// not 1210, fits binary floating point, in which 1.1 squared lands just above 1.21.
TEST_F(PlayerWalletTest, TheD4PriceGrowsByATenthPerPurchaseRoundedUp) {
    struct Case {
        std::int32_t purchased;
        std::int32_t base;
        std::int32_t price;
    };
    // With 152 bought the price still fits in 32 bits; a tenth more is about 2153182440, past the
    // maximum, so from 153 on it stays at the maximum. A base of 0 or -5 is replaced by 1000, and
    // a base of 1 gives 1.1, rounded up to 2.
    const Case cases[] = {
        {0, 1000, 1000},
        {1, 1000, 1100},
        {2, 1000, 1211},
        {3, 1000, 1332},
        {4, 1000, 1465},
        {5, 1000, 1611},
        {6, 1000, 1772},
        {152, 1000, 1957438582},
        {153, 1000, kMaxInt32},
        {400, 1000, kMaxInt32},
        {0, 0, 1000},
        {0, -5, 1000},
        {1, 1, 2},
    };
    for (const Case& c : cases) {
        PlayerSaveData save = AccountDocument();
        save.purchasedD4Count = c.purchased;
        // The purchase count travels in the save but the base cost is a player setting, so each
        // case needs a new player.
        PlayerData& player = Load(save, {.d4BattlePointCost = c.base});
        EXPECT_EQ(player.D4BattlePointCost(), c.price) << c.purchased << " bought at base " << c.base;
    }
}

// One D4 already bought puts the price at 1100, so 2200 points pay for exactly one more. D4Count
// ends at 1, which shows that the argument 5 is not a quantity.
TEST_F(PlayerWalletTest, BuyingAD4SpendsItsPriceAndRaisesTheNext) {
    PlayerData& player = LoadWith([](PlayerSaveData& s) {
        s.battlePoints = 2200;
        s.purchasedD4Count = 1;
    });
    // Counted after loading, so that only saves queued by the purchase itself make a difference.
    const std::size_t saves = session.queued.size();
    ASSERT_TRUE(player.TryPurchaseD4(5));
    EXPECT_EQ(player.BattlePoints(), 1100);
    EXPECT_EQ(player.D4Count(), 1);
    EXPECT_EQ(player.PurchasedD4Count(), 2);
    EXPECT_EQ(player.Statistics().totalBattlePointsSpent, 1100);
    EXPECT_EQ(session.queued.size(), saves + 1);

    // 1100 left, the next costs 1211: refused without change.
    EXPECT_FALSE(player.CanPurchaseD4());
    EXPECT_FALSE(player.TryPurchaseD4(0));
    EXPECT_EQ(player.BattlePoints(), 1100);
    EXPECT_EQ(player.D4Count(), 1);
    EXPECT_EQ(session.queued.size(), saves + 1);
}

// Fusing takes 9 D4 to 4 and 4 D20 to 5, and a second fusion fails because 4 D4 are too few. A
// sacrifice costs five D20 and must leave one, so it needs at least six.
TEST_F(PlayerWalletTest, TheForgeFusesFiveD4AndSacrificesFiveD20ButKeepsOne) {
    PlayerData& player = LoadWith([](PlayerSaveData& s) {
        s.d4Count = 9;
        s.d20Count = 4;
    });
    ASSERT_TRUE(player.TryConvertFiveD4ToD20());
    EXPECT_EQ(player.D4Count(), 4);
    EXPECT_EQ(player.D20Count(), 5);
    EXPECT_TRUE(player.D20SacrificeUnlocked());
    EXPECT_FALSE(player.TryConvertFiveD4ToD20());
    EXPECT_EQ(player.D4Count(), 4);

    // Five D20 are not enough: the last one stays.
    EXPECT_FALSE(player.TrySacrificeFiveD20ForTranscendence());
    EXPECT_EQ(player.D20Count(), 5);

    PlayerData& richer = LoadWith([](PlayerSaveData& s) { s.d20Count = 6; });
    ASSERT_TRUE(richer.TrySacrificeFiveD20ForTranscendence());
    EXPECT_EQ(richer.D20Count(), 1);
    EXPECT_EQ(richer.TranscendencePoints(), 1);
    EXPECT_EQ(richer.TotalTranscendencePointsEarned(), 1);
    // Only one D20 is left here, yet the sacrifice stays unlocked: the unlock does not follow the
    // current count.
    EXPECT_TRUE(richer.D20SacrificeUnlocked());
    EXPECT_EQ(Saved(richer).d20Count, 1);
}

// The balance has room for 5 more gold, but the statistic counts the full 100 that was added.
// Negative amounts and additions flagged false leave the statistic alone.
TEST_F(PlayerWalletTest, GoldIsSpentOnlyFromABalanceThatCoversIt) {
    PlayerData& player = LoadWith([](PlayerSaveData& s) { s.gold = kMaxInt32 - 5; });
    player.AddGold(100, true);
    EXPECT_EQ(player.Gold(), kMaxInt32);
    EXPECT_EQ(player.Statistics().goldEarned, 100);
    player.AddGold(-3, true);
    player.AddGold(50, false);
    EXPECT_EQ(player.Statistics().goldEarned, 100);

    // Spending zero or less succeeds without touching the balance; a negative price must not add
    // gold.
    EXPECT_TRUE(player.TrySpendGold(-10));
    EXPECT_TRUE(player.TrySpendGold(0));
    EXPECT_EQ(player.Gold(), kMaxInt32);
    EXPECT_TRUE(player.TrySpendGold(kMaxInt32 - 7));
    EXPECT_EQ(player.Gold(), 7);
    EXPECT_FALSE(player.TrySpendGold(8));
    EXPECT_EQ(player.Gold(), 7);
}

// A roll costs 100, so 150 essence gives one roll and leaves 50. A refused roll changes only the
// message, not the balance.
TEST_F(PlayerWalletTest, ASummonSpendsEssenceAndARefundGivesItBack) {
    PlayerData& player = LoadWith([](PlayerSaveData& s) { s.soulEssence = 150; });
    EXPECT_EQ(player.AvailableGachaRolls(), 1);
    std::string message;
    ASSERT_TRUE(player.TrySpendSoulEssenceForGacha(message));
    EXPECT_EQ(message, "Invocação consumiu 100 Essências de Alma.");
    EXPECT_EQ(player.SoulEssence(), 50);
    EXPECT_EQ(player.Statistics().gachaRolls, 1);
    EXPECT_EQ(player.Statistics().soulEssenceSpent, 100);

    EXPECT_FALSE(player.TrySpendSoulEssenceForGacha(message));
    EXPECT_EQ(message, "São necessárias 100 Essências de Alma.");
    EXPECT_EQ(player.SoulEssence(), 50);

    const std::size_t saves = session.queued.size();
    // A refund returns the 100 essence and takes back both counters. Its flag decides whether a
    // save is queued: the later call with false adds essence up to 250 but no save.
    player.RefundFailedGachaSpend(true);
    EXPECT_EQ(player.SoulEssence(), 150);
    EXPECT_EQ(player.Statistics().gachaRolls, 0);
    EXPECT_EQ(player.Statistics().soulEssenceSpent, 0);
    EXPECT_EQ(session.queued.size(), saves + 1);
    // Nothing to take back: the counters stay at 0.
    player.RefundFailedGachaSpend(false);
    EXPECT_EQ(player.Statistics().gachaRolls, 0);
    EXPECT_EQ(player.SoulEssence(), 250);

    player.RegisterGachaCharacterUnlocked(false);
    EXPECT_EQ(player.Statistics().charactersUnlockedByGacha, 1);
    EXPECT_EQ(session.queued.size(), saves + 1);
}

// The multiplier of 3 applies to each amount, for example 2 potions become 6. Ten of the eleven
// rewards count as paid, since None pays nothing, and a hero is owned once whatever its amount.
TEST_F(PlayerWalletTest, EachRewardTypePaysItsOwnBalance) {
    RPG::ItemData potion;
    potion.itemId = "Pocao";
    UI::CharacterClassData mage;
    mage.classId = "mage";

    PlayerData& player = LoadWith([](PlayerSaveData&) {});
    MetaReward item = Reward(MetaRewardType::Item, 2);
    // The reference is built from the address of a local, which is declared before the bundle and
    // so outlives the grants that read it.
    item.item = RPG::DefinitionRef<RPG::ItemData>(&potion);
    MetaReward hero = Reward(MetaRewardType::Hero, 5);
    hero.hero = RPG::DefinitionRef<UI::CharacterClassData>(&mage);

    const RewardBundle bundle{
        {Reward(MetaRewardType::Gold, 30), item, Reward(MetaRewardType::BattlePoints, 4),
         Reward(MetaRewardType::SlotTicket, 1), Reward(MetaRewardType::SoulEssence, 6),
         Reward(MetaRewardType::SkillFragment, 7), Reward(MetaRewardType::PlayerExperience, 100),
         Reward(MetaRewardType::BattlePassExperience, 8), Reward(MetaRewardType::MissionExperience, 9), hero,
         Reward(MetaRewardType::None, 3)}};
    EXPECT_EQ(player.GrantRewardBundle(&bundle, 3, false), 10);
    EXPECT_EQ(player.Gold(), 90);
    EXPECT_EQ(player.Statistics().goldEarned, 90);
    // The item id is "Pocao" but the lookup uses lower case, so the inventory must match ids
    // without regard to case.
    EXPECT_EQ(player.GetItemQuantity("pocao"), 6);
    // Only the BattlePoints reward counts here, 4 x 3. The 300 player experience adds no points,
    // unlike AddPermanentExperience, which pays them as well.
    EXPECT_EQ(player.BattlePoints(), 12);
    EXPECT_EQ(player.Statistics().totalBattlePointsEarned, 12);
    EXPECT_EQ(player.SlotTickets(), 3);
    EXPECT_EQ(player.SoulEssence(), 18);
    EXPECT_EQ(player.SkillFragments(), 21);
    EXPECT_EQ(player.PlayerLevel(), 3);  // 300 experience: 100 for level 2, 175 for level 3
    EXPECT_EQ(player.PlayerExperience(), 25);
    EXPECT_EQ(player.GetBattlePassExperience(), 24);
    EXPECT_EQ(player.TotalMissionExperienceEarned(), 27);
    EXPECT_TRUE(player.OwnsCharacter("mage"));
    EXPECT_FALSE(player.IsMissionTrackingSuppressed());

    // The hero is owned now: that reward pays nothing and changes nothing.
    const RewardBundle again{{hero}};
    const std::size_t owned = player.OwnedCharacterIds().size();
    EXPECT_EQ(player.GrantRewardBundle(&again, 1, true), 0);
    EXPECT_EQ(player.OwnedCharacterIds().size(), owned);
    EXPECT_FALSE(player.IsMissionTrackingSuppressed());
}

// The return value counts rewards paid, not amounts, and a null bundle, an empty bundle or a null
// reward gives 0.
TEST_F(PlayerWalletTest, RewardsWithoutTheirThingOrAmountsPastTheLimitAreHandledSafely) {
    PlayerData& player = LoadWith([](PlayerSaveData&) {});
    // An item reward without its item is skipped; the others are paid.
    const RewardBundle bundle{{Reward(MetaRewardType::Gold, 10), Reward(MetaRewardType::Item, 1),
                               Reward(MetaRewardType::SoulEssence, 5)}};
    EXPECT_EQ(player.GrantRewardBundle(&bundle, 1, false), 2);
    EXPECT_EQ(player.GrantRewardBundle(nullptr, 1, false), 0);
    const RewardBundle empty;
    EXPECT_EQ(player.GrantRewardBundle(&empty, 1, true), 0);
    EXPECT_EQ(player.GrantMetaReward(nullptr, 1), 0);

    // 1000 x 3 000 000 is held at the 32-bit maximum, and so is every sum on top of it.
    const MetaReward essence = Reward(MetaRewardType::SoulEssence, 1000);
    EXPECT_EQ(player.GrantMetaReward(&essence, 3'000'000), 1);
    EXPECT_EQ(player.SoulEssence(), kMaxInt32);
    // The balance is already full, yet the grant still counts as paid and returns 1.
    EXPECT_EQ(player.GrantMetaReward(&essence, 3'000'000), 1);
    EXPECT_EQ(player.SoulEssence(), kMaxInt32);
    EXPECT_EQ(Saved(player).soulEssence, kMaxInt32);

    // A multiplier below 1 counts as 1, an amount below 1 as 1.
    const MetaReward tickets = Reward(MetaRewardType::SlotTicket, 0);
    EXPECT_EQ(player.GrantMetaReward(&tickets, -4), 1);
    EXPECT_EQ(player.SlotTickets(), 1);
}

TEST_F(PlayerWalletTest, SuppressionNestsAndNeverGoesBelowZero) {
    PlayerData& player = LoadWith([](PlayerSaveData&) {});
    // A pop at depth 0 must leave it at 0. Were it to reach -1, the two pushes and one pop below
    // would end at 0 and the check for suppression would fail.
    player.PopMissionTrackingSuppression();
    EXPECT_FALSE(player.IsMissionTrackingSuppressed());
    player.PushMissionTrackingSuppression();
    player.PushMissionTrackingSuppression();
    player.PopMissionTrackingSuppression();
    EXPECT_TRUE(player.IsMissionTrackingSuppressed());
    // A suppressed grant inside keeps the outer depth.
    const RewardBundle gold{{Reward(MetaRewardType::Gold, 1)}};
    player.GrantRewardBundle(&gold, 1, true);
    EXPECT_TRUE(player.IsMissionTrackingSuppressed());
    player.PopMissionTrackingSuppression();
    EXPECT_FALSE(player.IsMissionTrackingSuppressed());
}

TEST_F(PlayerWalletTest, GuaranteedDamageAddsTheTranscendenceFixedDamage) {
    PlayerData& player = LoadWith([](PlayerSaveData& s) {
        s.guaranteedDamage = 7;
        s.transcendenceSkills = {{"fixed_damage", 3}};
    });
    // Compared with the player's own transcendence figure, so tuning the skill does not break the
    // test. The check for more than 0 keeps it from passing when the skill adds nothing.
    EXPECT_EQ(player.GuaranteedDamage(), 7 + player.TranscendenceGuaranteedDamage());
    EXPECT_GT(player.TranscendenceGuaranteedDamage(), 0);

    PlayerData& legacy = LoadWith([](PlayerSaveData& s) {
        s.guaranteedDamage = kMaxInt32;
        s.transcendenceSkills = {{"fixed_damage", 3}};
    });
    // The saved damage is already at the maximum, so adding the skill's share must stop there
    // instead of wrapping to a negative number.
    EXPECT_EQ(legacy.GuaranteedDamage(), kMaxInt32);
}

// The 250 experience pays 250 battle points and 250 pass experience. Level 2 takes 100 of it, and
// the 150 left is short of the 175 for level 3, so one level is gained.
TEST_F(PlayerWalletTest, PermanentExperiencePaysPointsPassExperienceAndLevelsWithoutSaving) {
    PlayerData& player = LoadWith([](PlayerSaveData&) {});
    const std::size_t saves = session.queued.size();
    EXPECT_EQ(player.AddPermanentExperience(0), 0);
    EXPECT_EQ(player.BattlePoints(), 0);
    EXPECT_EQ(player.AddPermanentExperience(250), 1);
    EXPECT_EQ(player.BattlePoints(), 250);
    EXPECT_EQ(player.Statistics().totalBattlePointsEarned, 250);
    EXPECT_EQ(player.GetBattlePassExperience(), 250);
    EXPECT_EQ(player.Statistics().totalBattlePassXpEarned, 250);
    EXPECT_EQ(player.PlayerLevel(), 2);
    EXPECT_EQ(player.PlayerExperience(), 150);
    EXPECT_EQ(session.queued.size(), saves);
}

// Experience paid before the lobby hands over its season (a mission claimed at load) belongs to that
// season, not to the default one.
TEST_F(PlayerWalletTest, PassExperienceEarnedBeforeTheSeasonArrivesReachesThatSeason) {
    PlayerData& player = LoadWith([](PlayerSaveData&) {});
    player.AddBattlePassExperience(400, false);
    EXPECT_EQ(player.GetBattlePassExperience(), 400);

    // Saved meanwhile, it sits where the default season keeps it, so it is never lost.
    const PlayerSaveData early = Saved(player);
    ASSERT_EQ(early.battlePassSeasons.size(), 1u);
    EXPECT_EQ(early.battlePassSeasons[0].seasonId, "season_001");
    EXPECT_EQ(early.battlePassSeasons[0].totalXp, 400);

    RPG::BattlePassDefinition pass;
    pass.seasonId = "Season_007";
    // The pending 400 moves to the season that arrives, and later experience adds to it: 400 + 100
    // = 500.
    player.SetActiveBattlePassDefinition(&pass);
    EXPECT_EQ(player.GetBattlePassExperience(), 400);
    player.AddBattlePassExperience(100, false);
    EXPECT_EQ(player.GetBattlePassExperience(), 500);

    const PlayerSaveData later = Saved(player);
    // One entry, not two: the default season must not keep a copy of the 400. The id is also
    // stored in lower case.
    ASSERT_EQ(later.battlePassSeasons.size(), 1u);
    EXPECT_EQ(later.battlePassSeasons[0].seasonId, "season_007");
    EXPECT_EQ(later.battlePassSeasons[0].totalXp, 500);
    // Moving experience between seasons is not earning it, so the total is 500 and not 900.
    EXPECT_EQ(player.Statistics().totalBattlePassXpEarned, 500);
}

}  // namespace
}  // namespace Velmo::Player
