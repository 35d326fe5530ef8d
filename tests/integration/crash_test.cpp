#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../server/server_client.h"
#include "child_process.h"
#include "live_cloud.h"
#include "secret_scan.h"
#include "support/temp_folder.h"

namespace Velmo::Testing {
namespace {

// orvandel-server and a device (cloud_save_loop) in processes of their own, killed and restarted; the test
// follows the newest save the device queued, which by then is in its cache file.
class Chaos {
public:
    Chaos() {
        std::filesystem::create_directories(folder_ / "device");
        StartServer();
    }

    void StartServer() {
        std::vector<std::string> arguments = {"--data-dir", (folder_ / "server").string()};
        if (!port_.empty()) arguments.insert(arguments.end(), {"--port", port_});
        // Right after a kill the port may still be held for a moment.
        for (int attempt = 0; attempt < 50 && !server_; ++attempt) {
            server_ = std::make_unique<ChildProcess>(ORVANDEL_SERVER, arguments, folder_ / "server.log");
            const std::string manifest = server_->ReadLine(10).value_or("");
            if (manifest.empty()) {
                server_.reset();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            manifest_ = manifest;
            const std::string base = manifest.substr(0, manifest.rfind('/'));
            port_ = base.substr(base.rfind(':') + 1);
        }
        ASSERT_TRUE(server_) << "the server did not start again";
    }
    void KillServer() {
        server_->Kill();
        server_->Wait();
        server_.reset();
    }
    bool ServerRunning() const { return server_ != nullptr; }

    // Starts the device and waits until it has signed in; the sign-in must bring back the newest save.
    void StartDevice(std::vector<std::string> flags) {
        std::vector<std::string> arguments = {manifest_, (folder_ / "device").string(), "Gael"};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        device_ = std::make_unique<ChildProcess>(CLOUD_SAVE_LOOP, arguments, folder_ / "device.log");
        for (;;) {
            const std::optional<std::string> line = device_->ReadLine(60);
            ASSERT_TRUE(line) << "the device never signed in";
            if (line->starts_with("sign-in failed: ")) continue;
            ASSERT_TRUE(line->starts_with("signed-in gold ")) << *line;
            const long gold = std::stol(line->substr(15));
            // The newest save printed, or one more: the one queued just before a kill, not yet printed.
            EXPECT_GE(gold, newest_) << "a cached save was lost";
            EXPECT_LE(gold, newest_ + 1);
            newest_ = gold;
            return;
        }
    }
    void KillDevice() {
        device_->Kill();
        device_->Wait();
        Follow(*device_, 0.0);
        device_.reset();
    }
    // Reads what the device prints for `seconds`.
    void Watch(double seconds) { Follow(*device_, seconds); }
    ChildProcess& Device() { return *device_; }

    long Newest() const { return newest_; }
    const std::string& Manifest() const { return manifest_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    void Follow(ChildProcess& process, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        auto left = [&] {
            return std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
        };
        while (const std::optional<std::string> line = process.ReadLine(std::max(0.0, left()))) {
            if (line->starts_with("queued ")) newest_ = std::stol(line->substr(7));
        }
        // ReadLine gives up early when the output ends; the watch lasts its time all the same.
        if (left() > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left()));
    }

    TempFolder folder_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> device_;
    std::string manifest_;
    std::string port_;
    long newest_ = 0;
};

TEST(CrashTest, KillingTheDeviceOrTheServerAtAnyMomentLosesNoCachedSave) {
    std::mt19937 random(20261229);
    Chaos chaos;
    chaos.StartDevice({"--register", "--saves", "0"});
    EXPECT_EQ(chaos.Device().ReadLine(30).value_or(""), "confirmed 1");
    chaos.KillDevice();
    chaos.StartDevice({"--forever"});

    std::uniform_real_distribution<double> pause(0.05, 0.4);
    std::uniform_int_distribution<int> victim(0, 2);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        chaos.Watch(pause(random));
        const int choice = victim(random);
        if (choice != 0) chaos.KillServer();
        if (choice != 1) chaos.KillDevice();
        if (choice == 1) chaos.Watch(pause(random));  // the device saves on with the server gone
        if (!chaos.ServerRunning()) chaos.StartServer();
        if (choice != 1) chaos.StartDevice({"--forever"});
    }
    EXPECT_GT(chaos.Newest(), 20) << "too few saves to have tested anything";

    // The last word: a run that only signs in and waits for the server to hold what it has.
    chaos.KillDevice();
    chaos.StartDevice({"--saves", "0"});
    const std::string confirmed = chaos.Device().ReadLine(60).value_or("");
    ASSERT_TRUE(confirmed.starts_with("confirmed ")) << confirmed;
    chaos.KillDevice();
    const ServerClient server(chaos.Manifest().substr(0, chaos.Manifest().rfind('/')));
    const std::string token = server.Login("Gael", kPassword).Text("accessToken");
    EXPECT_EQ(server.Get("/api/save", token).Number("save.gold"), chaos.Newest());

    // A kill between two writes never leaves a cache file the next run cannot read.
    std::ifstream deviceLog(chaos.Folder() / "device.log");
    const std::string logged((std::istreambuf_iterator<char>(deviceLog)), std::istreambuf_iterator<char>());
    EXPECT_EQ(logged.find("Cache inválido"), std::string::npos) << logged;
    for (const auto& entry : std::filesystem::directory_iterator(chaos.Folder() / "device")) {
        EXPECT_EQ(entry.path().filename().string().find(".conflict."), std::string::npos)
            << "progress set aside";
    }

    // Nothing the two processes wrote or logged holds the password.
    chaos.KillServer();
    EXPECT_GE(ExpectNoSecretInFiles(chaos.Folder(), {kPassword, token}), 4);
}

}  // namespace
}  // namespace Velmo::Testing
