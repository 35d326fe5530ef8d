// The battle pass: experience per season, the level it reaches on the season's curve, and the claims of
// the free and premium tracks and of the rewards that repeat past the last tier.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/definitions/battle_pass_curve.h"
#include "game/player/player_data.h"
#include "game/player/player_data_counters.h"

namespace Velmo::Player {
namespace {

constexpr const char* kDefaultSeasonId = "season_001";
constexpr std::int32_t kDefaultXpPerLevel = 1000;

// The curve of the season in use: the definition keeps its own, and without one the default base's curve is
// taken once and kept, so no question about levels ever builds a curve.
const RPG::BattlePassCurve& CurveOf(const RPG::BattlePassDefinition* pass) {
    if (pass != nullptr) return pass->Curve();
    static const std::shared_ptr<const RPG::BattlePassCurve> fallback =
        RPG::BattlePassCurve::ForBase(kDefaultXpPerLevel);
    return *fallback;
}

std::vector<std::int32_t>& ClaimedLevels(Save::BattlePassSeasonSaveData& season, bool advanced) {
    return advanced ? season.advancedClaimedLevels : season.basicClaimedLevels;
}

std::int32_t& RepeatClaims(Save::BattlePassSeasonSaveData& season, bool advanced) {
    return advanced ? season.advancedRepeatClaims : season.basicRepeatClaims;
}

}  // namespace

std::string PlayerData::ActiveBattlePassSeasonId() const { return activeSeasonId_; }

// Every kill asks for the season's record, so the lookup neither normalises nor allocates: records are
// normalised when they are loaded and kept so by every change, and the active id is worked out once, when
// the season is handed over.
Save::BattlePassSeasonSaveData* PlayerData::FindBattlePassSeason(bool create) {
    for (Save::BattlePassSeasonSaveData& season : battlePassSeasons_) {
        if (Engine::EqualsIgnoreCase(season.seasonId, activeSeasonId_)) return &season;
    }
    if (!create) return nullptr;
    Save::BattlePassSeasonSaveData& created = battlePassSeasons_.emplace_back();
    created.seasonId = activeSeasonId_;
    return &created;
}

const Save::BattlePassSeasonSaveData* PlayerData::FindBattlePassSeason() const {
    for (const Save::BattlePassSeasonSaveData& season : battlePassSeasons_) {
        if (Engine::EqualsIgnoreCase(season.seasonId, activeSeasonId_)) return &season;
    }
    return nullptr;
}

void PlayerData::SetActiveBattlePassDefinition(const RPG::BattlePassDefinition* definition) {
    if (definition == nullptr || definition == activeBattlePass_) return;
    activeBattlePass_ = definition;
    const std::string id = NormalizeId(definition->SeasonId());
    activeSeasonId_ = id.empty() ? kDefaultSeasonId : id;
    if (pendingBattlePassExperience_ > 0) {
        Save::BattlePassSeasonSaveData* season = FindBattlePassSeason(true);
        season->totalXp =
            Engine::SaturatingAdd(std::max<std::int64_t>(season->totalXp, 0), pendingBattlePassExperience_);
        pendingBattlePassExperience_ = 0;
    }
}

void PlayerData::AddBattlePassExperience(std::int32_t amount, bool saveImmediately) {
    if (amount <= 0) return;
    if (activeBattlePass_ == nullptr) {
        pendingBattlePassExperience_ =
            Engine::SaturatingAdd(pendingBattlePassExperience_, std::int64_t{amount});
    } else {
        Save::BattlePassSeasonSaveData* season = FindBattlePassSeason(true);
        season->totalXp =
            Engine::SaturatingAdd(std::max<std::int64_t>(season->totalXp, 0), std::int64_t{amount});
    }
    statistics_.totalBattlePassXpEarned = Engine::SaturatingAdd(
        std::max<std::int64_t>(statistics_.totalBattlePassXpEarned, 0), std::int64_t{amount});
    ReportMissionProgress(RPG::MissionObjectiveType::EarnBattlePassExperience, amount);
    SaveIfLoaded(saveImmediately);
}

std::int64_t PlayerData::GetBattlePassExperience() const {
    const Save::BattlePassSeasonSaveData* season = FindBattlePassSeason();
    const std::int64_t recorded = season != nullptr ? std::max<std::int64_t>(season->totalXp, 0) : 0;
    return Engine::SaturatingAdd(recorded, pendingBattlePassExperience_);
}

// ---- Levels

std::int32_t PlayerData::GetBattlePassUnlockedLevel() const {
    return CurveOf(activeBattlePass_).UnlockedLevel(GetBattlePassExperience());
}

std::int32_t PlayerData::GetBattlePassXpPerLevel() const {
    const std::int64_t next = std::int64_t{GetBattlePassUnlockedLevel()} + 1;
    return CurveOf(activeBattlePass_)
        .XpRequiredForLevel(static_cast<std::int32_t>(std::min<std::int64_t>(next, kMaxInt32)));
}

std::int64_t PlayerData::GetBattlePassTotalXpForLevel(std::int32_t level) const {
    return CurveOf(activeBattlePass_).TotalXpRequiredForLevel(level);
}

std::int32_t PlayerData::GetBattlePassXpIntoCurrentLevel() const {
    return CurveOf(activeBattlePass_).XpIntoCurrentLevel(GetBattlePassExperience());
}

float PlayerData::GetBattlePassProgress01() const {
    const float into = static_cast<float>(GetBattlePassXpIntoCurrentLevel());
    const float cost = static_cast<float>(std::max(GetBattlePassXpPerLevel(), 1));
    return std::clamp(into / cost, 0.0f, 1.0f);
}

bool PlayerData::IsAdvancedBattlePassUnlocked() const {
    const Save::BattlePassSeasonSaveData* season = FindBattlePassSeason();
    return season != nullptr && season->advancedUnlocked;
}

bool PlayerData::IsBattlePassTierClaimed(std::int32_t level, bool advanced) const {
    const Save::BattlePassSeasonSaveData* season = FindBattlePassSeason();
    if (level <= 0 || season == nullptr) return false;
    const std::vector<std::int32_t>& claimed =
        advanced ? season->advancedClaimedLevels : season->basicClaimedLevels;
    return std::find(claimed.begin(), claimed.end(), level) != claimed.end();
}

std::int32_t PlayerData::GetAvailableBattlePassRepeatClaims(bool advanced) const {
    const Save::BattlePassSeasonSaveData* season = FindBattlePassSeason();
    if (activeBattlePass_ == nullptr || season == nullptr || (advanced && !season->advancedUnlocked))
        return 0;
    const std::int64_t pastLastTier = std::max<std::int64_t>(
        0, std::int64_t{GetBattlePassUnlockedLevel()} - activeBattlePass_->MaxConfiguredLevel());
    const std::int32_t taken =
        std::max(advanced ? season->advancedRepeatClaims : season->basicRepeatClaims, 0);
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, pastLastTier - taken));
}

