// A virtual hour of the real game in automatic battle, hosted as the test driver hosts it: a new account
// signs up, picks its first hero, sets the rift's top speed and the "INSANO" effects, and fights on its
// own; whenever the hero falls, the report is closed and the next run entered, through the same buttons
// a player would press. A frame is painted once a virtual second. What grows here for good is a leak or
// an unbounded cache.
//
// Figures: memory_hour_vs_start, the resident memory after the hour ÷ after its first five minutes, and
// resident_mb, the resident memory at the end of the hour. The resident memory in the lobby before the
// first run goes to standard error, with the runs fought and the enemies defeated.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "driven_game.h"
#include "game/player/player_data.h"

namespace {

using namespace Velmo;

constexpr int kStartSeconds = 5 * 60;
constexpr int kHourSeconds = 60 * 60;

// VmRSS of this process, in MB.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0.0;
}

Player::PlayerData* Player(Bench::DrivenGame& game) {
    return game.Host().GameScene().FindComponent<Player::PlayerData>();
}

// From the lobby into a run, the automatic battle switched on if the account's setting is not on yet.
bool EnterRun(Bench::DrivenGame& game) {
    if (!game.Run("click 'text:ENTRAR NA FENDA'") || !game.Run("until name:roll-dice-button 20"))
        return false;
    const Player::PlayerData* player = Player(game);
    return player == nullptr || player->AutoBattleEnabled() || game.Run("click name:auto-battle-button");
}

// Signs up, picks the first hero and enters the first run at the top speed the server allows, with the
// heaviest effects.
bool SetUp(Bench::DrivenGame& game, double& lobbyMb) {
    for (const char* line : {"until name:register-button 20", "type name:auth-username 'bancada_01'",
                             "type name:auth-password 'senha-secreta-1'", "click name:register-button",
                             "until name:confirm-button 20", "wait 0.5", "click sprite:hero-figure-1",
                             "click name:confirm-button", "until 'text:ENTRAR NA FENDA' 20", "wait 2"}) {
        if (!game.Run(line)) return false;
    }
    lobbyMb = ResidentMb();
    if (!game.Run("click 'text:ENTRAR NA FENDA'") || !game.Run("until name:roll-dice-button 20"))
        return false;
    Player::PlayerData* player = Player(game);
    if (player == nullptr) return false;
    for (int click = 0; click < 11 && player->RiftSpeedMultiplier() < player->ServerUnlockedSpeedCeiling();
         ++click) {
        if (!game.Run("click name:rift-speed-button")) return false;
    }
    if (!game.Run("click name:auto-config-button") || !game.Run("until name:v20-auto-config-overlay 5"))
        return false;
    for (int click = 0; click < 4 && player->V20VfxPreset() != Player::RiftVfxPreset::Insane; ++click) {
        if (!game.Run("click name:v20-vfx-preset-button")) return false;
    }
    if (!game.Run("click name:v20-auto-config-close") || !game.Run("wait 0.2")) return false;
    return player->AutoBattleEnabled() || game.Run("click name:auto-battle-button");
}

void BM_MemoryHour(benchmark::State& state) {
    double lobbyMb = 0.0;
    double startMb = 0.0;
    double hourMb = 0.0;
    double runs = 0.0;
    double kills = 0.0;
    double speed = 0.0;
    double failures = 0.0;
    double realSeconds = 0.0;
    for (auto _ : state) {
        auto started = Bench::DrivenGame::Start({1600, 900});
        if (!started) {
            state.SkipWithError(started.Error().c_str());
            return;
        }
        Bench::DrivenGame& game = **started;
        if (!SetUp(game, lobbyMb)) {
            state.SkipWithError("the game could not be set up for an automatic battle");
            return;
        }
        const auto began = std::chrono::steady_clock::now();
        runs = 1;
        for (int second = 1; second <= kHourSeconds; ++second) {
            if (!game.Run("wait 1")) ++failures;
            if (!game.Paint()) ++failures;
            if (game.Shows("text:RELATÓRIO DA FENDA")) {
                if (game.Run("key Escape") && game.Run("wait 0.5") && EnterRun(game)) {
                    ++runs;
                } else {
                    ++failures;
                }
            }
            if (second == kStartSeconds) startMb = ResidentMb();
        }
        hourMb = ResidentMb();
        realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (const Player::PlayerData* player = Player(game)) {
            kills = player->Statistics().enemiesDefeated;
            speed = player->RiftSpeedMultiplier();
        }
    }
    state.counters["lobby_resident_mb"] = lobbyMb;
    state.counters["start_resident_mb"] = startMb;
    state.counters["runs"] = runs;
    state.counters["kills"] = kills;
    state.counters["speed"] = speed;
    state.counters["failed_commands"] = failures;
    state.counters["real_seconds"] = realSeconds;
    state.counters["figure:resident_mb"] = hourMb;
    if (startMb > 0.0) state.counters["figure:memory_hour_vs_start"] = hourMb / startMb;
}
BENCHMARK(BM_MemoryHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
