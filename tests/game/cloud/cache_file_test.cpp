/*
 * Checks how an account id turns into a cache file name, and that play survives when file
 * operations fail. Two of the fault tests share a pattern: a run without a fault counts the
 * operations made through `files`, then a loop repeats the work with operation n failing, for each
 * n up to that count. The client writes through `files`, while the tests read the same folder
 * directly, so they see what a failure really left on the disk.
 */
#include <gtest/gtest.h>

#include "cloud_client_fixture.h"
#include "game/cloud/fnv_hash.h"
#include "game/save/save_json.h"
#include "support/log_expectations.h"

namespace Velmo::Cloud::Testing {
namespace {

using Engine::LogLevel;

TEST(CacheFileName, KeepsOrdinaryIdsAndNeverLetsAnIdNameAnotherFile) {
    // An ordinary id stays legible in the name. Each slash becomes an underscore while dots stay,
    // so "../../.ssh/x" still yields one plain file name inside the folder.
    EXPECT_EQ(CacheFileName(std::string("4f1c-9a7e")), "velmo_012_4f1c-9a7e.json");
    EXPECT_EQ(CacheFileName(std::string("team/42")), "velmo_012_team_42.json");
    EXPECT_EQ(CacheFileName(std::string("../../.ssh/x")), "velmo_012_.._.._.ssh_x.json");
    EXPECT_EQ(CacheFileName(std::nullopt), "velmo_012_missing.json");

    // Each of these gets a hashed name: the prefix, "~", 16 hex digits and ".json", 32 characters
    // even for the id of 129. The explicit length 3 keeps the NUL byte inside the second id, which
    // would otherwise end at "a". The empty id is hashed too, unlike an absent one, which is named
    // "missing".
    const std::string odd[] = {"a\\b", std::string("a\0b", 3), std::string(129, 'a'), "joão", "a b", "a:b",
                               ""};
    std::set<std::string> names;
    for (const std::string& id : odd) {
        const std::string name = CacheFileName(id);
        EXPECT_EQ(name.rfind("velmo_012_~", 0), 0u) << name;
        EXPECT_LT(name.size(), 64u);
        names.insert(name);
    }
    // A set drops duplicates, so equal sizes mean that no two of these ids share a file.
    EXPECT_EQ(names.size(), std::size(odd));
    // The name an earlier build gave such an id: a changed hash would strand that account's cache.
    EXPECT_EQ(CacheFileName(std::string("a\\b")), "velmo_012_~e6b9b11904eabd96.json");
}

TEST(Fnv1aHex, IsTheStandardHashWrittenMostSignificantDigitFirst) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "cbf29ce484222325"}, {"a", "af63dc4c8601ec8c"}, {"foobar", "85944171f73967e8"}};
    for (const auto& [bytes, hex] : cases) EXPECT_EQ(Fnv1aHex(bytes), hex) << bytes;
}

// Looks for play wherever it may have ended up, since a failed operation can leave it in different
// places.
class CacheFaultTest : public CloudClientTest {
protected:
    // True when the play worth `gold` is on the server, in the cache file or in a file set aside.
    bool ProgressKept(std::int32_t gold) const {
        if (server.save && server.save->gold == gold) return true;
        // Walks every entry instead of asking for CacheFileName, because a file set aside has
        // another name. Entries that ReadCache cannot parse are passed over.
        for (const std::string& name : folder.Entries()) {
            std::ifstream in(folder / name);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            Engine::Result<Cache> cache = ReadCache(text);
            if (cache && cache->save && cache->save->gold == gold) return true;
        }
        return false;
    }
};

