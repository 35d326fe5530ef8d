// The automatic battle's stop and potion rules, the combat effects preset and volume, two all-time combat
// records, and the rift and torment tier last chosen in the lobby. Every number is held to its range on
// every read and every write.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/text.h"
#include "game/player/player_data.h"
#include "game/player/player_data_counters.h"

namespace Velmo::Player {
namespace {

// Neither 0 nor 100 can be set: 0 becomes 1 and 150 becomes 99.
std::int32_t Percent(std::int32_t value) { return std::clamp(value, 1, 99); }
// Torment starts at 1, so a document holding 0 reads as the lowest tier.
std::int32_t Torment(std::int32_t value) { return std::clamp(value, 1, 100); }
// NaN reads as silence.
float Volume(float value) { return value >= 0.0f ? std::min(value, 1.0f) : 0.0f; }
// Clamped before the cast, so the enum never holds a number outside 0 to 3: a stored 7 becomes 3
// and -1 becomes 0.
RiftVfxPreset Preset(std::int32_t value) { return static_cast<RiftVfxPreset>(std::clamp(value, 0, 3)); }

}  // namespace

// The getters clamp although the setters already do, so a field that got its value another way
// still reads within range.
std::int32_t PlayerData::V20AutoStopPowerLevel() const { return AtLeast(v20AutoStopPowerLevel_, 1); }
std::int32_t PlayerData::V20AutoPotionThresholdPercent() const {
    return Percent(v20AutoPotionThresholdPercent_);
}
// Built on the clamped percentage, so the result runs from 0.01 to 0.99; a threshold of 35 gives
// 0.35.
float PlayerData::V20AutoPotionThreshold01() const {
    return static_cast<float>(V20AutoPotionThresholdPercent()) / 100.0f;
}
// Zero is a valid reserve, unlike the percentages, which start at 1.
std::int32_t PlayerData::V20AutoPotionReserve() const { return AtLeast(v20AutoPotionReserve_, 0); }
std::int32_t PlayerData::V20AutoStopLowHealthPercent() const { return Percent(v20AutoStopLowHealthPercent_); }
float PlayerData::V20SfxVolume() const { return Volume(v20SfxVolume_); }
std::int32_t PlayerData::V20BestDamagePerTurn() const { return AtLeast(v20BestDamagePerTurn_, 0); }
std::int32_t PlayerData::V20BestVisualCombo() const { return AtLeast(v20BestVisualCombo_, 0); }
std::int32_t PlayerData::V26SelectedTorment() const { return Torment(v26SelectedTorment_); }

// ---- Setters

void PlayerData::SetV20AutoStopAtPower(bool enabled, std::int32_t target, bool saveImmediately) {
    v20AutoStopAtPowerEnabled_ = enabled;
    // The target is stored even when the rule is switched off, so the number is still there when
    // it is switched on again.
    v20AutoStopPowerLevel_ = AtLeast(target, 1);
    // The fields are set before this call, here and in the setters below, so that a save made by
    // it carries the new values.
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoStopBeforeBoss(bool value, bool saveImmediately) {
    v20AutoStopBeforeBoss_ = value;
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoStopAfterBoss(bool value, bool saveImmediately) {
    v20AutoStopAfterBoss_ = value;
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoPotionThresholdPercent(std::int32_t value, bool saveImmediately) {
    v20AutoPotionThresholdPercent_ = Percent(value);
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoPotionReserve(std::int32_t value, bool saveImmediately) {
    // There is no upper bound; only negative numbers are changed, to 0.
    v20AutoPotionReserve_ = AtLeast(value, 0);
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoStopLowHealth(bool enabled, std::int32_t percent, bool saveImmediately) {
    v20AutoStopLowHealthEnabled_ = enabled;
    // Kept within 1 to 99 whether or not the rule is enabled, as with the power target.
    v20AutoStopLowHealthPercent_ = Percent(percent);
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoStopIfNoPotions(bool value, bool saveImmediately) {
    v20AutoStopIfNoPotions_ = value;
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoContinueFloors(bool value, bool saveImmediately) {
    v20AutoContinueFloors_ = value;
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoStopOnNaturalTwenty(bool value, bool saveImmediately) {
    v20AutoStopOnNaturalTwenty_ = value;
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoStopOnBossBarrierBreak(bool value, bool saveImmediately) {
    v20AutoStopOnBossBarrierBreak_ = value;
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20AutoStopOnNewDptRecord(bool value, bool saveImmediately) {
    v20AutoStopOnNewDptRecord_ = value;
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20VfxPreset(std::int32_t preset, bool saveImmediately) {
    // Callers pass a plain number, and the member holds the enum; an unknown number ends at the
    // nearest valid preset.
    v20VfxPreset_ = Preset(preset);
    SaveIfLoaded(saveImmediately);
}

void PlayerData::SetV20SfxVolume(float value, bool saveImmediately) {
    v20SfxVolume_ = Volume(value);
    SaveIfLoaded(saveImmediately);
}

// Returns true only for a new record, and an equal value is none: with a record of 50, 50 returns
// false and 51 returns true. Nothing is saved here, so saving is left to the caller.
bool PlayerData::RegisterV20BestDamagePerTurn(std::int32_t value) {
    // A negative value counts as 0, which cannot beat a record of 0 or more.
    value = AtLeast(value, 0);
    if (value <= v20BestDamagePerTurn_) return false;
    v20BestDamagePerTurn_ = value;
    return true;
}

// Follows the same strict comparison as the damage record and does not save either.
bool PlayerData::RegisterV20BestVisualCombo(std::int32_t value) {
    value = AtLeast(value, 0);
    if (value <= v20BestVisualCombo_) return false;
    v20BestVisualCombo_ = value;
    return true;
}

void PlayerData::SetV26RiftSelection(std::string_view id, std::int32_t torment, bool save) {
    // The id is normalised on the way in, while LoadV26FromSave takes the stored one as it is.
    v26SelectedRiftId_ = NormalizeId(id);
    v26SelectedTorment_ = Torment(torment);
    // Calls SaveCurrentData directly, which checks for itself whether an account is loaded and
    // otherwise stores play time only.
    if (save) SaveCurrentData();
}

// ---- Save mapping

void PlayerData::LoadV20FromSave(const Save::PlayerSaveData& source) {
    // The loader normalised the document first, so an unset block already carries the defaults.
    v20AutoStopAtPowerEnabled_ = source.v20AutoStopAtPowerEnabled;
    // Each number passes through the same limit as in its setter, so a document edited or damaged
    // outside the game cannot bring in a value the setters would refuse.
    v20AutoStopPowerLevel_ = AtLeast(source.v20AutoStopPowerLevel, 1);
    v20AutoStopBeforeBoss_ = source.v20AutoStopBeforeBoss;
    v20AutoStopAfterBoss_ = source.v20AutoStopAfterBoss;
    v20AutoPotionThresholdPercent_ = Percent(source.v20AutoPotionThresholdPercent);
    v20AutoPotionReserve_ = AtLeast(source.v20AutoPotionReserve, 0);
    v20AutoStopLowHealthEnabled_ = source.v20AutoStopLowHealthEnabled;
    v20AutoStopLowHealthPercent_ = Percent(source.v20AutoStopLowHealthPercent);
    v20AutoStopIfNoPotions_ = source.v20AutoStopIfNoPotions;
    v20AutoContinueFloors_ = source.v20AutoContinueFloors;
    v20AutoStopOnNaturalTwenty_ = source.v20AutoStopOnNaturalTwenty;
    v20AutoStopOnBossBarrierBreak_ = source.v20AutoStopOnBossBarrierBreak;
    v20AutoStopOnNewDptRecord_ = source.v20AutoStopOnNewDptRecord;
    // The document holds the preset as a plain integer, so it is clamped before it becomes an enum
    // value.
    v20VfxPreset_ = Preset(source.v20VfxPreset);
    v20SfxVolume_ = Volume(source.v20SfxVolume);
    v20BestDamagePerTurn_ = AtLeast(source.v20BestDamagePerTurn, 0);
    v20BestVisualCombo_ = AtLeast(source.v20BestVisualCombo, 0);
}

// Numbers go out through the getters and so are clamped once more; the switches have no range and
// are copied directly.
void PlayerData::WriteV20ToSave(Save::PlayerSaveData& save) const {
    // Written as a constant on every save, whatever version the loaded document carried.
    save.v20SettingsVersion = 1;
    save.v20AutoStopAtPowerEnabled = v20AutoStopAtPowerEnabled_;
    save.v20AutoStopPowerLevel = V20AutoStopPowerLevel();
    save.v20AutoStopBeforeBoss = v20AutoStopBeforeBoss_;
    save.v20AutoStopAfterBoss = v20AutoStopAfterBoss_;
    save.v20AutoPotionThresholdPercent = V20AutoPotionThresholdPercent();
    save.v20AutoPotionReserve = V20AutoPotionReserve();
    save.v20AutoStopLowHealthEnabled = v20AutoStopLowHealthEnabled_;
    save.v20AutoStopLowHealthPercent = V20AutoStopLowHealthPercent();
    save.v20AutoStopIfNoPotions = v20AutoStopIfNoPotions_;
    save.v20AutoContinueFloors = v20AutoContinueFloors_;
    save.v20AutoStopOnNaturalTwenty = v20AutoStopOnNaturalTwenty_;
    save.v20AutoStopOnBossBarrierBreak = v20AutoStopOnBossBarrierBreak_;
    save.v20AutoStopOnNewDptRecord = v20AutoStopOnNewDptRecord_;
    // Converts back to the integer that Preset accepts, so a preset survives saving and loading
    // unchanged.
    save.v20VfxPreset = static_cast<std::int32_t>(v20VfxPreset_);
    save.v20SfxVolume = V20SfxVolume();
    save.v20BestDamagePerTurn = V20BestDamagePerTurn();
    save.v20BestVisualCombo = V20BestVisualCombo();
}

void PlayerData::LoadV26FromSave(const Save::PlayerSaveData& save) {
    v26SelectedRiftId_ = save.v26SelectedRiftId;
    // Limited here as well as in the getter, so the member itself is in range after a load.
    v26SelectedTorment_ = Torment(save.v26SelectedTorment);
}

void PlayerData::WriteV26ToSave(Save::PlayerSaveData& save) const {
    save.v26SelectedRiftId = v26SelectedRiftId_;
    save.v26SelectedTorment = V26SelectedTorment();
}

}  // namespace Velmo::Player
