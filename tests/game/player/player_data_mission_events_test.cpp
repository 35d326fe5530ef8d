// The economy's operations report their objectives once, with their amounts and the target the mission
// rules expect: the active hero for the dice forge, none for gold, the pass, the slots and summons.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using RPG::MissionObjectiveType;
using Objective = MissionObjectiveType;
using Save::PlayerSaveData;

// SetUp() casts each number from 1 to 33 to an objective, so the values must be contiguous, and an
// objective numbered above kLastObjective would have no mission watching it.
constexpr std::int32_t kFirstObjective = 1;
constexpr std::int32_t kLastObjective = 33;

// Progress per objective: of the mission that takes any target, and of the one that takes only "mage".
struct Progress {
    std::int32_t any = 0;
    std::int32_t hero = 0;
    // Lets Read() skip pairs that are still zero and lets whole maps be compared.
    bool operator==(const Progress&) const = default;
};
using ProgressMap = std::map<Objective, Progress>;

RPG::MissionDefinition Mission(Objective objective, bool heroOnly) {
    RPG::MissionDefinition mission;
    // The suffix keeps the two missions of one objective apart: objective 5 gives o5_any and
    // o5_mage.
    mission.missionId = "o" + std::to_string(static_cast<int>(objective)) + (heroOnly ? "_mage" : "_any");
    mission.displayName = mission.missionId;
    mission.category = RPG::MissionCategory::Daily;
    mission.objectiveType = objective;
    // Far above the amounts reported here, so progress is not cut off at the required amount.
    mission.requiredAmount = 1'000'000'000;
    // The spaces and the capital must be normalised away for this to match the active "mage".
    if (heroOnly) mission.targetId = RPG::DefinitionRef<UI::CharacterClassData>(" Mage ");
    return mission;
}

class PlayerMissionEventsTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("77c1-events", "Davi");
        // Each objective adds its untargeted mission first and the mage one second, at an even
        // index and the next odd one. Read() depends on this order.
        for (std::int32_t value = kFirstObjective; value <= kLastObjective; ++value) {
            board_.dailyPool.push_back(Mission(static_cast<Objective>(value), false));
            board_.dailyPool.push_back(Mission(static_cast<Objective>(value), true));
        }
        // All 66 missions are active, so the daily draw cannot leave one out.
        board_.dailyActiveCount = static_cast<std::int32_t>(board_.dailyPool.size());
        // A single entry leaves the spin one outcome: 7 Soul Essence and a jackpot.
        slots_.entries.resize(1);
        slots_.entries[0].reward.rewardType = RPG::MetaRewardType::SoulEssence;
        slots_.entries[0].reward.amount = 7;
        slots_.entries[0].jackpot = true;
        pass_.tiers.resize(1);
        pass_.tiers[0].basicRewards.rewards.resize(1);
        pass_.tiers[0].basicRewards.rewards[0].rewardType = RPG::MetaRewardType::SlotTicket;
    }

    // An account with the hero "mage" active, something of everything to spend, and the board installed.
    PlayerData& Ready() {
        PlayerSaveData save = AccountDocument();
        save.ownedCharacterIds = {"mage"};
        save.activeCharacterId = "mage";
        save.gold = 10'000;
        save.battlePoints = 5'000;
        save.soulEssence = 500;
        save.skillFragments = 5;
        save.d4Count = 5;
        save.d20Count = 6;
        save.slotTickets = 3;
        save.battlePassSeasons.resize(1);
        save.battlePassSeasons[0].totalXp = 1000;
        PlayerData& player = Load(save);
        // The player is given addresses; board_ and pass_ are fixture members and so last for the
        // whole test.
        player.SetMissionBoardDefinition(&board_);
        player.SetActiveBattlePassDefinition(&pass_);
        return player;
    }

    ProgressMap Read(PlayerData& player) {
        ProgressMap progress;
        for (std::size_t i = 0; i < board_.dailyPool.size(); i += 2) {
            const Progress p{player.GetMissionProgressValue(&board_.dailyPool[i]),
                             player.GetMissionProgressValue(&board_.dailyPool[i + 1])};
            // Only objectives that moved are entered. An operation that also advanced something
            // unexpected adds a key and fails the comparison.
            if (p != Progress{}) progress[board_.dailyPool[i].objectiveType] = p;
        }
        return progress;
    }

    RPG::MissionBoardDefinition board_;
    RPG::SlotMachineDefinition slots_;
    RPG::BattlePassDefinition pass_;
};

