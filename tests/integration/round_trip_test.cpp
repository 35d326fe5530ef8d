/*
 * Plays accounts on real devices through the proxy to the local server and compares what comes
 * back with what was played. Saves travel from the player state into an account cache on the
 * device, then up to the server, whose version grows with a confirmed upload. The tests interrupt
 * that path by a sign-out, another account, a rival device or a late reply, then sign in again to
 * see which copy wins. The running device holds the process-wide session, so a rival that must
 * overlap with it is a child process.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "../server/server_client.h"
#include "child_process.h"
#include "game/cloud/cloud_records.h"
#include "game/save/save_json.h"
#include "live_cloud.h"
#include "support/log_expectations.h"

namespace Velmo::Testing {
namespace {

// Compared whole with the client's last warning, and with a prefix in front for the log line, so a
// changed wording fails the version race test.
constexpr const char* kConflict =
    "Conflito 409: save remoto mudou. Nenhum dado foi sobrescrito. Saia e entre novamente para reconciliar.";
constexpr const char* kArchived = "Progresso local divergente arquivado; versão da nuvem preservada.";

// Reads the session's current save, which belongs to whichever device runs. With no save it gives
// an empty string, which cannot equal a written document, so a lost session shows up as a
// mismatch.
std::string HeldDocument() {
    const std::optional<Save::PlayerSaveData> held = Save::SaveSystem::Load();
    return held ? Save::WriteSaveJson(*held) : std::string();
}

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as empty text, so the
// failure appears at the caller's check of the parsed cache.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists one level only, in whatever order the file system gives, so callers must not rely on
// positions.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

using RoundTripTest = LiveCloudTest;

// The version tells the uploads apart: 1 after registering, 2 after the 250 gold, and 3 once the
// save left pending by the sign-out has been recovered and sent.
TEST_F(RoundTripTest, PlaySignOutAndSignInGiveBackTheSameDocument) {
    auto device = NewDevice();
    device->Start();
    ASSERT_TRUE(device->SignIn("Aline", true).ok);
    EXPECT_EQ(device->Client().ServerSaveVersion(), 1);

    const std::int32_t before = device->Player().Gold();
    ASSERT_TRUE(device->Earn(250));
    ASSERT_TRUE(device->Sync());
    EXPECT_EQ(device->Client().ServerSaveVersion(), 2);

    // Signing out stores the play time, after which the session is gone: that last save waits in the
    // account's cache for the next sign-in.
    const std::filesystem::path cacheFile = device->Client().CachePath();
    device->Client().Logout();
    EXPECT_FALSE(Cloud::VelmoCloudClient::SessionReady());
    EXPECT_FALSE(device->Player().AccountLoaded());
    Engine::Result<Cloud::Cache> cached = Cloud::ReadCache(ReadFile(cacheFile));
    ASSERT_TRUE(cached && cached->save);
    EXPECT_TRUE(cached->pending);
    // Taken from the cache after the sign-out and not before, because the sign-out itself changes
    // the document by storing play time.
    const std::string played = Save::WriteSaveJson(*cached->save);

    const SignInOutcome again = device->SignIn("Aline");
    ASSERT_TRUE(again.ok) << again.message;
    EXPECT_EQ(again.message, "Progresso pendente recuperado deste dispositivo; sincronizando.");
    EXPECT_EQ(HeldDocument(), played);
    EXPECT_EQ(device->Player().Gold(), before + 250);
    ASSERT_TRUE(device->Sync());
    EXPECT_EQ(device->Client().ServerSaveVersion(), 3);

    // A device that never saw the account gets the same document from the server.
    device->Stop();
    auto other = NewDevice();
    other->Start();
    // The lower-case name must reach the account registered as "Aline". This device has an empty
    // folder, so there is nothing to recover and the message stays empty.
    const SignInOutcome elsewhere = other->SignIn("aline");
    ASSERT_TRUE(elsewhere.ok);
    EXPECT_EQ(elsewhere.message, "");
    EXPECT_EQ(HeldDocument(), played);
    EXPECT_EQ(other->Client().ServerSaveVersion(), 3);
}

// Each device keeps its own account cache: two accounts on one device never reach each other's save.
TEST_F(RoundTripTest, TwoAccountsOnOneDeviceKeepTheirOwnSaves) {
    auto device = NewDevice();
    device->Start();
    ASSERT_TRUE(device->SignIn("Aline", true).ok);
    const std::string aline = device->Client().PlayerId();
    ASSERT_TRUE(device->Earn(11));
    ASSERT_TRUE(device->Sync());
    ASSERT_TRUE(device->SignIn("Bruno", true).ok);  // over the running session
    const std::string bruno = device->Client().PlayerId();
    ASSERT_TRUE(device->Earn(22));
    ASSERT_TRUE(device->Sync());

    // Two rounds make each account come back after the other has been active, twice. The amounts
    // 11 and 22 differ, so a mixed-up cache would show in the gold as well as in the account id.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(device->SignIn("Aline").ok);
        EXPECT_EQ(device->Player().AccountId(), aline);
        EXPECT_EQ(device->Player().Gold(), 11);
        ASSERT_TRUE(device->SignIn("Bruno").ok);
        EXPECT_EQ(device->Player().AccountId(), bruno);
        EXPECT_EQ(device->Player().Gold(), 22);
    }
}

// Both sides start from version 1. The laptop's upload makes it 2, so the phone's change, still
// based on 1, has to be refused and later archived.
TEST_F(RoundTripTest, TheLoserOfAVersionRaceOverwritesNothingAndItsChangeIsArchived) {
    auto phone = NewDevice();
    phone->Start();
    ASSERT_TRUE(phone->SignIn("Carla", true).ok);
    ASSERT_EQ(phone->Client().ServerSaveVersion(), 1);
    // The phone plays, but its upload has not gone out yet when the laptop saves on the same version.
    ASSERT_TRUE(phone->Earn(100));
    const std::int32_t phoneGold = phone->Player().Gold();

    TempFolder laptop;
    {
        // The test blocks on the child's output and gives the phone no frames meanwhile, which is
        // what holds the phone's upload back until the laptop has finished.
        ChildProcess loop(
            CLOUD_SAVE_LOOP,
            {Proxy().ManifestUrl(), laptop.Path().string(), "Carla", "--saves", "1", "--gold", "7777"},
            laptop / "stderr.log");
        // The laptop must see the gold from before the phone's 100, since that change has not left
        // the phone.
        EXPECT_EQ(loop.ReadLine(30).value_or("none"),
                  "signed-in gold " + std::to_string(phoneGold - 100) + " version 1");
        EXPECT_EQ(loop.ReadLine(30).value_or("none"), "queued 7777");
        EXPECT_EQ(loop.ReadLine(30).value_or("none"), "confirmed 2");
        EXPECT_EQ(loop.Wait(), 0);
    }

    {
        ExpectLog logged(Engine::LogLevel::Warning, std::string("[Velmo Cloud] ") + kConflict);
        ASSERT_TRUE(phone->RunUntil([&] { return phone->Client().HasConflict(); }));
    }
    EXPECT_EQ(phone->Client().LastWarning(), kConflict);
    // Asks the server directly, past the proxy, so these reads do not appear among the requests
    // that the proxy has received.
    const ServerClient server(LocalServer().BaseUrl());
    const std::string token = server.Login("Carla", kPassword).Text("accessToken");
    EXPECT_EQ(server.Get("/api/save", token).Number("version"), 2);
    EXPECT_EQ(server.Get("/api/save", token).Number("save.gold"), 7777);

    // Stopped, the phone still keeps its play on the device; signing in again sets it aside, whole.
    ASSERT_TRUE(phone->Earn(5));
    // A hundred frames give a client that wrongly went on uploading time to show it.
    phone->RunGameSeconds(10);
    EXPECT_EQ(Proxy().Received().back(), "GET /api/save") << "nothing uploaded while stopped";
    phone->Client().Logout();
    const SignInOutcome again = phone->SignIn("Carla");
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.message, kArchived);
    EXPECT_EQ(phone->Player().Gold(), 7777);
    EXPECT_EQ(server.Get("/api/save", token).Number("save.gold"), 7777);

    std::vector<std::filesystem::path> archived;
    for (const auto& entry : std::filesystem::directory_iterator(phone->Folder())) {
        if (entry.path().filename().string().find(".conflict.") != std::string::npos)
            archived.push_back(entry);
    }
    // Exactly one archive: the 100 earned before the conflict and the 5 earned after it must sit
    // in the same document, checked below as phoneGold + 5.
    ASSERT_EQ(archived.size(), 1u);
    Engine::Result<Cloud::Cache> aside = Cloud::ReadCache(ReadFile(archived[0]));
    ASSERT_TRUE(aside && aside->save);
    EXPECT_TRUE(aside->pending);
    EXPECT_EQ(aside->baseVersion, 1);
    EXPECT_EQ(aside->save->gold, phoneGold + 5);
}

// The server stores an upload whose reply comes only after the player signed out: the reply is dropped,
// and the next sign-in knows the server's copy for this device's own.
TEST_F(RoundTripTest, ASignOutWhileAnUploadIsOnItsWayLosesNothing) {
    auto device = NewDevice();
    device->Start();
    ASSERT_TRUE(device->SignIn("Ivo", true).ok);
    // Armed before the gold is earned, so the upload cannot slip past the delay.
    Proxy().Arm("PUT /api/save", {.kind = Fault::Kind::Delay, .delaySeconds = 0.5});
    ASSERT_TRUE(device->Earn(30));
    // Waits for the request to reach the proxy, not for its answer. The sign-out then falls inside
    // the half second during which the reply is held.
    ASSERT_TRUE(device->RunUntil([&] { return Proxy().Received().back() == "PUT /api/save"; }));
    device->Client().Logout();
    device->RunGameSeconds(0.2);

    const SignInOutcome again = device->SignIn("Ivo");
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.message, "Progresso pendente recuperado deste dispositivo; sincronizando.");
    const std::int32_t played = device->Player().Gold();
    // The 30 gold counts once: a recovery that added the pending change onto the server's copy
    // would give 60.
    EXPECT_EQ(played, 30);
    ASSERT_TRUE(device->Sync());
    const ServerClient server(LocalServer().BaseUrl());
    const Answer held = server.Get("/api/save", server.Login("Ivo", kPassword).Text("accessToken"));
    EXPECT_EQ(held.Number("save.gold"), played);
    // Compared with the client's own version instead of a fixed number, as what matters here is
    // that both sides agree after the sync.
    EXPECT_EQ(held.Number("version"), device->Client().ServerSaveVersion());
    for (const std::string& name : NamesIn(device->Folder())) {
        EXPECT_EQ(name.find(".conflict."), std::string::npos) << "nothing is set aside";
    }
}

}  // namespace
}  // namespace Velmo::Testing