// ---- Claims
//
// A grant can reach back into the season list (pass experience paid by the reward itself, a mission level
// it completes paying more), so no record is held across one: the claim is booked on the record first,
// which also keeps a claim made from inside the grant from paying the same level again, and the record is
// looked up afresh afterwards to take the booking back when nothing was paid.

bool PlayerData::TryClaimBattlePassTier(std::int32_t level, bool advanced, std::string& message) {
    return ClaimBattlePassTier(level, advanced, true, message);
}

bool PlayerData::ClaimBattlePassTier(std::int32_t level, bool advanced, bool saveImmediately,
                                     std::string& message) {
    const RPG::BattlePassDefinition* pass = activeBattlePass_;
    if (pass == nullptr) {
        message = "BattlePassDefinition não configurado.";
        return false;
    }
    if (level <= 0 || GetBattlePassUnlockedLevel() < level) {
        message = "Esse nível do Passe ainda não foi desbloqueado.";
        return false;
    }
    const RPG::BattlePassTier* tier = pass->GetTier(level);
    if (tier == nullptr) {
        message = "Esse nível não possui recompensa especial configurada.";
        return false;
    }
    Save::BattlePassSeasonSaveData* season = FindBattlePassSeason(true);
    if (advanced && !season->advancedUnlocked) {
        message = "O Passe Avançado ainda está bloqueado.";
        return false;
    }
    std::vector<std::int32_t>& claimed = ClaimedLevels(*season, advanced);
    if (std::find(claimed.begin(), claimed.end(), level) != claimed.end()) {
        message = "Recompensa já resgatada.";
        return false;
    }
    // The bundle belongs to the shared definition, which no grant changes.
    const RPG::RewardBundle& bundle = advanced ? tier->AdvancedRewards() : tier->BasicRewards();
    if (!bundle.IsConfigured()) {
        message = "Nenhuma recompensa foi configurada nesse espaço.";
        return false;
    }

    claimed.insert(std::upper_bound(claimed.begin(), claimed.end(), level), level);
    const std::int32_t granted = GrantRewardBundle(&bundle, 1, false);
    season = FindBattlePassSeason(true);
    if (granted <= 0) {
        std::vector<std::int32_t>& booked = ClaimedLevels(*season, advanced);
        booked.erase(std::remove(booked.begin(), booked.end(), level), booked.end());
        message = "Não foi possível conceder a recompensa.";
        return false;
    }

    Raise(advanced ? statistics_.battlePassAdvancedRewardsClaimed : statistics_.battlePassBasicRewardsClaimed,
          1);
    ReportMissionProgress(RPG::MissionObjectiveType::CollectBattlePassReward, 1);
    SaveIfLoaded(saveImmediately);
    message = bundle.GetDisplayText(1) + " resgatado.";
    return true;
}

