// What a save costs on its way from the player state to the account's cache file, against the bare cost
// of writing the same bytes: a late-game save (hundreds of inventory entries, full mission lists, many
// pass seasons) through PlayerData::SaveCurrentData, the save store and the signed-in session client, and
// a plain write and rename of the cache file's bytes beside it.
//
// save_vs_bare_write = median save ÷ median bare write, the two taking turns (both take the same fast,
// unsynced route to disk); save_vs_bare_write_fastest compares the fastest of each.
// The save is serialised once on this way, when the cache record is written; the document is normalised
// once, by the save store.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/net/fake_http_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/cloud/cloud_records.h"
#include "game/cloud/endpoint_discovery.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/player/player_data.h"
#include "game/save/save_json.h"
#include "game/save/save_system.h"

namespace {

using namespace Velmo;

constexpr const char* kPlayerId = "bench-player";

Save::PlayerSaveData LateGameSave() {
    Save::PlayerSaveData save;
    save.accountId = kPlayerId;
    save.accountCreated = true;
    save.playerName = "Veterana";
    save.metaProgressionV16Migrated = true;
    save.playerLevel = 180;
    save.gold = 9'876'543;
    save.activeCharacterId = "mage";
    for (int i = 0; i < 400; ++i) {
        save.inventory.emplace_back("item_" + std::to_string(i), 1 + i % 17);
    }
    for (const char* slot : {"weapon", "helmet", "armor", "boots", "ring", "amulet"}) {
        save.equippedItems.emplace_back(slot, std::string("item_") + slot);
    }
    auto missions = [](const std::string& prefix, int count, const std::string& period) {
        std::vector<Save::MissionProgressSaveData> list;
        for (int i = 0; i < count; ++i) {
            Save::MissionProgressSaveData mission;
            mission.missionId = prefix + std::to_string(i);
            mission.progress = 37 * i;
            mission.completed = i % 2 == 0;
            mission.claimed = i % 4 == 0;
            mission.periodKey = period;
            list.push_back(mission);
        }
        return list;
    };
    save.storyMissionProgress = missions("story_", 120, "");
    save.dailyMissionProgress = missions("daily_", 20, "2026-12-29");
    save.weeklyMissionProgress = missions("weekly_", 20, "2026-W52");
    save.monthlyMissionProgress = missions("monthly_", 20, "2026-12");
    for (int season = 1; season <= 40; ++season) {
        Save::BattlePassSeasonSaveData pass;
        pass.seasonId = (season < 10 ? "season_00" : "season_0") + std::to_string(season);
        pass.totalXp = 250'000 + season;
        pass.advancedUnlocked = season % 3 == 0;
        for (int level = 1; level <= 100; ++level) {
            pass.basicClaimedLevels.push_back(level);
            if (pass.advancedUnlocked) pass.advancedClaimedLevels.push_back(level);
        }
        save.battlePassSeasons.push_back(pass);
    }
    for (int i = 0; i < 30; ++i) {
        save.ownedCharacterIds.push_back("hero_" + std::to_string(i));
        save.characterSkillUpgrades.emplace_back("hero_" + std::to_string(i), i % 10, i % 7);
    }
    for (int i = 0; i < 50; ++i) save.slotHistory.push_back("jackpot_" + std::to_string(i % 9));
    for (int i = 0; i < 24; ++i)
        save.transcendenceSkills.push_back({"skill_" + std::to_string(i), 1 + i % 5});
    save.velmoBuildSchemaVersion = 12;
    return save;
}

// A session client signed in to a scripted server that holds the late-game save.
class SignedInSession {
public:
    explicit SignedInSession(const std::filesystem::path& folder) : folder_(folder) {
        preferences_.SetString(Cloud::kManifestPref, "https://bench.test/endpoint.json");
        http_.SetResponder([](const Engine::HttpRequest& request) -> std::optional<Engine::HttpResponse> {
            Engine::HttpResponse response;
            response.status = 200;
            if (request.url.ends_with("/endpoint.json")) {
                response.body = R"({"apiUrl":"https://bench.test"})";
            } else if (request.url.ends_with("/api/auth/login")) {
                response.body = std::string(R"({"accessToken":"bench-token","player":{"id":")") + kPlayerId +
                                R"(","username":"Veterana"}})";
            } else if (request.url.ends_with("/api/save") && request.method == Engine::HttpMethod::Get) {
                Cloud::CloudRecord record;
                record.version = 1;
                record.schemaVersion = 12;
                record.save = LateGameSave();
                response.body =
                    R"({"version":1,"schemaVersion":12,"save":)" + Save::WriteSaveJson(*record.save) + "}";
            } else {
                response.status = 500;
            }
            return response;
        });
        client_ = Cloud::CreateCloudSessionObject(
            scene_, Cloud::CloudServices{http_, Engine::FileSystem::Real(), preferences_, folder_},
            std::nullopt);
        bool done = false;
        client_->Authenticate("Veterana", "senha-de-bancada", false,
                              [&done](bool, std::string) { done = true; });
        for (int frame = 0; frame < 20 && !done; ++frame) {
            scene_.Tick(0.1);
            Engine::Scene::Dispatch dispatch(scene_);
            http_.Pump();
        }
        Player::PlayerData::Settings settings;
        settings.autoLoadSingleSaveOnAwake = false;
        player_ = scene_.CreateObject("player").AddComponent<Player::PlayerData>(settings);
        player_->LoadFromSave(Save::SaveSystem::Load());
    }
    ~SignedInSession() { Save::SaveSystem::ClearSession(); }

    bool Ready() const { return client_ != nullptr && client_->IsSessionReady() && player_->AccountLoaded(); }
    Player::PlayerData& Player() { return *player_; }
    std::filesystem::path CachePath() const { return client_->CachePath(); }