TEST_F(PlayerMissionEventsTest, EachOperationReportsItsObjectiveWithItsAmountAndTarget) {
    struct Case {
        const char* operation;
        std::function<void(PlayerData&, RPG::SlotMachineDefinition&)> act;
        ProgressMap expected;
    };
    // An event that names the mage moves both missions of the pair; one without a hero moves only
    // the untargeted one.
    const Progress hero1{1, 1};
    const Progress none1{1, 0};
    // An operation may report several objectives. Permanent experience of 30 gives 30 to the pass
    // without a hero and 30 to player experience for the mage.
    const std::vector<Case> cases = {
        {"gold earned",
         [](PlayerData& p, auto&) {
             // Only the call with true is counted, so 40 is expected and not 80.
             p.AddGold(40, true);
             p.AddGold(40, false);
         },
         {{Objective::EarnGold, {40, 0}}}},
        {"gold spent",
         [](PlayerData& p, auto&) {
             // Spending 0 reports nothing, and 1,000,000 is more than the 10,000 held and is
             // refused, which leaves 25.
             p.TrySpendGold(25);
             p.TrySpendGold(0);
             p.TrySpendGold(1'000'000);
         },
         {{Objective::SpendGold, {25, 0}}}},
        {"pass experience",
         [](PlayerData& p, auto&) { p.AddBattlePassExperience(60, false); },
         {{Objective::EarnBattlePassExperience, {60, 0}}}},
        {"permanent experience",
         [](PlayerData& p, auto&) { p.AddPermanentExperience(30); },
         {{Objective::EarnBattlePassExperience, {30, 0}}, {Objective::EarnPlayerExperience, {30, 30}}}},
        {"tickets",
         [](PlayerData& p, RPG::SlotMachineDefinition& s) {
             // Two tickets cost 2000 gold in all, and the purchase reports that as spending too.
             std::string m;
             p.TryBuySlotTickets(2, &s, m);
         },
         {{Objective::BuySlotTickets, {2, 0}}, {Objective::SpendGold, {2000, 0}}}},
        {"spin",
         [](PlayerData& p, RPG::SlotMachineDefinition& s) {
             // The prize paid by the spin is counted as earned, hence the 7 Soul Essence.
             std::vector<RPG::SlotSpinResult> r;
             std::string m;
             p.TrySpinSlots(&s, 1, r, m);
         },
         {{Objective::SpinSlots, none1},
          {Objective::HitSlotJackpot, none1},
          {Objective::EarnSoulEssence, {7, 0}}}},
        {"summon",
         [](PlayerData& p, auto&) {
             std::string m;
             p.TrySpendSoulEssenceForGacha(m);
             p.RegisterGachaCharacterUnlocked(false);
         },
         {{Objective::PerformGacha, none1}, {Objective::UnlockCharacter, none1}}},
        {"forge",
         [](PlayerData& p, auto&) {
             // Converting and sacrificing use five dice each yet report one operation. The stored
             // 5 D4 and 6 D20 cover them.
             p.TryPurchaseD4();
             p.TryConvertFiveD4ToD20();
             p.TrySacrificeFiveD20ForTranscendence();
         },
         {{Objective::BuyD4, hero1}, {Objective::ConvertD4ToD20, hero1}, {Objective::SacrificeD20, hero1}}},
        {"pass tier",
         [](PlayerData& p, auto&) {
             std::string m;
             p.TryClaimBattlePassTier(1, false, m);
         },
         {{Objective::CollectBattlePassReward, none1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Loaded anew for each case, so progress starts from zero.
        PlayerData& player = Ready();
        c.act(player, slots_);
        EXPECT_EQ(Read(player), c.expected);
    }
}

TEST_F(PlayerMissionEventsTest, RewardsPaidUnderSuppressionAdvanceNothing) {
    PlayerData& player = Ready();
    RPG::RewardBundle bundle;
    bundle.rewards.resize(3);
    bundle.rewards[0].rewardType = RPG::MetaRewardType::Gold;
    bundle.rewards[0].amount = 100;
    bundle.rewards[1].rewardType = RPG::MetaRewardType::PlayerExperience;
    bundle.rewards[1].amount = 500;
    bundle.rewards[2].rewardType = RPG::MetaRewardType::BattlePassExperience;
    bundle.rewards[2].amount = 50;
    // The result counts the three rewards granted; suppression stops mission progress, while the
    // gold is still paid: 10,000 plus 100.
    EXPECT_EQ(player.GrantRewardBundle(&bundle, 1, true), 3);
    EXPECT_EQ(Read(player), ProgressMap{});
    EXPECT_EQ(player.Gold(), 10'100);

    // Unsuppressed, the same rewards count.
    EXPECT_EQ(player.GrantRewardBundle(&bundle, 1, false), 3);
    // 100 and not 200: what was granted under suppression is not made up later.
    EXPECT_EQ(Read(player).at(Objective::EarnGold), (Progress{100, 0}));
}

}  // namespace
}  // namespace Velmo::Player
