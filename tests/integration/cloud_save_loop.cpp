// cloud_save_loop MANIFEST DATA_DIR USER [--register] [--saves N | --forever] [--gold G]: a device of its
// own, for tests that kill one or run two at once. It signs in (again and again until it can), prints
// "signed-in gold G version V", then saves N times or until killed, each save raising the gold by one and
// printing "queued G" once the save is queued, while the frames go on uploading. After the last save it waits
// for the server to confirm and prints "confirmed V", or "conflict" when uploads stopped. With --gold the
// first save sets the gold to G.
//
// Game time runs at a tenth of a second a frame, a frame a millisecond, so uploads (every 3 s of game
// time) go out every few tens of milliseconds.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/net/curl_http_client.h"
#include "engine/scene/scene.h"
#include "game/cloud/endpoint_discovery.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/save/save_system.h"

namespace {

using namespace Velmo;

struct Options {
    std::string manifest;
    std::string dataDir;
    std::string user;
    bool registering = false;
    bool forever = false;
    long saves = 0;
    long gold = -1;
};

void Frame(Engine::Scene& scene, Engine::HttpClient& http) {
    scene.Tick(0.1);
    Engine::Scene::Dispatch dispatch(scene);
    http.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int Run(const Options& options) {
    Engine::CurlHttpClient http;
    Engine::FileSystem& files = Engine::FileSystem::Real();
    Engine::PreferenceStore preferences(files, std::filesystem::path(options.dataDir) / "preferences.json");
    preferences.SetString(Cloud::kManifestPref, options.manifest);
    Engine::Scene scene;
    Cloud::VelmoCloudSettings settings;
    settings.requestTimeoutSeconds = 5;
    Cloud::VelmoCloudClient* client = Cloud::CreateCloudSessionObject(
        scene, Cloud::CloudServices{http, files, preferences, options.dataDir}, settings);

    bool registering = options.registering;
    for (;;) {
        bool called = false;
        bool ok = false;
        std::string message;
        client->Authenticate(options.user, "senha-secreta-1", registering,
                             [&](bool success, std::string text) {
                                 called = true;
                                 ok = success;
                                 message = std::move(text);
                             });
        while (!called) Frame(scene, http);
        if (ok) break;
        Say("sign-in failed: " + message);
        // An account registered by an attempt whose reply was lost exists already.
        registering = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::optional<Save::PlayerSaveData> save = Save::SaveSystem::Load();
    if (!save) return 2;
    Say("signed-in gold " + std::to_string(save->gold) + " version " +
        std::to_string(client->ServerSaveVersion()));

    for (long i = 0; options.forever || i < options.saves; ++i) {
        save->gold = i == 0 && options.gold >= 0 ? static_cast<std::int32_t>(options.gold) : save->gold + 1;
        Save::SaveSystem::Save(*save);
        Say("queued " + std::to_string(save->gold));
        for (int frame = 0; frame < 5; ++frame) Frame(scene, http);
    }
    while (client->IsSyncPending() && !client->HasConflict()) Frame(scene, http);
    Say(client->HasConflict() ? "conflict" : "confirmed " + std::to_string(client->ServerSaveVersion()));
    scene.Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: cloud_save_loop MANIFEST DATA_DIR USER [--register] [--saves N|--forever] "
                     "[--gold G]\n");
        return 64;
    }
    Options options{argv[1], argv[2], argv[3]};
    for (int i = 4; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--register") {
            options.registering = true;
        } else if (flag == "--forever") {
            options.forever = true;
        } else if (flag == "--saves" && i + 1 < argc) {
            options.saves = std::strtol(argv[++i], nullptr, 10);
        } else if (flag == "--gold" && i + 1 < argc) {
            options.gold = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "cloud_save_loop: unknown argument\n");
            return 64;
        }
    }
    return Run(options);
}
