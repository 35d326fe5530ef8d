/*
 * Follows a queued save from the local cache to the server and through the ways an upload can go
 * wrong. Each save is written to the cache as pending at once and uploaded later on the version
 * the client last knew. Ordinary failures are retried after growing waits, while a real conflict
 * or lost access stops uploads until the next sign-in. When a reply is lost the server may hold
 * the save already, so a 409 is first compared with what this device sent. Time passes only
 * through Run.
 */
#include <gtest/gtest.h>

#include "cloud_client_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::Cloud::Testing {
namespace {

using Engine::LogLevel;

constexpr const char* kConflict =
    "Conflito 409: save remoto mudou. Nenhum dado foi sobrescrito. Saia e entre novamente para reconciliar.";
constexpr const char* kAccessLost =
    "Sessão expirada ou acesso negado. Faça login novamente; cache pendente preservado.";
constexpr const char* kRecovered = "Progresso pendente recuperado deste dispositivo; sincronizando.";

// Every test starts signed in on a server save of 10 gold at version 5, with the record of
// requests emptied. A first upload therefore expects version 5 and makes version 6. The sign-in is
// checked with EXPECT because ASSERT cannot be used in a constructor.
class UploadTest : public CloudClientTest {
protected:
    UploadTest() {
        server.save = SaveWithGold(server.playerId, 10);
        server.version = 5;
        EXPECT_TRUE(SignIn().ok);
        sent.clear();
    }
};

TEST_F(UploadTest, ABurstOfSavesCostsOneUploadOfTheNewest) {
    EXPECT_TRUE(SaveGold(11));
    EXPECT_TRUE(SaveGold(12));
    EXPECT_TRUE(client->IsSyncPending());
    // The cache is already marked pending before a frame runs, so a quit at this point would keep
    // the change.
    EXPECT_TRUE(CacheOnDisk()->pending);

    Run(3.5);

    EXPECT_EQ(Count("PUT /api/save"), 1);
    EXPECT_NE(sent.back().body.find(R"("expectedVersion":5)"), std::string::npos);
    EXPECT_EQ(server.save->gold, 12);
    EXPECT_EQ(client->ServerSaveVersion(), 6);
    EXPECT_FALSE(client->IsSyncPending());
    EXPECT_EQ(CacheOnDisk()->baseVersion, 6);
    EXPECT_FALSE(CacheOnDisk()->pending);
}

TEST_F(UploadTest, FailuresWaitLongerEachTimeAndASuccessResetsTheWait) {
    // Three failures are queued, so the fourth attempt is the first that the server stores.
    for (int i = 0; i < 3; ++i) server.Queue("PUT /api/save", Reply(500));
    SaveGold(11);
    Run(3.5);  // the first attempt fails
    const double first = TimesOf("PUT /api/save").at(0);
    EXPECT_EQ(client->LastWarning(), "Sincronização pendente: 500 - Internal Server Error");

    // The waits double from 6 seconds: 6, 12 and 24 make 42, and the extra 0.1 lets the last
    // attempt get its reply.
    Run(6 + 12 + 24 + 0.1);
    const std::vector<double> times = TimesOf("PUT /api/save");
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[1] - first, 6.0, 0.15);
    EXPECT_NEAR(times[2] - times[1], 12.0, 0.15);
    EXPECT_NEAR(times[3] - times[2], 24.0, 0.15);
    EXPECT_FALSE(client->IsSyncPending());
    EXPECT_EQ(client->LastWarning(), "");

    // The count starts again: the next failure waits 6 s, not 48.
    server.Queue("PUT /api/save", Reply(500));
    SaveGold(12);
    Run(6.5);
    const std::vector<double> later = TimesOf("PUT /api/save");
    // Four attempts came before; index 4 is the new failure and index 5 its retry.
    ASSERT_EQ(later.size(), 6u);
    EXPECT_NEAR(later[5] - later[4], 6.0, 0.15);
}

TEST_F(UploadTest, UnusableReceiptsCountAsFailures) {
    // A status of 200 is not enough: the receipt must be readable and name a version past the one
    // the upload was based on. A receipt of version 5 does not, and a JSON null names none.
    for (const auto& [body, warning] : {std::pair{"nope", "Resposta do save inválida: "},
                                        {R"({"version":5})", "Resposta de salvamento inesperada."},
                                        {"null", "Resposta de salvamento inesperada."}}) {
        SCOPED_TRACE(body);
        server.Queue("PUT /api/save", Reply(200, body));
        SaveGold(11);
        Run(0.5);
        EXPECT_EQ(client->LastWarning().rfind(warning, 0), 0u) << client->LastWarning();
        EXPECT_TRUE(client->IsSyncPending());
        // The queued reply is used up, so the retry within this minute meets the server's usual
        // answer and succeeds.
        Run(60);
        EXPECT_FALSE(client->IsSyncPending());
    }
}

