// The wallet: soft currencies, the dice forge, the soul essence of summons, and the one place where typed
// rewards become state. Additions saturate at the 32-bit maximum; subtractions follow a balance test.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/player/player_data.h"
#include "game/player/player_data_counters.h"
#include "game/player/player_data_suppression_scope.h"

namespace Velmo::Player {
namespace {

using RPG::MissionObjectiveType;

// Lowers a counter kept for the record, never below 0.
void Lower(std::int32_t& counter, std::int32_t amount) { counter = std::max(counter - amount, 0); }

}  // namespace

// Each part is clamped at 0 by itself, so a negative stored value cannot eat into the
// transcendence share, and the saturating sum cannot wrap.
std::int32_t PlayerData::GuaranteedDamage() const {
    return Engine::SaturatingAdd(std::max(guaranteedDamage_, 0),
                                 std::max(TranscendenceGuaranteedDamage(), 0));
}

// Each D4 ever bought raises the price by a compounding tenth. The count comes from
// purchasedD4Count_, which conversion to D20s leaves alone, so converting does not make the next
// D4 cheaper.
std::int32_t PlayerData::D4BattlePointCost() const {
    const double base = std::max(1, settings_.d4BattlePointCost);
    const double count = std::max(0, purchasedD4Count_);
    // The power first, then the product, then the ceiling: two purchases cost 1211, a hair above 1210.
    const double price = std::ceil(std::pow(1.1, count) * base);
    // This test must come before the cast: turning a NaN or a double beyond the 32-bit range into
    // an integer is undefined behaviour. An infinite power ends here too.
    if (std::isnan(price) || price >= static_cast<double>(kMaxInt32)) return kMaxInt32;
    return std::max(1, static_cast<std::int32_t>(price));
}

bool PlayerData::CanPurchaseD4() const { return BattlePoints() >= D4BattlePointCost(); }

// ---- Earning and spending

void PlayerData::AddGold(std::int32_t amount, bool countAsEarned) {
    // A zero or negative amount is ignored, so this cannot be used to take gold away; TrySpendGold
    // does that.
    if (amount <= 0) return;
    Raise(gold_, amount);
    // Gold not counted as earned, such as a refund, stops here: it raises the balance but neither
    // the statistic nor the mission.
    if (!countAsEarned) return;
    Raise(statistics_.goldEarned, amount);
    ReportMissionProgress(MissionObjectiveType::EarnGold, amount);
}

bool PlayerData::TrySpendGold(std::int32_t amount) {
    // A negative amount is treated as a cost of 0, so it can never add gold through the
    // subtraction below.
    const std::int32_t cost = std::max(amount, 0);
    if (gold_ < cost) return false;
    gold_ -= cost;
    if (cost > 0) ReportMissionProgress(MissionObjectiveType::SpendGold, cost);
    return true;
}

void PlayerData::AddBattlePoints(std::int32_t amount, bool countAsEarned, bool saveImmediately) {
    if (amount <= 0) return;
    Raise(battlePoints_, amount);
    if (countAsEarned) Raise(statistics_.totalBattlePointsEarned, amount);
    SaveIfLoaded(saveImmediately);
}

std::int32_t PlayerData::AddPermanentExperience(std::int32_t amount) {
    // The same amount is paid in full to three tracks, not split: 40 gives 40 battle points, 40
    // battle pass experience and 40 player experience. The battle points are added without a save,
    // and the result is that of the player experience alone.
    if (amount <= 0) return 0;
    AddBattlePoints(amount, true, false);
    AddBattlePassExperience(amount, false);
    return AddPlayerExperienceOnly(amount, false);
}

// ---- Dice forge

bool PlayerData::TryPurchaseD4(std::int32_t /*ignoredLegacyPrice*/) {
    // The price is read once, before purchasedD4Count_ rises, so the test, the deduction and the
    // statistic all use the same figure.
    const std::int32_t price = D4BattlePointCost();
    if (BattlePoints() < price) return false;
    battlePoints_ = BattlePoints() - price;
    Raise(d4Count_, 1);
    Raise(statistics_.totalBattlePointsSpent, price);
    Raise(purchasedD4Count_, 1);
    ReportMissionProgress(MissionObjectiveType::BuyD4, 1, ResolveCharacterId({}));
    SaveCurrentData();
    return true;
}

bool PlayerData::TryConvertFiveD4ToD20() {
    if (d4Count_ < 5) return false;
    d4Count_ -= 5;
    Raise(d20Count_, 1);
    // Set on reaching five and not cleared by a sacrifice, so it stays true when the count drops
    // again.
    if (d20Count_ >= 5) d20SacrificeUnlocked_ = true;
    ReportMissionProgress(MissionObjectiveType::ConvertD4ToD20, 1, ResolveCharacterId({}));
    SaveCurrentData();
    return true;
}

bool PlayerData::TrySacrificeFiveD20ForTranscendence() {
    // Six are required although five are taken, so at least one D20 is left: 6 becomes 1.
    if (d20Count_ < 6) return false;
    d20SacrificeUnlocked_ = true;
    d20Count_ -= 5;
    Raise(transcendence_.transcendencePoints, 1);
    Raise(transcendence_.totalTranscendencePointsEarned, 1);
    ReportMissionProgress(MissionObjectiveType::SacrificeD20, 1, ResolveCharacterId({}));
    SaveCurrentData();
    return true;
}

// ---- Summons

bool PlayerData::TrySpendSoulEssenceForGacha(std::string& message) {
    const std::string cost = std::to_string(GachaSoulEssenceCost);
    if (soulEssence_ < GachaSoulEssenceCost) {
        message = "São necessárias " + cost + " Essências de Alma.";
        return false;
    }
    // The balance and the two statistics changed here are what RefundFailedGachaSpend turns back,
    // so a new counter on this path needs its counterpart there.
    soulEssence_ -= GachaSoulEssenceCost;
    Raise(statistics_.soulEssenceSpent, GachaSoulEssenceCost);
    Raise(statistics_.gachaRolls, 1);
    ReportMissionProgress(MissionObjectiveType::PerformGacha, 1);
    message = "Invocação consumiu " + cost + " Essências de Alma.";
    return true;
}

void PlayerData::RegisterGachaCharacterUnlocked(bool saveImmediately) {
    Raise(statistics_.charactersUnlockedByGacha, 1);
    ReportMissionProgress(MissionObjectiveType::UnlockCharacter, 1);
    SaveIfLoaded(saveImmediately);
}

void PlayerData::RefundFailedGachaSpend(bool saveImmediately) {
    Raise(soulEssence_, GachaSoulEssenceCost);
    Lower(statistics_.soulEssenceSpent, GachaSoulEssenceCost);
    Lower(statistics_.gachaRolls, 1);
    SaveIfLoaded(saveImmediately);
}

// ---- Reward grants

std::int32_t PlayerData::GrantRewardBundle(const RPG::RewardBundle* bundle, std::int32_t multiplier,
                                           bool suppressMissionTracking) {
    // The result counts the rewards that were paid, not their amounts: a bundle of 500 gold and an
    // already owned hero returns 1.
    if (bundle == nullptr || !bundle->IsConfigured()) return 0;
    // Lives until the function returns, so it covers the whole loop. Gold paid meanwhile still
    // raises the goldEarned statistic, which AddGold books apart from the mission report.
    const SuppressionScope suppression(*this, suppressMissionTracking);
    std::int32_t granted = 0;
    // The bundle is shared content: paying it changes the player, never the list walked here.
    for (const RPG::MetaReward& reward : bundle->Rewards()) granted += GrantMetaReward(&reward, multiplier);
    return granted;
}

std::int32_t PlayerData::GrantMetaReward(const RPG::MetaReward* reward, std::int32_t multiplier) {
    if (reward == nullptr || !reward->IsConfigured()) return 0;
    // Multiplied in 64 bits and then limited to 1 up to the 32-bit maximum: 1,500,000,000 times 2
    // is 3,000,000,000 and pays 2,147,483,647. A multiplier below 1 counts as 1.
    const std::int64_t product = std::int64_t{reward->Amount()} * std::max(multiplier, 1);
    const std::int32_t amount =
        product >= kMaxInt32 ? kMaxInt32 : static_cast<std::int32_t>(std::max<std::int64_t>(product, 1));

    using RPG::MetaRewardType;
    // There is no default branch, so a reward type without a case of its own pays nothing and
    // reaches the final return of 0.
    switch (reward->RewardType()) {
        case MetaRewardType::Gold:
            AddGold(amount, true);
            return 1;
        case MetaRewardType::Item: {
            const RPG::ItemData* item = reward->Item();
            if (item == nullptr || Engine::IsBlank(item->ItemId())) return 0;
            AddItem(item->ItemId(), amount);
            return 1;
        }
        case MetaRewardType::BattlePoints:
            AddBattlePoints(amount, true, false);
            return 1;
        case MetaRewardType::SlotTicket:
            Raise(slotTickets_, amount);
            return 1;
        case MetaRewardType::SoulEssence:
            Raise(soulEssence_, amount);
            return 1;
        case MetaRewardType::SkillFragment:
            Raise(skillFragments_, amount);
            return 1;
        case MetaRewardType::PlayerExperience:
            // Pays player experience alone; AddPermanentExperience would add battle points and
            // battle pass experience on top.
            AddPlayerExperienceOnly(amount, false);
            return 1;
        case MetaRewardType::BattlePassExperience:
            AddBattlePassExperience(amount, false);
            return 1;
        case MetaRewardType::MissionExperience:
            AddMissionExperience(amount, false);
            return 1;
        case MetaRewardType::Hero: {
            // A hero comes once, whatever the multiplier.
            const UI::CharacterClassData* hero = reward->Hero();
            // An owned hero pays nothing and is not replaced by anything else, so the bundle's
            // count leaves it out.
            if (hero == nullptr || OwnsCharacter(hero->ClassId())) return 0;
            return UnlockCharacter(hero, false, false) ? 1 : 0;
        }
        case MetaRewardType::None:
            break;
    }
    return 0;
}

}  // namespace Velmo::Player
