#include "game/save/player_save_data.h"

#include "game/save/normalise_steps.h"

namespace Velmo::Save {

PlayerSaveData::PlayerSaveData() = default;
PlayerSaveData::PlayerSaveData(const PlayerSaveData&) = default;
PlayerSaveData::PlayerSaveData(PlayerSaveData&&) noexcept = default;
PlayerSaveData& PlayerSaveData::operator=(const PlayerSaveData&) = default;
PlayerSaveData& PlayerSaveData::operator=(PlayerSaveData&&) noexcept = default;
PlayerSaveData::~PlayerSaveData() = default;

bool PlayerSaveData::operator==(const PlayerSaveData&) const = default;

void PlayerSaveData::EnsureDefaults() {
    // Strings, lists and the run checkpoint are never missing here: a null in the JSON keeps the value the
    // record already had, so there is nothing to fill in for them.
    Normalise::Transcendence(*this);
    Normalise::Account(*this);
    Normalise::BattlePassSeasons(*this);
    Normalise::HeroUpgrades(*this);
    Normalise::SlotHistory(*this);
    Normalise::Heroes(*this);
    Normalise::Statistics(*this);
    Normalise::Missions(*this);
    Normalise::AutoBattleSettings(*this);
    Normalise::RiftChoice(*this);
}

void PlayerSaveData::EnsureTranscendenceDefaults() { Normalise::Transcendence(*this); }

}  // namespace Velmo::Save