private:
    std::filesystem::path folder_;
    Engine::FakeHttpClient http_;
    Engine::PreferenceStore preferences_;
    Engine::Scene scene_;
    Cloud::VelmoCloudClient* client_ = nullptr;
    Player::PlayerData* player_ = nullptr;
};

// The least a save to a file can cost: the bytes written to a new file, which then replaces the old one.
bool BareWrite(const std::filesystem::path& path, const std::string& bytes) {
    const std::string temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

struct Timing {
    double fastest = 0.0;
    double median = 0.0;
};

template <typename F>
double Microseconds(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

Timing Summary(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

void BM_SaveToCache(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvandel-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    {
        SignedInSession session(folder);
        if (!session.Ready()) {
            state.SkipWithError("the session did not sign in");
            return;
        }
        std::ifstream cached(session.CachePath(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(cached)), std::istreambuf_iterator<char>());
        const auto save = [&] { session.Player().SaveCurrentData(); };
        const auto bare = [&] { BareWrite(folder / "bare.json", bytes); };
        for (auto _ : state) {
            // One save and one bare write at a time, taking turns at going first, so that each meets the
            // disk as the other left it: replacing files one after another brings on waits for the disk
            // that come and go, and a run of either alone would see other waits than the other.
            for (int warmUp = 0; warmUp < 20; ++warmUp) {
                save();
                bare();
            }
            std::vector<double> saves;
            std::vector<double> bares;
            for (int turn = 0; turn < 400; ++turn) {
                if (turn % 2 == 0) {
                    saves.push_back(Microseconds(save));
                    bares.push_back(Microseconds(bare));
                } else {
                    bares.push_back(Microseconds(bare));
                    saves.push_back(Microseconds(save));
                }
            }
            const Timing saved = Summary(saves);
            const Timing written = Summary(bares);
            state.counters["figure:save_vs_bare_write"] = saved.median / written.median;
            state.counters["figure:save_vs_bare_write_fastest"] = saved.fastest / written.fastest;
            state.counters["figure:save_us"] = saved.median;
            state.counters["figure:bare_write_us"] = written.median;
            state.counters["figure:late_save_kb"] = static_cast<double>(bytes.size()) / 1024.0;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveToCache)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
