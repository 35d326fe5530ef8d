// The component's life in the scene (the one instance, the play-time clocks, the timed and final saves),
// the player level with its experience, and the play time as the lobby shows it. How the account's
// document is loaded, built and forgotten is in player_data_save_document.cpp.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/player/player_data.h"
#include "game/player/player_data_counters.h"
#include "game/player/player_data_play_time.h"
#include "game/save/save_system.h"

namespace Velmo::Player {
namespace {

// Keeps a single live player component and drives it frame by frame. Awake claims the shared
// pointer and may load a saved account; Update then feeds the frame time into the play-time
// totals, the mission clock and the save timer. The timer, a pause and quitting all lead to the
// same save step, which saves the account when one is loaded and otherwise only the global play
// time. Experience gains become levels here and are reported to the missions.
PlayerData* g_instance = nullptr;

}  // namespace

using PlayTime::ReadSeconds;
using PlayTime::StoredSeconds;

PlayerData::PlayerData() : PlayerData(Settings{}) {}

PlayerData::PlayerData(Settings settings) : settings_(settings) {}

PlayerData::~PlayerData() {
    // The comparison matters because Awake destroys duplicates: without it, a dying duplicate
    // would clear the pointer to the surviving instance.
    if (g_instance == this) g_instance = nullptr;
}

PlayerData* PlayerData::Instance() { return g_instance; }

std::string PlayerData::NormalizeId(std::string_view text) { return RPG::NormalizeId(text); }

bool PlayerData::HasCharacter() const {
    return !Engine::IsBlank(activeCharacterId_) || !Engine::IsBlank(selectedClassId_);
}

// ---- Lifecycle

void PlayerData::Awake() {
    if (g_instance != nullptr && g_instance != this) {
        // A second instance leaves before it reads or loads anything, so the first one's state
        // stays the only live copy.
        GetScene().Destroy(Object());
        return;
    }
    g_instance = this;
    globalTotalPlayTimeSeconds_ = ReadSeconds(Save::SaveSystem::GetGlobalTotalPlayTimeSeconds());
    NormalizeRuntimeData();
    if (settings_.autoLoadSingleSaveOnAwake) {
        std::optional<Save::PlayerSaveData> held = Save::SaveSystem::Load();
        if (held && held->accountCreated) LoadFromSave(std::move(held));
    }
}

void PlayerData::Update() {
    const double dt = Time().DeltaSeconds();
    AddPlayTime(dt);
    autoSaveTimer_ += dt;
    UpdateMissionRotationClock(static_cast<float>(dt));
    // An interval below 5 seconds, or one that is not a number, becomes 5, so a bad setting cannot
    // cause a save on each frame.
    const double interval = settings_.autoSaveInterval >= 5.0f ? settings_.autoSaveInterval : 5.0;
    if (autoSaveTimer_ >= interval) {
        autoSaveTimer_ = 0.0;
        RunAutoSaveStep();
    }
}

void PlayerData::OnApplicationPause(bool paused) {
    if (paused) RunAutoSaveStep();
}

void PlayerData::OnApplicationQuit() { RunAutoSaveStep(); }

void PlayerData::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void PlayerData::AddPlayTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    globalTotalPlayTimeSeconds_ += seconds;
    // Time spent with no account loaded counts towards the global total only.
    if (accountLoaded_) totalPlayTimeSeconds_ += seconds;
}

void PlayerData::RunAutoSaveStep() {
    if (accountLoaded_) {
        SaveCurrentData();
    } else {
        StorePlayTimeOnly();
    }
}

bool PlayerData::StorePlayTimeOnly() {
    return Save::SaveSystem::SaveGlobalTotalPlayTime(StoredSeconds(globalTotalPlayTimeSeconds_));
}

void PlayerData::SaveIfLoaded(bool save) {
    if (save && accountLoaded_) SaveCurrentData();
}

// ---- Level and experience

std::int32_t PlayerData::GetExperienceRequiredForNextLevel() const {
    // Grows by 75 per level: 100 at level 1, 175 at level 2, 250 at level 3. The 64-bit sum keeps
    // very high levels from overflowing before it is narrowed.
    const std::int64_t required = 100 + 75 * std::max<std::int64_t>(0, std::int64_t{playerLevel_} - 1);
    return Engine::SaturatingNarrow<std::int32_t>(required);
}

std::int32_t PlayerData::AddPlayerExperienceOnly(std::int32_t amount, bool saveAtOnce) {
    if (amount <= 0) return 0;
    playerExperience_ = Engine::SaturatingAdd(std::max(playerExperience_, 0), amount);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::EarnPlayerExperience, amount);

    std::int32_t levelsGained = 0;
    // The last level has no next one: experience then gathers without levelling.
    while (playerLevel_ < kMaxInt32 && playerExperience_ >= GetExperienceRequiredForNextLevel()) {
        // The cost must be taken before the level rises, since it depends on the level. From level
        // 1 with 0 experience, a gain of 300 pays 100, then 175, and leaves 25 at level 3.
        playerExperience_ -= GetExperienceRequiredForNextLevel();
        ++playerLevel_;
        baseMaxHealth_ = Engine::SaturatingAdd(baseMaxHealth_, HealthPerLevelUp);
        ++levelsGained;
    }
    if (levelsGained > 0) {
        ReportHeroMissionProgress(RPG::MissionObjectiveType::GainPlayerLevels, levelsGained);
        ReportHeroMissionProgress(RPG::MissionObjectiveType::ReachPlayerLevel, 0, playerLevel_);
    }

    if (saveAtOnce && accountLoaded_) SaveCurrentData();
    return levelsGained;
}

// ---- Play time

std::string PlayerData::GetFormattedPlayTime() const { return FormatPlayTime(totalPlayTimeSeconds_); }

std::string PlayerData::FormatPlayTime(double seconds) {
    // Fractions are dropped, and a negative or NaN input shows as 00:00.
    const std::int64_t whole = seconds > 0.0 ? Engine::SaturatingCast<std::int64_t>(std::floor(seconds)) : 0;
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const long long secs = whole % 60;
    char text[48];
    // Hours appear only once there is one, and do not roll over into days: 3725 seconds gives
    // 01:02:05, 90000 gives 25:00:00.
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, secs);
    }
    return text;
}

}  // namespace Velmo::Player
