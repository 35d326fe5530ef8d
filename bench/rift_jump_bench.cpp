// The cost of one jumped kill, which credits the whole reward (experience, battle pass, gold, potion,
// counters and mission events) without any turn: a jump of the full 50,000 enemies by an account with a
// mission board of realistic size and a battle pass installed. The late kills must cost no more than the
// early ones, or a long jump would slow down as it goes.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/item_data.h"
#include "game/definitions/item_database.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/mission_definition.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/save/player_save_data.h"

namespace {

using Velmo::RPG::MissionCategory;
using Velmo::RPG::MissionDefinition;
using Velmo::RPG::MissionObjectiveType;

// The modulus in Mission must stay equal to the number of entries here.
constexpr MissionObjectiveType kObjectives[] = {
    MissionObjectiveType::DefeatEnemies, MissionObjectiveType::DealDamage, MissionObjectiveType::EarnGold,
    MissionObjectiveType::DefeatBosses, MissionObjectiveType::ReachPowerLevel};

// The index picks the objective in rotation: 7 % 5 is 2, which is EarnGold.
MissionDefinition Mission(const std::string& id, MissionCategory category, int index) {
    MissionDefinition mission;
    mission.missionId = id;
    mission.category = category;
    mission.objectiveType = kObjectives[index % 5];
    // Out of reach, so that every event finds its missions open.
    mission.requiredAmount = 1'000'000'000;
    return mission;
}

// Builds 50 missions, 20 of the story and 10 in each pool. The shifted indexes give the pools
// different objectives at the same place: at 0, daily has DefeatEnemies, weekly DealDamage and
// monthly EarnGold.
Velmo::RPG::MissionBoardDefinition Board() {
    Velmo::RPG::MissionBoardDefinition board;
    for (int i = 0; i < 20; ++i) {
        board.storyMissions.push_back(Mission("story_" + std::to_string(i), MissionCategory::Story, i));
    }
    for (int i = 0; i < 10; ++i) {
        board.dailyPool.push_back(Mission("daily_" + std::to_string(i), MissionCategory::Daily, i));
        board.weeklyPool.push_back(Mission("weekly_" + std::to_string(i), MissionCategory::Weekly, i + 1));
        board.monthlyPool.push_back(
            Mission("monthly_" + std::to_string(i), MissionCategory::MonthlyPass, i + 2));
    }
    return board;
}

// Runs one whole jump, frame by frame, and draws two results from the clock: the mean time per
// kill, and how the late frames compare with the early ones.
void BM_RiftJump(benchmark::State& state) {
    const Velmo::RPG::MissionBoardDefinition board = Board();
    const Velmo::RPG::BattlePassDefinition pass;
    Velmo::RPG::ItemData potion;
    potion.itemId = "health_potion";
    // Built from a pointer to the potion, which is declared first and so outlives it. The board,
    // pass and items stay outside the loop because the player and the manager are given their
    // addresses.
    const Velmo::RPG::ItemDatabase items(std::vector<const Velmo::RPG::ItemData*>{&potion});

    double killUs = 0.0;
    double jumped = 0.0;
    double lateVsEarly = 0.0;
    for (auto _ : state) {
        // A new scene for each iteration, so that no progress of an earlier jump is carried over.
        // This setup runs before the clock below starts and is in none of the counters.
        Velmo::Engine::Scene scene;
        auto* player = scene.CreateObject("player").AddComponent<Velmo::Player::PlayerData>(
            Velmo::Player::PlayerData::Settings{.autoLoadSingleSaveOnAwake = false});
        Velmo::Save::PlayerSaveData save;
        save.accountId = "bench-account";
        save.accountCreated = true;
        save.playerName = "Bench";
        save.guaranteedDamage = 2'000'000'000;
        player->LoadFromSave(save);
        player->SetMissionBoardDefinition(&board);
        player->SetActiveBattlePassDefinition(&pass);

        Velmo::Engine::GameObject& root = scene.CreateObject("rift");
        scene.CreateObject("fighter", &root).AddComponent<Velmo::Combat::RiftPlayerCombatant>();
        scene.CreateObject("enemy", &root).AddComponent<Velmo::Combat::RiftEnemyCombatant>();
        auto* manager = root.AddComponent<Velmo::Combat::RiftCombatManager>();
        manager->SetItemDatabase(&items);
        manager->SetHealingPotion(&potion);
        manager->EnterRift();

        // One frame passes after every 80 kills: time each frame.
        std::vector<double> frameUs;
        const auto started = std::chrono::steady_clock::now();
        auto last = started;
        // The call itself falls in the first entry of frameUs, before any tick.
        manager->JumpToHard();
        while (manager->JumpActive()) {
            const auto now = std::chrono::steady_clock::now();
            frameUs.push_back(std::chrono::duration<double, std::micro>(now - last).count());
            last = now;
            // The jump goes on by frames, not by elapsed time, so a step of zero seconds is enough
            // to drive it.
            scene.Tick(0.0);
        }
        const auto ended = std::chrono::steady_clock::now();
        // The loop stores a time before each tick, so the last tick is still to be added: 5 ticks
        // give 6 entries.
        frameUs.push_back(std::chrono::duration<double, std::micro>(ended - last).count());
        // At least 1, so that a jump without kills does not divide by zero.
        const double kills = std::max(1, manager->RunEnemiesDefeated());
        jumped = kills;
        // The mean over the whole jump: 50,000 kills in 200,000 microseconds give 4.
        killUs = std::chrono::duration<double, std::micro>(ended - started).count() / kills;
        // Sums the first tenth and an equally long stretch near the end, leaving out the very last
        // entry. With 40 entries, early takes 0 to 3 and late takes 35 to 38.
        const std::size_t tenth = std::max<std::size_t>(1, frameUs.size() / 10);
        double early = 0.0, late = 0.0;
        for (std::size_t i = 0; i < tenth; ++i) {
            early += frameUs[i];
            late += frameUs[frameUs.size() - tenth - 1 + i];
        }
        // About 1 means the pace held, and 2 means the late frames took twice as long. The small
        // floor keeps the divisor above zero.
        lateVsEarly = late / std::max(early, 1e-9);
        benchmark::DoNotOptimize(manager->RunGoldEarned());
    }
    state.counters["kills"] = jumped;
    state.counters["figure:jump_kill_us"] = killUs;
    state.counters["figure:jump_late_vs_early"] = lateVsEarly;
}
BENCHMARK(BM_RiftJump)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
