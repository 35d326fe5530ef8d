// How the slot page reads a batch: reel symbols, the featured spin and the summary line.

#include "game/screens/lobby/slot_results.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Velmo::UI {
namespace {

using RPG::MetaRewardType;
using RPG::SlotSpinResult;

// Checks how a batch of spin results becomes what the slot page shows: a symbol per reward, a
// priority per result, the index of the result to feature, and one summary line. This helper
// builds each result in memory, so no lobby, player or random draw takes part. The priority
// decides the featured index, while the summary goes over the whole batch in its own order.
SlotSpinResult Spin(MetaRewardType type, std::int32_t amount, bool jackpot = false, bool pity = false) {
    RPG::SlotRewardEntry entry;
    entry.reward.rewardType = type;
    entry.reward.amount = amount;
    entry.jackpot = jackpot;
    return SlotSpinResult{entry, pity};
}

TEST(SlotSymbols, EachRewardKindHasItsSymbolAndTheRestShareOne) {
    const struct {
        MetaRewardType type;
        const char* symbol;
    } cases[] = {
        {MetaRewardType::Gold, "●"},
        {MetaRewardType::Item, "✚"},
        {MetaRewardType::BattlePoints, "◆"},
        {MetaRewardType::SlotTicket, "◇"},
        {MetaRewardType::SoulEssence, "◈"},
        {MetaRewardType::SkillFragment, "✦"},
        {MetaRewardType::PlayerExperience, "XP"},
        {MetaRewardType::BattlePassExperience, "BP"},
        {MetaRewardType::MissionExperience, "M"},
        {MetaRewardType::Hero, "✧"},
        {MetaRewardType::None, "✧"},
        {static_cast<MetaRewardType>(42), "✧"},
    };
    for (const auto& c : cases) {
        RPG::MetaReward reward;
        reward.rewardType = c.type;
        EXPECT_EQ(GetSlotSymbolV17(&reward), c.symbol) << static_cast<int>(c.type);
    }
    // A missing reward gets the skill fragment's symbol, not the ✧ shared by heroes, None and
    // unknown values.
    EXPECT_EQ(GetSlotSymbolV17(nullptr), "✦");
}

TEST(SlotFeaturedResult, AJackpotOutranksAForcedEssenceAndTheEarliestOfEqualsWins) {
    const SlotSpinResult plain = Spin(MetaRewardType::Gold, 100);
    const SlotSpinResult jackpotGold = Spin(MetaRewardType::Gold, 5000, true);
    const SlotSpinResult forcedEssence = Spin(MetaRewardType::SoulEssence, 10, false, true);
    EXPECT_EQ(GetSlotResultPriorityV17(nullptr), 0);
    EXPECT_EQ(GetSlotResultPriorityV17(&plain), 1);
    EXPECT_EQ(GetSlotResultPriorityV17(&jackpotGold), 101);
    EXPECT_EQ(GetSlotResultPriorityV17(&forcedEssence), 51);
    // A result built without an entry scores 0 like a null pointer, below the 1 of a plain prize.
    const SlotSpinResult empty;
    EXPECT_EQ(GetSlotResultPriorityV17(&empty), 0);

    const std::vector<SlotSpinResult> batch{plain, jackpotGold, plain, forcedEssence};
    EXPECT_EQ(SelectFeaturedSlotResultV17(batch), std::optional<std::size_t>(1));
    // The scores are 51, 101 and 101: the first 101 wins, at index 1, and the amount of 1 against
    // 5000 plays no part.
    const std::vector<SlotSpinResult> twoJackpots{forcedEssence, Spin(MetaRewardType::Item, 1, true),
                                                  jackpotGold};
    EXPECT_EQ(SelectFeaturedSlotResultV17(twoJackpots), std::optional<std::size_t>(1));
    const std::vector<SlotSpinResult> plainOnes{plain, Spin(MetaRewardType::BattlePoints, 5)};
    EXPECT_EQ(SelectFeaturedSlotResultV17(plainOnes), std::optional<std::size_t>(0));
    EXPECT_EQ(SelectFeaturedSlotResultV17({}), std::nullopt);
}

TEST(SlotSummaryLine, ReadsTheBatchAsTheResultLineShowsIt) {
    const SlotSpinResult gold = Spin(MetaRewardType::Gold, 100);
    const SlotSpinResult points = Spin(MetaRewardType::BattlePoints, 50);
    const SlotSpinResult jackpot = Spin(MetaRewardType::Gold, 5000, true);
    const SlotSpinResult forced = Spin(MetaRewardType::SoulEssence, 10, false, true);
    // The expected lines are put together from the results' own texts, so the cases fix the
    // prefixes, grouping and separators, not the wording of a prize.
    const std::string g = gold.DisplayText();
    const std::string p = points.DisplayText();
    const std::string j = jackpot.DisplayText();
    const std::string f = forced.DisplayText();
    // Equal texts are grouped in order of first appearance: in the last case the two 100-gold
    // spins join as ×2 ahead of the jackpot that came between them. A group of one carries no
    // count, but the jackpot and guarantee tallies at the end show even ×1.
    const struct {
        std::vector<SlotSpinResult> results;
        std::optional<std::string_view> fallback;
        std::string expected;
    } cases[] = {
        {{}, std::nullopt, "Giro concluído."},
        {{}, "3 giros feitos.", "3 giros feitos."},
        {{gold}, std::nullopt, "RECOMPENSA • " + g},
        {{jackpot}, std::nullopt, "★ JACKPOT • " + j},
        {{forced}, std::nullopt, "◆ GARANTIDO • " + f},
        {{gold, gold, points}, std::nullopt, "3 GIROS • " + g + " ×2  |  " + p},
        {{gold, jackpot, gold, forced},
         std::nullopt,
         "4 GIROS • " + g + " ×2  |  " + j + "  |  " + f + "  •  ★ JACKPOT ×1  •  ◆ GARANTIA ×1"},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildSlotResultSummaryV17(c.results, c.fallback), c.expected);
}

}  // namespace
}  // namespace Velmo::UI
