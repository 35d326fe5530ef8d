// The cost of asking for the battle-pass level and progress, which every kill's pass experience and every
// refresh of the lobby do: a late-season total on a season of 50 tiers.

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "game/definitions/battle_pass_definition.h"
#include "game/player/player_data.h"
#include "game/save/player_save_data.h"

namespace {

void BM_PassLevelLookup(benchmark::State& state) {
    Velmo::RPG::BattlePassDefinition pass;
    // Only the level of each tier is set; the other fields keep their defaults.
    for (int level = 1; level <= 50; ++level) pass.tiers.emplace_back().level = level;
    Velmo::Player::PlayerData player;
    Velmo::Save::PlayerSaveData save;
    save.accountId = "bench-account";
    save.accountCreated = true;
    save.playerName = "Bench";
    save.battlePassSeasons.resize(1);
    save.battlePassSeasons[0].totalXp = 4'000'000'000;
    player.LoadFromSave(save);
    // The player gets a pointer, so the pass is declared before it and outlives it.
    player.SetActiveBattlePassDefinition(&pass);

    constexpr int kLookups = 20000;
    double fastestUs = 1e9;
    // Adding up the results, and handing the sum to DoNotOptimize at the end, keeps the compiler
    // from dropping the lookups.
    float sink = 0.0f;
    for (auto _ : state) {
        for (int sample = 0; sample < 20; ++sample) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kLookups; ++i)
                sink += static_cast<float>(player.GetBattlePassUnlockedLevel()) +
                        player.GetBattlePassProgress01();
            const auto end = std::chrono::steady_clock::now();
            // Keeps the fastest of 20 batches, which is the least disturbed by other work on the
            // machine. One lookup here is a level and a progress call together: a batch of 4,000
            // microseconds over 20,000 gives 0.2.
            fastestUs = std::min(fastestUs,
                                 std::chrono::duration<double, std::micro>(end - start).count() / kLookups);
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["figure:pass_level_lookup_us"] = fastestUs;
}
BENCHMARK(BM_PassLevelLookup)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
