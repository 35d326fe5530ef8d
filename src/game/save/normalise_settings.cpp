#include <cstdint>

#include "engine/core/numbers.h"
#include "game/save/normalise_steps.h"
#include "game/save/player_save_data.h"

namespace Velmo::Save::Normalise {
namespace {

// What a document that never had the settings block gets: automatic battle that only goes on to the next
// floor, potions below a quarter of health, and intense effects.
void WriteSettingsDefaults(PlayerSaveData& save) {
    save.v20AutoStopAtPowerEnabled = false;
    save.v20AutoStopPowerLevel = 100;
    save.v20AutoStopBeforeBoss = false;
    save.v20AutoStopAfterBoss = false;
    save.v20AutoPotionThresholdPercent = 25;
    save.v20AutoPotionReserve = 0;
    save.v20AutoStopLowHealthEnabled = false;
    save.v20AutoStopLowHealthPercent = 15;
    save.v20AutoStopIfNoPotions = false;
    save.v20AutoContinueFloors = true;
    save.v20AutoStopOnNaturalTwenty = false;
    save.v20AutoStopOnBossBarrierBreak = false;
    save.v20AutoStopOnNewDptRecord = false;
    save.v20VfxPreset = 2;
    save.v20SfxVolume = 0.85f;
    save.v20SettingsVersion = 1;
}

}  // namespace

void AutoBattleSettings(PlayerSaveData& save) {
    // The best damage per turn and best combo are records, not settings: the defaults leave them alone.
    if (save.v20SettingsVersion <= 0) WriteSettingsDefaults(save);

    RaiseTo(save.v20AutoStopPowerLevel, 1);
    ClampTo(save.v20AutoPotionThresholdPercent, 1, 99);
    ClampTo(save.v20AutoStopLowHealthPercent, 1, 99);
    RaiseTo(save.v20AutoPotionReserve, 0);
    ClampTo(save.v20VfxPreset, 0, 3);
    save.v20SfxVolume = Engine::Clamp01(save.v20SfxVolume);  // NaN gives silence
    RaiseTo(save.v20BestDamagePerTurn, 0);
    RaiseTo(save.v20BestVisualCombo, 0);
}

void RiftChoice(PlayerSaveData& save) {
    save.v26SelectedRiftId = NormalizeId(save.v26SelectedRiftId);
    ClampTo(save.v26SelectedTorment, 1, 100);
}

}  // namespace Velmo::Save::Normalise
