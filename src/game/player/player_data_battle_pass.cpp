// The battle pass: experience per season, the level it reaches on the season's curve, and the claims of
// the free and premium tracks and of the rewards that repeat past the last tier.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/player/player_data.h"

namespace Velmo::Player {
namespace {

constexpr const char* kDefaultSeasonId = "season_001";

}  // namespace

std::string PlayerData::ActiveBattlePassSeasonId() const {
    if (activeBattlePass_ != nullptr) {
        std::string id = activeBattlePass_->SeasonId();
        if (!Engine::IsBlank(id)) return id;
    }
    return kDefaultSeasonId;
}

Save::BattlePassSeasonSaveData* PlayerData::FindBattlePassSeason(bool create) {
    const std::string id = NormalizeId(ActiveBattlePassSeasonId());
    for (Save::BattlePassSeasonSaveData& season : battlePassSeasons_) {
        season.EnsureDefaults();
        if (Engine::EqualsIgnoreCase(season.seasonId, id)) return &season;
    }
    if (!create) return nullptr;
    Save::BattlePassSeasonSaveData& created = battlePassSeasons_.emplace_back();
    created.seasonId = id;
    return &created;
}

const Save::BattlePassSeasonSaveData* PlayerData::FindBattlePassSeason() const {
    // Records are normalised whenever they are loaded or changed, so reading needs no second pass.
    const std::string id = NormalizeId(ActiveBattlePassSeasonId());
    for (const Save::BattlePassSeasonSaveData& season : battlePassSeasons_) {
        if (Engine::EqualsIgnoreCase(NormalizeId(season.seasonId), id)) return &season;
    }
    return nullptr;
}

void PlayerData::SetActiveBattlePassDefinition(const RPG::BattlePassDefinition* definition) {
    if (definition == nullptr || definition == activeBattlePass_) return;
    activeBattlePass_ = definition;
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

std::vector<Save::BattlePassSeasonSaveData> PlayerData::CloneBattlePassSeasons() const {
    std::vector<Save::BattlePassSeasonSaveData> seasons;
    seasons.reserve(battlePassSeasons_.size() + 1);
    for (Save::BattlePassSeasonSaveData season : battlePassSeasons_) seasons.push_back(season.Clone());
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