TEST_F(UploadTest, AConflictWithAnotherDeviceStopsUploadsButNotTheCache) {
    // Another device moved the server on.
    server.save = SaveWithGold(server.playerId, 40);
    server.version = 6;
    SaveGold(11);
    {
        Velmo::Testing::ExpectLog conflict(LogLevel::Warning, kConflict);
        Run(3.5);
    }
    EXPECT_TRUE(client->HasConflict());
    EXPECT_EQ(client->LastWarning(), kConflict);
    EXPECT_EQ(server.save->gold, 40);

    EXPECT_TRUE(SaveGold(12));
    // Two minutes would hold several retries; the count staying at 1 shows that a conflict is not
    // retried, though new saves still reach the cache.
    Run(120);
    EXPECT_EQ(Count("PUT /api/save"), 1);
    EXPECT_EQ(CacheOnDisk()->save->gold, 12);
    EXPECT_TRUE(CacheOnDisk()->pending);

    // The next sign-in keeps the server's save and sets the change aside.
    client->Logout();
    EXPECT_EQ(SignIn().message, "Progresso local divergente arquivado; versão da nuvem preservada.");
    EXPECT_EQ(Save::SaveSystem::Load()->gold, 40);
    EXPECT_EQ(ArchivedCount(), 1);
}

TEST_F(UploadTest, LostAuthorisationKeepsTheChangeForTheNextSignIn) {
    server.Queue("PUT /api/save", Reply(401));
    SaveGold(11);
    Run(3.5);
    // Lost access raises the same flag as a conflict, but with its own warning.
    EXPECT_TRUE(client->HasConflict());
    EXPECT_EQ(client->LastWarning(), kAccessLost);
    EXPECT_TRUE(CacheOnDisk()->pending);

    client->Logout();
    // The server is still at version 5, the one the cached change was based on, so the change is
    // recovered and uploaded. After a true conflict it would be archived instead.
    EXPECT_EQ(SignIn().message, kRecovered);
    Run(0.3);
    EXPECT_EQ(server.save->gold, 11);
    EXPECT_FALSE(client->IsSyncPending());
}

TEST_F(UploadTest, AStoredUploadWhoseReplyWasLostIsRecognisedAtTheConflict) {
    // The server stores this upload as version 6, but the client hears nothing and stays on
    // version 5.
    server.loseNextUploadReply = true;
    SaveGold(11);
    Run(3.5);
    EXPECT_EQ(server.uploadsStored, 1);
    EXPECT_TRUE(client->IsSyncPending());

    // The retry meets the version it made itself, and is no conflict.
    Run(6.5);
    EXPECT_FALSE(client->HasConflict());
    EXPECT_FALSE(client->IsSyncPending());
    EXPECT_EQ(client->ServerSaveVersion(), 6);
    EXPECT_EQ(client->LastWarning(), "");
    // The count stays at 1: the retry was refused with a 409, and the client took over version 6
    // after finding its own save there.
    EXPECT_EQ(server.uploadsStored, 1);
    EXPECT_EQ(CacheOnDisk()->baseVersion, 6);
    EXPECT_FALSE(CacheOnDisk()->pending);
}

TEST_F(UploadTest, ANewerSaveAfterALostReplyGoesUpOnTheVersionItMissed) {
    server.loseNextUploadReply = true;
    SaveGold(11);
    Run(3.5);
    SaveGold(12);
    server.Queue("GET /api/save", Lost());  // the first look after the conflict fails too
    Run(6.5);
    // A look that fails proves nothing either way, so the client must neither declare a conflict
    // nor drop the change; it waits and tries again.
    EXPECT_TRUE(client->IsSyncPending());
    EXPECT_FALSE(client->HasConflict());

    Run(30);
    EXPECT_FALSE(client->HasConflict());
    EXPECT_FALSE(client->IsSyncPending());
    // The stored 11 gold is recognised as this device's own, the base moves to 6, and 12 goes up
    // on it to make version 7.
    EXPECT_EQ(server.save->gold, 12);
    EXPECT_EQ(client->ServerSaveVersion(), 7);
}

