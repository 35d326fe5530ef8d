/*
 * Covers the battle pass as the player's data keeps it: levels from experience, claims on the
 * basic and advanced tracks, and repeating rewards past the last tier. Tests load a save with
 * chosen seasons, set the active definition, make claims and then compare messages, balances,
 * season records and the number of queued saves. The definition supplies the curve and the
 * rewards, while the season record holds experience and what was already claimed. A randomized
 * test at the end checks that no reward is paid twice across claims, reloads and season changes.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/battle_pass_curve.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/meta_reward.h"
#include "game/definitions/reward_bundle.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using RPG::BattlePassDefinition;
using RPG::BattlePassTier;
using RPG::MetaReward;
using RPG::MetaRewardType;
using RPG::RewardBundle;
using Save::BattlePassSeasonSaveData;
using Save::PlayerSaveData;

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

MetaReward Reward(MetaRewardType type, std::int32_t amount) {
    MetaReward reward;
    reward.rewardType = type;
    reward.amount = amount;
    return reward;
}

RewardBundle Gold(std::int32_t amount) { return RewardBundle{{Reward(MetaRewardType::Gold, amount)}}; }

// Leaving out the advanced bundle gives that track an empty one, which a claim treats as no reward
// configured.
BattlePassTier Tier(std::int32_t level, RewardBundle basic, RewardBundle advanced = {}) {
    return BattlePassTier{level, std::move(basic), std::move(advanced)};
}

// The claimed levels and repeat counts stay at their defaults, so the season starts with nothing
// claimed.
BattlePassSeasonSaveData Season(std::string id, std::int64_t totalXp, bool advancedUnlocked = false) {
    BattlePassSeasonSaveData season;
    season.seasonId = std::move(id);
    season.totalXp = totalXp;
    season.advancedUnlocked = advancedUnlocked;
    return season;
}

// The experience that reaches `level` exactly on the default curve.
std::int64_t XpFor(std::int32_t level) { return RPG::BattlePassCurve(1000).TotalXpRequiredForLevel(level); }

// Each test starts signed in. LoadSeasons swaps only the seasons of the account document, and
// Saves counts the saves queued so far, so a test compares the count before and after a call to
// see how many that call queued.
class PlayerBattlePassTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("7d3a-pass", "Bruna");
    }

    PlayerData& LoadSeasons(std::vector<BattlePassSeasonSaveData> seasons) {
        PlayerSaveData save = AccountDocument();
        save.battlePassSeasons = std::move(seasons);
        return Load(save);
    }

    std::size_t Saves() const { return session.queued.size(); }
};

TEST_F(PlayerBattlePassTest, LevelsAndProgressFollowTheDefaultCurveWithoutADefinition) {
    struct Case {
        std::int64_t experience;
        std::int32_t level;
        std::int32_t into;
        std::int32_t nextCost;
        float progress;
    };
    // Each level costs a tenth more than the one before: 1000, 1100, 1210. With 1550, the first
    // 1000 buys level 1 and the remaining 550 of 1100 is half of the next.
    const Case cases[] = {
        {0, 0, 0, 1000, 0.0f},
        {999, 0, 999, 1000, 0.999f},
        {1000, 1, 0, 1100, 0.0f},
        {1550, 1, 550, 1100, 0.5f},
        {2099, 1, 1099, 1100, 1099.0f / 1100.0f},
        {2100, 2, 0, 1210, 0.0f},
        // Every level from 154 on costs the 32-bit maximum; the last level is reached before the 64-bit one.
        {kMax64, kMax32, kMax32, kMax32, 1.0f},
    };
    for (const Case& c : cases) {
        PlayerData& player = LoadSeasons({Season("season_001", c.experience)});
        EXPECT_EQ(player.GetBattlePassUnlockedLevel(), c.level) << c.experience;
        EXPECT_EQ(player.GetBattlePassXpIntoCurrentLevel(), c.into) << c.experience;
        EXPECT_EQ(player.GetBattlePassXpPerLevel(), c.nextCost) << c.experience;
        EXPECT_FLOAT_EQ(player.GetBattlePassProgress01(), c.progress) << c.experience;
    }

    PlayerData& player = LoadSeasons({});
    // The totals are running sums of the costs, with fractions rounded up: the fifth level costs
    // 1464.1, so 1465, and 4641 + 1465 = 6106.
    const std::int64_t totals[] = {0, 1000, 2100, 3310, 4641, 6106};
    for (std::int32_t level = 0; level <= 5; ++level)
        EXPECT_EQ(player.GetBattlePassTotalXpForLevel(level), totals[level]) << level;
    EXPECT_EQ(player.GetBattlePassTotalXpForLevel(-3), 0);
}

TEST_F(PlayerBattlePassTest, ADefinitionBringsItsSeasonAndBaseABlankIdMeansTheDefaultSeason) {
    // The second season is stored with padding and mixed case, and must still be found below
    // through "VERAO".
    PlayerData& player = LoadSeasons({Season("season_001", 5), Season(" Verao ", 2100, true)});
    BattlePassDefinition blank;
    blank.seasonId = "  ";
    blank.xpPerLevel = 1;
    player.SetActiveBattlePassDefinition(&blank);
    // Base 1 costs 1, 2, 2, ...: five reach level 3.
    EXPECT_EQ(player.ActiveBattlePassSeasonId(), "season_001");
    EXPECT_EQ(player.GetBattlePassUnlockedLevel(), 3);
    EXPECT_FALSE(player.IsAdvancedBattlePassUnlocked());

    BattlePassDefinition summer;
    summer.seasonId = "VERAO";
    player.SetActiveBattlePassDefinition(&summer);
    // With the experience of the other season, 2100, and the default base of 1000, the level is 2.
    // Switching the definition switches both record and curve.
    EXPECT_EQ(player.GetBattlePassExperience(), 2100);
    EXPECT_EQ(player.GetBattlePassUnlockedLevel(), 2);
    EXPECT_TRUE(player.IsAdvancedBattlePassUnlocked());

    // Every kill asks for the level: the curves are kept, so asking builds none.
    const std::int64_t built = RPG::BattlePassCurve::BuiltCount();
    // Coming back to the first pass matters: if only the latest curve were kept, this last switch
    // would build one again.
    for (const BattlePassDefinition* pass : {&blank, &summer, &blank}) {
        player.SetActiveBattlePassDefinition(pass);
        for (int i = 0; i < 100; ++i) {
            player.AddBattlePassExperience(10, false);
            EXPECT_GE(player.GetBattlePassUnlockedLevel(), 0);
            EXPECT_GT(player.GetBattlePassXpPerLevel(), 0);
        }
    }
    EXPECT_EQ(RPG::BattlePassCurve::BuiltCount(), built);
}

TEST_F(PlayerBattlePassTest, RefusedTierClaimsAnswerWhyAndChangeNothing) {
    UI::CharacterClassData knight;
    knight.classId = "knight";
    // The save below already owns this hero, so a bundle holding nothing else cannot be granted.
    MetaReward ownedHero = Reward(MetaRewardType::Hero, 1);
    ownedHero.hero = RPG::DefinitionRef<UI::CharacterClassData>(&knight);

    BattlePassDefinition pass;
    // The tiers leave a gap at level 4, an empty basic track at 2 and an ungrantable hero at 5.
    // Each serves one of the refusals below.
    pass.tiers = {Tier(1, Gold(30), Gold(50)), Tier(2, {}, Gold(5)), Tier(5, RewardBundle{{ownedHero}})};

    PlayerSaveData save = AccountDocument();
    save.ownedCharacterIds = {"knight"};
    save.battlePassSeasons = {Season("season_001", XpFor(5))};
    PlayerData& player = Load(save);

    std::string message;
    EXPECT_FALSE(player.TryClaimBattlePassTier(1, false, message));
    EXPECT_EQ(message, "BattlePassDefinition não configurado.");
    player.SetActiveBattlePassDefinition(&pass);

    struct Case {
        std::int32_t level;
        bool advanced;
        const char* message;
    };
    // The season stands at level 5, so 0 and 6 are both outside what is unlocked. The advanced
    // claim at level 1 has gold to give and is refused only because the track is locked.
    const Case cases[] = {
        {0, false, "Esse nível do Passe ainda não foi desbloqueado."},
        {6, false, "Esse nível do Passe ainda não foi desbloqueado."},
        {4, false, "Esse nível não possui recompensa especial configurada."},
        {1, true, "O Passe Avançado ainda está bloqueado."},
        {2, false, "Nenhuma recompensa foi configurada nesse espaço."},
        {5, false, "Não foi possível conceder a recompensa."},
    };
    const std::size_t saves = Saves();
    for (const Case& c : cases) {
        EXPECT_FALSE(player.TryClaimBattlePassTier(c.level, c.advanced, message)) << c.level;
        EXPECT_EQ(message, c.message) << c.level;
    }
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(player.Gold(), 0);
    // The claim at level 5 got as far as the grant. When that fails the level must stay unclaimed,
    // or the reward would be lost for good.
    EXPECT_FALSE(player.IsBattlePassTierClaimed(5, false));
    ASSERT_EQ(player.BattlePassSeasons().size(), 1u);
    // Comparing the whole record also catches a change to a claimed list or a repeat count.
    EXPECT_EQ(player.BattlePassSeasons()[0], Season("season_001", XpFor(5)));
    EXPECT_EQ(player.Statistics().battlePassBasicRewardsClaimed, 0);
}

TEST_F(PlayerBattlePassTest, ATierIsPaidOnceAndSaved) {
    RPG::ItemData potion;
    potion.itemId = "pocao";
    potion.displayName = "Poção";
    MetaReward potions = Reward(MetaRewardType::Item, 2);
    potions.item = RPG::DefinitionRef<RPG::ItemData>(&potion);

    BattlePassDefinition pass;
    pass.tiers = {Tier(3, RewardBundle{{Reward(MetaRewardType::Gold, 30), potions}}, Gold(50))};
    // The advanced track is open from the start, so both tracks of tier 3 can be claimed.
    PlayerData& player = LoadSeasons({Season("season_001", XpFor(3), true)});
    player.SetActiveBattlePassDefinition(&pass);

    std::string message;
    const std::size_t saves = Saves();
    ASSERT_TRUE(player.TryClaimBattlePassTier(3, false, message));
    // The message joins the bundle's rewards in order, gold with its amount first and the item
    // with its display name first.
    EXPECT_EQ(message, "30 Ouro  •  Poção x2 resgatado.");
    // Two rewards in one bundle still queue a single save.
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_TRUE(player.IsBattlePassTierClaimed(3, false));
    EXPECT_FALSE(player.IsBattlePassTierClaimed(3, true));

    // The refusal must come before any grant: gold stays at 30 and the potions at 2.
    EXPECT_FALSE(player.TryClaimBattlePassTier(3, false, message));
    EXPECT_EQ(message, "Recompensa já resgatada.");
    EXPECT_EQ(player.Gold(), 30);
    EXPECT_EQ(player.GetItemQuantity("pocao"), 2);

    // The premium track of a season loaded open is its own claim.
    ASSERT_TRUE(player.TryClaimBattlePassTier(3, true, message));
    EXPECT_EQ(message, "50 Ouro resgatado.");
    EXPECT_EQ(player.Gold(), 80);
    EXPECT_EQ(player.Statistics().battlePassBasicRewardsClaimed, 1);
    EXPECT_EQ(player.Statistics().battlePassAdvancedRewardsClaimed, 1);

    // The newest queued save must hold the claimed levels together with the gold they paid. With
    // only one of the two, a reload could pay again or lose the reward.
    const PlayerSaveData saved = session.queued.back();
    ASSERT_EQ(saved.battlePassSeasons.size(), 1u);
    EXPECT_EQ(saved.battlePassSeasons[0].basicClaimedLevels, std::vector<std::int32_t>{3});
    EXPECT_EQ(saved.battlePassSeasons[0].advancedClaimedLevels, std::vector<std::int32_t>{3});
    EXPECT_EQ(saved.gold, 80);
}

TEST_F(PlayerBattlePassTest, RepeatsPastTheLastTierArePaidInOneGrantWithAmountsMultiplied) {
    BattlePassDefinition pass;
    // The last tier is 10 and the season stands at level 13, so three repeats are open, one for
    // each level past the last tier.
    pass.tiers = {Tier(10, Gold(1))};
    pass.repeatingBasicRewards =
        RewardBundle{{Reward(MetaRewardType::Gold, 7), Reward(MetaRewardType::SoulEssence, 20)}};
    pass.repeatingAdvancedRewards = Gold(1000);
    PlayerData& player = LoadSeasons({Season("season_001", XpFor(13))});
    player.SetActiveBattlePassDefinition(&pass);

    // The premium track is locked: none of its repeats are offered or paid.
    EXPECT_EQ(player.GetAvailableBattlePassRepeatClaims(true), 0);
    EXPECT_EQ(player.GetAvailableBattlePassRepeatClaims(false), 3);

    std::string message;
    const std::size_t saves = Saves();
    // The amounts are multiplied by the three repeats: 3 x 7 = 21 gold and 3 x 20 = 60 soul
    // essence.
    EXPECT_EQ(player.ClaimAvailableBattlePassRepeats(false, message), 3);
    EXPECT_EQ(message, "3 recompensa(s) recorrente(s) resgatada(s).");
    EXPECT_EQ(player.Gold(), 21);
    EXPECT_EQ(player.SoulEssence(), 60);
    EXPECT_EQ(player.BattlePassSeasons()[0].basicRepeatClaims, 3);
    // The statistic counts repeats, not calls, so one call adds 3.
    EXPECT_EQ(player.Statistics().battlePassBasicRewardsClaimed, 3);
    EXPECT_EQ(Saves(), saves + 1);

    EXPECT_EQ(player.ClaimAvailableBattlePassRepeats(false, message), 0);
    EXPECT_EQ(message, "Nenhuma recompensa recorrente disponível.");
    EXPECT_EQ(player.ClaimAvailableBattlePassRepeats(true, message), 0);
    EXPECT_EQ(player.Gold(), 21);

    // One point short of level 14 no repeat opens, and the next point opens exactly one. The three
    // already claimed are taken off the four levels past the last tier.
    player.AddBattlePassExperience(static_cast<std::int32_t>(XpFor(14) - XpFor(13)) - 1, false);
    EXPECT_EQ(player.GetAvailableBattlePassRepeatClaims(false), 0);
    player.AddBattlePassExperience(1, false);
    EXPECT_EQ(player.GetAvailableBattlePassRepeatClaims(false), 1);
}

TEST_F(PlayerBattlePassTest, ClaimAllTakesEveryTierAndRepeatAndSavesOnce) {
    BattlePassDefinition pass;
    // The advanced rewards here and in the repeats are decoys: the season is locked, so neither
    // the 100 nor the 1000 may show up in the gold.
    pass.tiers = {Tier(1, Gold(1), Gold(100)), Tier(2, Gold(2)), Tier(3, Gold(3)), Tier(4, Gold(4)),
                  Tier(5, Gold(5))};
    pass.repeatingBasicRewards = Gold(10);
    pass.repeatingAdvancedRewards = Gold(1000);
    PlayerData& player = LoadSeasons({Season("season_001", XpFor(7))});
    player.SetActiveBattlePassDefinition(&pass);

    std::string message;
    const std::size_t saves = Saves();
    // Five basic tiers plus the repeats for levels 6 and 7 make 7.
    EXPECT_EQ(player.ClaimAllAvailableBattlePassRewards(message), 7);
    EXPECT_EQ(message, "7 recompensa(s) do Passe resgatada(s).");
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(player.Gold(), 1 + 2 + 3 + 4 + 5 + 2 * 10);
    EXPECT_EQ(player.BattlePassSeasons()[0].basicClaimedLevels, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(player.BattlePassSeasons()[0].advancedClaimedLevels.empty());

    EXPECT_EQ(player.ClaimAllAvailableBattlePassRewards(message), 0);
    EXPECT_EQ(message, "Nenhuma recompensa disponível para resgate.");
    // A call that finds nothing to claim must not queue a save either.
    EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(PlayerBattlePassTest, ClaimAllCountsTheRepeatsATiersOwnPassExperienceOpens) {
    BattlePassDefinition pass;
    // The basic reward of tier 1 is exactly the experience that leads from level 1 to level 4. The
    // repeats it opens can be seen only if they are counted after the tiers are paid.
    pass.tiers = {Tier(1,
                       RewardBundle{{Reward(MetaRewardType::BattlePassExperience,
                                            static_cast<std::int32_t>(XpFor(4) - XpFor(1)))}},
                       Gold(9))};
    pass.repeatingBasicRewards = Gold(10);
    pass.repeatingAdvancedRewards = Gold(100);
    // Another season's record sits before the active one; it is left as it is.
    PlayerData& player = LoadSeasons({Season("antiga", 50), Season("season_001", XpFor(1), true)});
    player.SetActiveBattlePassDefinition(&pass);

    std::string message;
    // The tier on both tracks, then three levels past it on both tracks.
    EXPECT_EQ(player.ClaimAllAvailableBattlePassRewards(message), 2 + 3 + 3);
    EXPECT_EQ(player.GetBattlePassUnlockedLevel(), 4);
    // The advanced tier pays 9, three basic repeats pay 30 and three advanced repeats pay 300, so
    // 339 in all.
    EXPECT_EQ(player.Gold(), 9 + 3 * 10 + 3 * 100);
    ASSERT_EQ(player.BattlePassSeasons().size(), 2u);
    EXPECT_EQ(player.BattlePassSeasons()[0], Season("antiga", 50));
    EXPECT_EQ(player.BattlePassSeasons()[1].advancedRepeatClaims, 3);
}

TEST_F(PlayerBattlePassTest, WithoutADefinitionEveryClaimIsRefused) {
    // The level still follows the default curve without a definition, so the refusals below come
    // from the absent definition and not from a lack of experience.
    PlayerData& player = LoadSeasons({Season("season_001", XpFor(20), true)});
    EXPECT_EQ(player.GetBattlePassUnlockedLevel(), 20);
    std::string message;
    EXPECT_EQ(player.ClaimAllAvailableBattlePassRewards(message), 0);
    EXPECT_EQ(message, "Configure um BattlePassDefinition no PlayerData.");
    EXPECT_EQ(player.GetAvailableBattlePassRepeatClaims(false), 0);
    EXPECT_EQ(player.ClaimAvailableBattlePassRepeats(false, message), 0);
    // The repeats answer with the ordinary "none available" text, while claiming everything asks
    // for a definition to be configured.
    EXPECT_EQ(message, "Nenhuma recompensa recorrente disponível.");
}

const RewardBundle& TrackOf(const BattlePassTier& tier, bool advanced) {
    return advanced ? tier.AdvancedRewards() : tier.BasicRewards();
}

// Only gold is summed, and in 64 bits, because the ledger below multiplies and accumulates it.
std::int64_t GoldIn(const RewardBundle& bundle) {
    std::int64_t gold = 0;
    for (const MetaReward& reward : bundle.Rewards())
        if (reward.RewardType() == MetaRewardType::Gold) gold += reward.Amount();
    return gold;
}

// Every hero of the sequences below is owned from the start, so such a bundle can never be paid.
bool PaysOnlyHeroes(const RewardBundle& bundle) {
    // std::all_of is true for an empty range, so an empty bundle also counts as one that cannot be
    // paid. That covers the empty basic track of spring's tier 3.
    return std::all_of(bundle.Rewards().begin(), bundle.Rewards().end(),
                       [](const MetaReward& reward) { return reward.RewardType() == MetaRewardType::Hero; });
}

// Random sequences of experience, claims, saves with reloads and a change of season, checked against a
// ledger of what each season has booked: every unit of gold paid must come from a booking made by that
// very step, a booking is never undone, and the premium track stays as the save had it.
TEST_F(PlayerBattlePassTest, NoTierOrRepeatIsEverPaidTwice) {
    UI::CharacterClassData knight;
    knight.classId = "knight";
    MetaReward ownedHero = Reward(MetaRewardType::Hero, 1);
    ownedHero.hero = RPG::DefinitionRef<UI::CharacterClassData>(&knight);

    BattlePassDefinition spring;
    spring.seasonId = "primavera";
    // Tier 2 pays pass experience, so claiming it can open further tiers and repeats within the
    // same call. Gold amounts are different powers of two, so paying one tier in place of another
    // shifts the total.
    spring.tiers = {Tier(1, Gold(1), Gold(2)),
                    Tier(2, RewardBundle{{Reward(MetaRewardType::BattlePassExperience, 2500)}}, Gold(4)),
                    Tier(3, {}, Gold(8)), Tier(4, RewardBundle{{ownedHero}}, Gold(16)),
                    Tier(6, Gold(32), RewardBundle{{ownedHero}})};
    spring.repeatingBasicRewards = Gold(64);
    spring.repeatingAdvancedRewards = Gold(128);
    BattlePassDefinition autumn;
    autumn.seasonId = "outono";
    autumn.xpPerLevel = 300;
    autumn.tiers = {Tier(2, Gold(256), Gold(512)), Tier(5, Gold(1024))};
    // A repeat that pays pass experience can itself raise the level and open another repeat, which
    // is the hardest case for the repeat count.
    autumn.repeatingBasicRewards =
        RewardBundle{{Reward(MetaRewardType::Gold, 2048), Reward(MetaRewardType::BattlePassExperience, 100)}};
    const BattlePassDefinition* passes[] = {&spring, &autumn};

    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        // A fixed seed gives the same draws on the same standard library, and a failure names its
        // seed and step so it can be replayed.
        std::mt19937 random(seed);
        const auto roll = [&random](int low, int high) {
            return std::uniform_int_distribution(low, high)(random);
        };

        PlayerSaveData save = AccountDocument();
        save.ownedCharacterIds = {"knight"};
        // Spring starts with the advanced track open and autumn with it locked. The third season
        // belongs to neither definition, so any claim booked on it fails below.
        save.battlePassSeasons = {Season("primavera", roll(0, 9000), true), Season("outono", roll(0, 2000)),
                                  Season("antiga", 77, true)};
        PlayerData* player = &Load(save);
        std::size_t active = 0;
        player->SetActiveBattlePassDefinition(passes[active]);

        // The ledger starts from the seasons as loaded rather than from the save document, so
        // whatever loading changes is not taken for a change made by a step.
        std::map<std::string, BattlePassSeasonSaveData> booked;
        for (const BattlePassSeasonSaveData& season : player->BattlePassSeasons())
            booked[season.seasonId] = season;
        std::int64_t expectedGold = 0;

        for (int step = 0; step < 60; ++step) {
            // Of ten equally likely values, two add experience, three claim a tier, one claims
            // everything, one claims repeats, one reloads and two switch the season.
            const int operation = roll(0, 9);
            std::string message;
            if (operation <= 1) {
                // Negative amounts are drawn too; the check on totalXp below requires that they
                // never lower it.
                player->AddBattlePassExperience(roll(-50, 1800), roll(0, 1) == 1);
            } else if (operation <= 4) {
                // Levels 0 to 7 reach below the first tier, into the gaps and past the last tier
                // of both passes.
                player->TryClaimBattlePassTier(roll(0, 7), roll(0, 1) == 1, message);
            } else if (operation == 5) {
                player->ClaimAllAvailableBattlePassRewards(message);
            } else if (operation == 6) {
                player->ClaimAvailableBattlePassRepeats(roll(0, 1) == 1, message);
            } else if (operation == 7) {
                // The player is rebuilt from its own saved state, so bookings have to survive the
                // round trip. The definition is set again after the load.
                player = &Load(Saved(*player));
                player->SetActiveBattlePassDefinition(passes[active]);
            } else {
                active = 1 - active;
                player->SetActiveBattlePassDefinition(passes[active]);
            }

            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            for (const BattlePassSeasonSaveData& season : player->BattlePassSeasons()) {
                // The reference points into the ledger, so the assignment at the end of the loop
                // updates the stored record.
                BattlePassSeasonSaveData& before = booked[season.seasonId];
                const BattlePassDefinition* pass = nullptr;
                for (const BattlePassDefinition* candidate : passes)
                    if (candidate->SeasonId() == season.seasonId) pass = candidate;
                EXPECT_EQ(season.advancedUnlocked, before.advancedUnlocked) << where;
                if (!season.advancedUnlocked) {
                    EXPECT_TRUE(season.advancedClaimedLevels.empty()) << where;
                    EXPECT_EQ(season.advancedRepeatClaims, 0) << where;
                }
                EXPECT_GE(season.totalXp, before.totalXp) << where;
                for (const bool advanced : {false, true}) {
                    const auto& now = advanced ? season.advancedClaimedLevels : season.basicClaimedLevels;
                    const auto& earlier = advanced ? before.advancedClaimedLevels : before.basicClaimedLevels;
                    const std::set<std::int32_t> nowSet(now.begin(), now.end());
                    // A level listed twice would shrink the set, so equal sizes mean no level was
                    // booked twice. The loop after it checks that no earlier booking was dropped.
                    EXPECT_EQ(nowSet.size(), now.size()) << where;
                    for (const std::int32_t level : earlier) EXPECT_TRUE(nowSet.count(level)) << where;
                    for (const std::int32_t level : now) {
                        // Only levels booked by this step add to the expected gold; older ones
                        // were counted when they first appeared.
                        if (std::count(earlier.begin(), earlier.end(), level) != 0) continue;
                        // ASSERT is used because the following lines read through these pointers.
                        ASSERT_NE(pass, nullptr) << where;
                        ASSERT_NE(pass->GetTier(level), nullptr) << where;
                        const RewardBundle& bundle = TrackOf(*pass->GetTier(level), advanced);
                        // An empty bundle or one with only the owned hero must never end up
                        // booked, since nothing could have been paid for it.
                        EXPECT_FALSE(PaysOnlyHeroes(bundle)) << where << " level " << level;
                        expectedGold += GoldIn(bundle);
                    }
                    const std::int32_t repeats =
                        advanced ? season.advancedRepeatClaims : season.basicRepeatClaims;
                    const std::int32_t repeatsBefore =
                        advanced ? before.advancedRepeatClaims : before.basicRepeatClaims;
                    EXPECT_GE(repeats, repeatsBefore) << where;
                    if (repeats > repeatsBefore) {
                        ASSERT_NE(pass, nullptr) << where;
                        expectedGold +=
                            (repeats - repeatsBefore) * GoldIn(advanced ? pass->RepeatingAdvancedRewards()
                                                                        : pass->RepeatingBasicRewards());
                        // The level is taken after the step, including experience the rewards
                        // themselves paid. With spring's last tier at 6, level 8 allows at most 2
                        // repeats, and below level 6 none.
                        const std::int32_t level = pass->GetUnlockedLevel(season.totalXp);
                        EXPECT_LE(repeats, std::max(0, level - pass->MaxConfiguredLevel())) << where;
                    }
                }
                // The record moves on only after both tracks are compared. Without this, the next
                // step would count the same bookings as new and expect their gold again.
                before = season;
            }
            // Gold is shared by the seasons, so it is compared once they have all been added up. A
            // payment without a booking, or a booking without its payment, breaks the equality.
            EXPECT_EQ(player->Gold(), expectedGold) << where;
            EXPECT_GE(player->GetBattlePassExperience(), 0) << where;
            EXPECT_GE(player->SoulEssence(), 0) << where;
            EXPECT_GE(player->Statistics().battlePassBasicRewardsClaimed, 0) << where;
            EXPECT_GE(player->Statistics().battlePassAdvancedRewardsClaimed, 0) << where;
            // EXPECT failures do not stop a test, and one wrong balance would make the steps after
            // it fail as well, so the run ends at the first bad step.
            if (testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace Velmo::Player