std::int32_t PlayerData::ClaimBattlePassRepeats(bool advanced, bool saveImmediately) {
    const RPG::BattlePassDefinition* pass = activeBattlePass_;
    // Without a record there is no experience, so nothing past the last tier: no empty record is made.
    Save::BattlePassSeasonSaveData* season = FindBattlePassSeason(false);
    if (pass == nullptr || season == nullptr || (advanced && !season->advancedUnlocked)) return 0;
    const RPG::RewardBundle& bundle =
        advanced ? pass->RepeatingAdvancedRewards() : pass->RepeatingBasicRewards();
    if (!bundle.IsConfigured()) return 0;
    const std::int32_t count = GetAvailableBattlePassRepeatClaims(advanced);
    if (count <= 0) return 0;

    // Every repeat waiting is paid in one grant, its amounts multiplied by their number.
    Raise(RepeatClaims(*season, advanced), count);
    const std::int32_t granted = GrantRewardBundle(&bundle, count, false);
    season = FindBattlePassSeason(false);
    if (granted <= 0) {
        if (season != nullptr) {
            std::int32_t& booked = RepeatClaims(*season, advanced);
            booked = std::max(booked - count, 0);
        }
        return 0;
    }

    Raise(advanced ? statistics_.battlePassAdvancedRewardsClaimed : statistics_.battlePassBasicRewardsClaimed,
          count);
    ReportMissionProgress(RPG::MissionObjectiveType::CollectBattlePassReward, count);
    SaveIfLoaded(saveImmediately);
    return count;
}

std::int32_t PlayerData::ClaimAvailableBattlePassRepeats(bool advanced, std::string& message) {
    const std::int32_t count = ClaimBattlePassRepeats(advanced, true);
    message = count <= 0 ? std::string("Nenhuma recompensa recorrente disponível.")
                         : std::to_string(count) + " recompensa(s) recorrente(s) resgatada(s).";
    return std::max(count, 0);
}

std::int32_t PlayerData::ClaimAllAvailableBattlePassRewards(std::string& message) {
    const RPG::BattlePassDefinition* pass = activeBattlePass_;
    if (pass == nullptr) {
        message = "Configure um BattlePassDefinition no PlayerData.";
        return 0;
    }
    const std::int32_t reached = std::min(GetBattlePassUnlockedLevel(), pass->MaxConfiguredLevel());

    // Only levels that hold a tier can pay, so those are walked rather than every level up to the last:
    // a tier may sit at any level up to the 32-bit maximum.
    std::vector<std::int32_t> levels;
    for (const RPG::BattlePassTier& tier : pass->Tiers()) {
        if (tier.Level() <= reached) levels.push_back(tier.Level());
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::int32_t count = 0;
    std::string ignored;
    for (const std::int32_t level : levels) {
        if (ClaimBattlePassTier(level, false, false, ignored)) count = Engine::SaturatingAdd(count, 1);
        if (IsAdvancedBattlePassUnlocked() && ClaimBattlePassTier(level, true, false, ignored))
            count = Engine::SaturatingAdd(count, 1);
    }
    count = Engine::SaturatingAdd(count, ClaimBattlePassRepeats(false, false));
    if (IsAdvancedBattlePassUnlocked())
        count = Engine::SaturatingAdd(count, ClaimBattlePassRepeats(true, false));

    if (count <= 0) {
        message = "Nenhuma recompensa disponível para resgate.";
        return 0;
    }
    SaveIfLoaded(true);
    message = std::to_string(count) + " recompensa(s) do Passe resgatada(s).";
    return count;
}

// ---- Saving

std::vector<Save::BattlePassSeasonSaveData> PlayerData::CloneBattlePassSeasons() const {
    // Plain copies: the save store normalises every season of the document it is given.
    std::vector<Save::BattlePassSeasonSaveData> seasons;
    seasons.reserve(battlePassSeasons_.size() + 1);
    seasons.insert(seasons.end(), battlePassSeasons_.begin(), battlePassSeasons_.end());
    if (pendingBattlePassExperience_ <= 0) return seasons;

    // Experience still waiting for its season is stored where the default season keeps it, the only place
    // a document has; the live state hands it to the real season as soon as that arrives.
    const std::string id = kDefaultSeasonId;
    auto match = std::find_if(seasons.begin(), seasons.end(), [&id](const Save::BattlePassSeasonSaveData& s) {
        return Engine::EqualsIgnoreCase(s.seasonId, id);
    });
    if (match == seasons.end()) {
        match = seasons.emplace(seasons.end());
        match->seasonId = id;
    }
    match->totalXp =
        Engine::SaturatingAdd(std::max<std::int64_t>(match->totalXp, 0), pendingBattlePassExperience_);
    return seasons;
}

}  // namespace Velmo::Player