TEST_F(UploadTest, AQuitWithALostReplyLosesNothingAtTheNextSignIn) {
    for (const bool newerSave : {false, true}) {
        SCOPED_TRACE(newerSave ? "a newer save after the lost reply" : "nothing newer");
        server.loseNextUploadReply = true;
        SaveGold(newerSave ? 21 : 20);
        Run(3.5);
        if (newerSave) SaveGold(22);
        // What was sent must now be recognised from disk, as the old client's memory is gone. In
        // the second pass the server holds 21 while the cache holds 22.
        StartClient();  // the app quits before a retry

        const Outcome outcome = SignIn();
        EXPECT_TRUE(outcome.ok);
        EXPECT_EQ(ArchivedCount(), 0);
        // With nothing newer, the server's copy equals the cached one and there is nothing to tell
        // the player.
        EXPECT_EQ(outcome.message, newerSave ? kRecovered : "");
        Run(0.3);
        EXPECT_EQ(server.save->gold, newerSave ? 22 : 20);
        EXPECT_FALSE(client->IsSyncPending());
    }
}

// Each attempt of a device offline for long carries a newer save, many more of them than fingerprints are
// kept; none reached the server, so the one it may hold from the lost reply before stays recognised.
TEST_F(UploadTest, ALongOutageAfterALostReplyLosesNothing) {
    constexpr int kAttempts = static_cast<int>(kMaxSentSnapshots) + 8;
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "the app quits before the network is back" : "the network comes back");
        server.loseNextUploadReply = true;
        SaveGold(30);
        Run(3.5);
        const int stored = server.uploadsStored;
        const int before = Count("PUT /api/save");
        for (int i = 0; i < kAttempts; ++i) server.Queue("PUT /api/save", Lost("connection refused"));
        std::int32_t gold = 100;
        // A new amount of gold every second gives each attempt a save of its own, however long the
        // wait between attempts has grown.
        while (Count("PUT /api/save") < before + kAttempts) {
            SaveGold(++gold);
            Run(1);
        }
        // The refused attempts stored nothing, so the server still holds the 30 gold whose reply
        // was lost.
        EXPECT_EQ(server.uploadsStored, stored);
        if (quit) {
            StartClient();
            EXPECT_EQ(SignIn().message, kRecovered);
            EXPECT_EQ(ArchivedCount(), 0);
        }
        // The next attempt, a minute on at most, meets the stored copy; the newest save follows it.
        Run(70);
        EXPECT_FALSE(client->HasConflict());
        EXPECT_FALSE(client->IsSyncPending());
        EXPECT_EQ(server.save->gold, gold);
    }
}

TEST_F(UploadTest, ASaveQueuedDuringAnUploadFollowsAfterTheNextInterval) {
    server.Hold("PUT /api/save");
    SaveGold(11);
    Run(0.5);
    ASSERT_EQ(Count("PUT /api/save"), 1);
    SaveGold(12);
    // The held upload never reaches the scripted server's own logic, so the test stores its result
    // by hand; otherwise the next upload on version 6 would not match.
    server.save = SaveWithGold(server.playerId, 11);
    server.version = 6;
    http.Reply(http.Sent().back().id, Reply(200, R"({"version":6})"));
    Run(0.1);
    // The receipt is for 11 gold, not for the 12 queued meanwhile. It moves the base version to 6
    // but must not clear the pending mark.
    EXPECT_TRUE(client->IsSyncPending());
    EXPECT_TRUE(CacheOnDisk()->pending);
    EXPECT_EQ(CacheOnDisk()->baseVersion, 6);
    EXPECT_EQ(CacheOnDisk()->save->gold, 12);

    Run(3.2);
    EXPECT_EQ(Count("PUT /api/save"), 2);
    EXPECT_NE(sent.back().body.find(R"("expectedVersion":6)"), std::string::npos);
    EXPECT_FALSE(client->IsSyncPending());
}

TEST_F(UploadTest, AReplyAfterSignOutChangesNothing) {
    server.Hold("PUT /api/save");
    SaveGold(11);
    Run(0.5);
    ASSERT_EQ(Count("PUT /api/save"), 1);
    client->Logout();
    http.Reply(http.Sent().back().id, Reply(200, R"({"version":6})"));
    Run(0.1);
    // The late receipt names version 6, but the session it belongs to is over, so the version
    // stays at its signed-out 0.
    EXPECT_EQ(client->ServerSaveVersion(), 0);
    EXPECT_FALSE(client->IsSyncPending());
    // The cache still holds the change for the next sign-in.
    EXPECT_TRUE(CacheOnDisk()->pending);
}

TEST_F(UploadTest, QueueSaveTakesOnlyTheSignedInAccount) {
    // Account ids are compared without case: "P-7" is taken for the signed-in "p-7".
    EXPECT_TRUE(client->QueueSave(SaveWithGold("P-7", 1)));
    EXPECT_FALSE(client->QueueSave(SaveWithGold("p-8", 2)));
    // The refused save of the other account did not overwrite the cache.
    EXPECT_EQ(CacheOnDisk()->save->gold, 1);
    client->Logout();
    // The id is the right one here; with nobody signed in, it is refused all the same.
    EXPECT_FALSE(client->QueueSave(SaveWithGold("p-7", 3)));
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