TEST_F(CacheFaultTest, AFailedWriteKeepsTheOldFileWholeAndTheSaveQueued) {
    server.save = SaveWithGold(server.playerId, 10);
    server.version = 5;
    server.Hold("PUT /api/save");  // the first upload never answers, so nothing else writes
    ASSERT_TRUE(SignIn().ok);
    ASSERT_TRUE(SaveGold(1));
    Run(0.2);
    files.Heal();
    ASSERT_TRUE(SaveGold(2));
    // This count bounds the loop below: each n has to hit an operation of a single save, or
    // EXPECT_FALSE there would not hold.
    const int operations = files.OperationCount();
    ASSERT_GT(operations, 0);

    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE(n);
        Velmo::Testing::ExpectLog failed(LogLevel::Warning, "[Velmo Cloud] Falha no cache: ");
        files.FailOperation(n);
        EXPECT_FALSE(SaveGold(100 + n));
        files.Heal();
        const std::optional<Cache> cache = CacheOnDisk();
        ASSERT_TRUE(cache);
        // Gold 2 is the last save written without a fault, so each failed write must leave exactly
        // that file behind, with no temporary file beside it.
        EXPECT_EQ(cache->save->gold, 2);
        for (const std::string& name : folder.Entries())
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }

    // The newest save stayed queued though no write kept it: it goes up once the held upload answers.
    server.save = SaveWithGold(server.playerId, 1);
    // The held request never reached the server's storing code, so the test applies its effect by
    // hand: gold 1 stored, version 5 raised to 6. The next upload must then expect 6, or it would
    // be answered with 409.
    server.version = 6;
    http.Reply(http.Sent().back().id, Reply(200, R"({"version":6})"));
    Run(3.5);
    EXPECT_EQ(server.save->gold, 100 + operations);
}

TEST_F(CacheFaultTest, EachFileOperationOfASignInFailedInTurnLosesNoPlay) {
    auto prepare = [this] {
        StartClient();  // the last run's client makes its files durable as it goes
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        server.save = SaveWithGold(server.playerId, 10);
        server.version = 7;
        Cache cache;
        cache.schemaVersion = 12;
        // The base equals the server's version, so the pending 900 is taken up over the server's
        // 10 and not treated as a conflict.
        cache.baseVersion = 7;
        cache.pending = true;
        cache.save = SaveWithGold(server.playerId, 900);
        // Written with a plain stream and not through `files`, so the setup is not among the
        // operations that can fail.
        WriteCacheOnDisk(cache);
    };
    prepare();
    files.Heal();
    ASSERT_EQ(SignIn().message, "Progresso pendente recuperado deste dispositivo; sincronizando.");
    Run(1.0);
    const int operations = files.OperationCount();
    ASSERT_EQ(server.save->gold, 900);

    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE(n);
        prepare();
        Velmo::Testing::ExpectLog warned(LogLevel::Warning, "[Velmo Cloud] ");
        files.FailOperation(n);
        const Outcome outcome = SignIn();
        Run(1.0);
        files.Heal();
        EXPECT_TRUE(ProgressKept(900));
        // A sign-in may succeed or fail under a fault, but a failure has to come with a message.
        EXPECT_TRUE(outcome.ok || !outcome.message.empty());
    }
}

TEST_F(CacheFaultTest, PauseQuitAndSignOutMakeTheCacheDurable) {
    ASSERT_TRUE(SignIn().ok);
    // The failing directory sync serves as a probe: a warning or a refused save shows that a sync
    // was attempted, and silence shows that none was.
    files.FailEvery(Engine::FileOperation::SyncDirectory);
    EXPECT_TRUE(SaveGold(1));  // a save during play is not synced

    {
        Velmo::Testing::ExpectLog flushed(LogLevel::Warning, "[Velmo Cloud] Falha no cache: ");
        scene->SetPaused(true);
    }
    {
        // In the background every save goes to the disk at once.
        Velmo::Testing::ExpectLog synced(LogLevel::Warning, "[Velmo Cloud] Falha no cache: ");
        EXPECT_FALSE(SaveGold(2));
    }
    scene->SetPaused(false);
    files.Heal();
    EXPECT_TRUE(SaveGold(3));
    files.FailEvery(Engine::FileOperation::SyncDirectory);
    {
        Velmo::Testing::ExpectLog flushed(LogLevel::Warning, "[Velmo Cloud] Falha no cache: ");
        client->Logout();
    }
    files.Heal();
    // Only the sync failed at sign-out, so the cache file itself still holds the last save.
    EXPECT_EQ(CacheOnDisk()->save->gold, 3);
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
