/*
 * Covers what a sign-in does with a cache file already on the disk. Each test sets the server's
 * save and version, writes a cache, signs in, and then compares the message, the installed save
 * and the files left in the folder. Unsent play is taken up, set aside under a ".conflict." name
 * or dropped, depending on how it relates to the server's save. When setting it aside fails, the
 * sign-in fails with it, so the play is not overwritten.
 */
#include <gtest/gtest.h>

#include "cloud_client_fixture.h"
#include "engine/core/manual_clock.h"
#include "support/log_expectations.h"

namespace Velmo::Cloud::Testing {
namespace {

using Engine::LogLevel;
using PendingCacheTest = CloudClientTest;

// Compared word for word with the sign-in's message; the first also tells the table test which
// case should upload.
constexpr const char* kRecovered = "Progresso pendente recuperado deste dispositivo; sincronizando.";
constexpr const char* kArchived = "Progresso local divergente arquivado; versão da nuvem preservada.";

// The defaults describe a cache that can be taken up: pending, and with the same schema number as
// the fake server.
Cache PendingCache(const std::string& accountId, std::int32_t base, std::int32_t gold, bool pending = true,
                   std::int32_t schema = 12) {
    Cache cache;
    cache.schemaVersion = schema;
    cache.baseVersion = base;
    cache.pending = pending;
    cache.save = SaveWithGold(accountId, gold);
    return cache;
}

TEST_F(PendingCacheTest, APendingChangeIsTakenUpOnlyOnItsOwnBaseAndAccount) {
    struct Case {
        const char* what;
        Cache cache;
        std::string message;
        std::int32_t installedGold;
        int archived;
    };
    // Only the first case matches in account, base and schema; its "P-7" against the server's
    // "p-7" shows that the case of an id does not matter. The next four each break one condition
    // and are archived. The last has nothing unsent, so the server's 100 replaces it without a
    // message or an archive.
    const Case cases[] = {
        {"on the server's version", PendingCache("P-7", 7, 900), kRecovered, 900, 0},
        {"on an older version", PendingCache("p-7", 6, 900), kArchived, 100, 1},
        {"ahead of the server", PendingCache("p-7", 8, 900), kArchived, 100, 1},
        {"of another account", PendingCache("p-8", 7, 900), kArchived, 100, 1},
        {"of another schema", PendingCache("p-7", 7, 900, true, 11), kArchived, 100, 1},
        {"not pending", PendingCache("p-7", 7, 900, false), "", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        StartClient();
        sent.clear();
        server.save = SaveWithGold(server.playerId, 100);
        server.version = 7;
        // The file is named after the account signing in, whoever its content belongs to; this is
        // how the cache of "p-8" comes to be read at all.
        WriteCacheOnDisk(c.cache);

        const Outcome outcome = SignIn();

        EXPECT_TRUE(outcome.ok);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(Save::SaveSystem::Load()->gold, c.installedGold);
        EXPECT_EQ(ArchivedCount(), c.archived);
        // Nothing is uploaded by the time the sign-in reports back; the frames that follow send
        // it.
        EXPECT_EQ(Count("PUT /api/save"), 0);
        Run(0.2);
        // A change taken up goes to the server just after the sign-in.
        EXPECT_EQ(Count("PUT /api/save"), c.message == kRecovered ? 1 : 0);
        EXPECT_EQ(server.save->gold, c.installedGold);
        // Ends the session before the next case empties the folder and replaces the client.
        client->Logout();
    }
}

TEST_F(PendingCacheTest, APendingChangeOfAnAccountWithoutUsableSaveIsDropped) {
    // No save is set on the server, so GET answers 404 and there is no version for base 3 to
    // match. The account starts afresh with gold 0.
    WriteCacheOnDisk(PendingCache("p-7", 3, 900));

    EXPECT_TRUE(SignIn().ok);

    EXPECT_EQ(ArchivedCount(), 0);
    EXPECT_FALSE(CacheOnDisk()->pending);
    EXPECT_EQ(Save::SaveSystem::Load()->gold, 0);
}

TEST_F(PendingCacheTest, ACacheThatCannotBeSetAsideFailsTheSignInAndStays) {
    server.save = SaveWithGold(server.playerId, 100);
    server.version = 8;
    WriteCacheOnDisk(PendingCache("p-7", 7, 900));
    // Base 7 against version 8 is a conflict, so the file has to be moved aside, and this makes
    // the move fail.
    files.FailEvery(Engine::FileOperation::Move);

    Outcome outcome;
    {
        Velmo::Testing::ExpectLog archive(LogLevel::Warning, "Falha ao arquivar conflito: ");
        outcome = SignIn();
    }

    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("nada foi apagado"), std::string::npos);
    EXPECT_FALSE(VelmoCloudClient::SessionReady());
    ASSERT_TRUE(CacheOnDisk());
    EXPECT_EQ(CacheOnDisk()->save->gold, 900);
    EXPECT_TRUE(CacheOnDisk()->pending);

    files.Heal();
    // The same client can try again: the file was left pending, so the second sign-in meets the
    // same conflict and archives it.
    EXPECT_EQ(SignIn().message, kArchived);
    EXPECT_EQ(ArchivedCount(), 1);
}

TEST_F(PendingCacheTest, AnUnreadableCacheIsSetAsideRatherThanOverwritten) {
    server.save = SaveWithGold(server.playerId, 100);
    server.version = 2;
    std::ofstream(folder / CacheFileName(server.playerId)) << "{\"pending\":tr";

    // A fixed clock lets the test work out the archive's name, which ends in the current ticks.
    Engine::ManualClock clock(*Engine::DateTime::FromCivil({2026, 3, 1, 12, 0, 0, 5}));
    Engine::ScopedClock usingClock(clock);

    Velmo::Testing::ExpectLog invalid(LogLevel::Warning, "Cache inválido: ");
    EXPECT_TRUE(SignIn().ok);
    const std::string aside =
        CacheFileName(server.playerId) + ".conflict." + std::to_string(clock.UtcNow().Ticks());
    EXPECT_TRUE(std::filesystem::exists(folder / aside)) << aside;
    EXPECT_FALSE(CacheOnDisk()->pending);
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
