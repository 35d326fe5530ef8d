// The cost of one mission progress event, which rift combat reports several times per kill, on a board of
// the size designers write: a story chain of 30 missions and rotating pools of 20, with an account loaded.

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "game/definitions/mission_board_definition.h"
#include "game/definitions/mission_definition.h"
#include "game/player/player_data.h"
#include "game/save/player_save_data.h"

namespace {

using Velmo::RPG::MissionBoardDefinition;
using Velmo::RPG::MissionCategory;
using Velmo::RPG::MissionDefinition;
using Velmo::RPG::MissionObjectiveType;

// The missions and the reported events both cycle through this table, so every reported objective
// has missions on the board that track it.
constexpr std::array kObjectives = {
    MissionObjectiveType::DefeatEnemies,    MissionObjectiveType::DealDamage,
    MissionObjectiveType::TakeDamage,       MissionObjectiveType::NaturalTwenties,
    MissionObjectiveType::SuccessfulDodges, MissionObjectiveType::ReachPowerLevel,
    MissionObjectiveType::EarnGold,         MissionObjectiveType::DefeatBosses};

// The index alone decides the variety, so the board is the same on each run. Index 9, for example,
// gives sort order 4, objective 9 % 8 = 1 (DealDamage) and, being divisible by 3, the "mage"
// target.
MissionDefinition Mission(const std::string& id, MissionCategory category, int index) {
    MissionDefinition mission;
    mission.missionId = id;
    mission.category = category;
    mission.sortOrder = index % 5;
    mission.objectiveType = kObjectives[static_cast<std::size_t>(index) % kObjectives.size()];
    // Out of reach, so that every event finds its missions open.
    mission.requiredAmount = 1'000'000'000;
    // The same id that the events carry, so targeted missions are matched against an equal target;
    // the others have none set.
    if (index % 3 == 0) mission.targetId = Velmo::RPG::DefinitionRef<Velmo::UI::CharacterClassData>("mage");
    return mission;
}

MissionBoardDefinition RealisticBoard() {
    MissionBoardDefinition board;
    for (int i = 0; i < 30; ++i) {
        MissionDefinition mission = Mission("story_" + std::to_string(i), MissionCategory::Story, i);
        // Three chains of ten; the first of each is open, so a third of the story is unlocked.
        if (i >= 3) mission.prerequisites = {"story_" + std::to_string(i - 3)};
        board.storyMissions.push_back(std::move(mission));
    }
    for (int i = 0; i < 20; ++i) {
        board.dailyPool.push_back(Mission("daily_" + std::to_string(i), MissionCategory::Daily, i));
        // The offsets of 1 here and 2 below shift the pools against each other: at i = 0 the daily
        // mission counts defeated enemies, the weekly one damage dealt and the monthly one damage
        // taken.
        board.weeklyPool.push_back(Mission("weekly_" + std::to_string(i), MissionCategory::Weekly, i + 1));
        board.monthlyPool.push_back(
            Mission("monthly_" + std::to_string(i), MissionCategory::MonthlyPass, i + 2));
    }
    return board;
}

void BM_MissionEvent(benchmark::State& state) {
    // Declared before the player, which is given its address, so the board is destroyed after the
    // player.
    const MissionBoardDefinition board = RealisticBoard();
    Velmo::Player::PlayerData player;
    Velmo::Save::PlayerSaveData save;
    save.accountId = "bench-account";
    save.accountCreated = true;
    save.playerName = "Bench";
    save.activeCharacterId = "mage";
    player.LoadFromSave(save);
    player.SetMissionBoardDefinition(&board);

    // Each sample reports every one of the eight objectives 250 times. Over 50 samples that is
    // 12,500 events of 7, or 87,500 per objective, far below the required amount.
    constexpr int kEvents = 2000;
    double fastestUs = 1e9;
    for (auto _ : state) {
        for (int sample = 0; sample < 50; ++sample) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kEvents; ++i) {
                const MissionObjectiveType objective =
                    kObjectives[static_cast<std::size_t>(i) % kObjectives.size()];
                player.ReportMissionProgress(objective, 7, "mage", 0);
            }
            const auto end = std::chrono::steady_clock::now();
            // A sample's time is divided by its 2,000 events, so 3,000 µs would count as 1.5 µs
            // per event. Keeping the minimum drops samples slowed by other work on the machine.
            fastestUs =
                std::min(fastestUs, std::chrono::duration<double, std::micro>(end - start).count() / kEvents);
        }
    }
    // Makes the resulting progress observable, so the compiler cannot discard the work that led to
    // it.
    benchmark::DoNotOptimize(player.MissionProgress(MissionCategory::Daily).data());
    state.counters["figure:mission_event_us"] = fastestUs;
}
// One iteration is enough, as the body takes its own 50 samples.
BENCHMARK(BM_MissionEvent)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
