/*
 * Follows Keldrins from daily attendance or a mission, through a mail, into the wallet, and checks
 * that each step happens once even when requests race. Most tests claim attendance, read the mail
 * it sent, claim that mail by its id and compare the wallet before and after. Time moves only when
 * a test advances the fixture's clock, which is how days pass here. Two tests also open the
 * server's database file themselves, to set up a state that they do not reach through the routes.
 */
#include <algorithm>
#include <vector>

#include "live_server_fixture.h"
#include "racing_requests.h"
#include "server/database.h"
#include "server/mail_store.h"

namespace Velmo::Testing {
namespace {

using boost::json::value;

// The rewards hold gold and an item but no Keldrins, so claiming their mail must leave the wallet
// as it was. A target of 1 lets a save with one finished run complete the mission.
constexpr std::string_view kMissions = R"({"missions": [
  {"id": "story_runs", "title": "Veterano", "category": "story", "metric": "runs_finished", "target": 1,
   "rewards": [{"type": "currency", "id": "gold", "quantity": 300}, {"type": "item", "id": "pocao_de_cura", "quantity": 2}]}
]})";

class HubTest : public LiveServerTest {
protected:
    // The missions file is written before `Start`, so that it is in place when the server comes
    // up.
    void SetUp() override {
        LiveServerTest::SetUp();
        WriteContent("missions.json", kMissions);
        Start();
    }

    // Each read also checks that nothing counts as purchased, so a test that asks for the balance
    // also proves that its Keldrins are promotional.
    std::int64_t Keldrins(const Player& player) const {
        const Answer wallet = Get("/api/v20/wallet", player);
        EXPECT_EQ(wallet.status, 200) << wallet.body;
        EXPECT_EQ(wallet.Number("purchased"), 0);
        EXPECT_EQ(wallet.Number("total"), wallet.Number("promotional"));
        return wallet.Number("total");
    }

    value Mail(const Player& player) const {
        const Answer mail = Get("/api/v20/mail", player);
        EXPECT_EQ(mail.status, 200) << mail.body;
        return Parse(mail).at("messages");
    }

    // Relies on the route listing the newest message first. Gives an empty id when there is no
    // mail.
    std::string NewestMailId(const Player& player) const {
        const value messages = Mail(player);
        return messages.as_array().empty() ? std::string()
                                           : std::string(messages.as_array()[0].at("id").as_string());
    }

    // The id goes into the path as it stands, so a caller that needs percent codes must write them
    // itself.
    Answer ClaimMail(std::string_view id, const Player& player) const {
        return Post("/api/v20/mail/" + std::string(id) + "/claim", player);
    }
};

TEST_F(HubTest, AttendanceMailsKeldrinsThatTheWalletGetsOnceWhenTheMailIsClaimed) {
    const Player ayla = SignUp("Ayla");
    EXPECT_EQ(Keldrins(ayla), 0);
    EXPECT_TRUE(Mail(ayla).as_array().empty());
    const value before = Parse(Get("/api/v20/presence", ayla));
    EXPECT_TRUE(before.at("canClaim").as_bool());
    EXPECT_EQ(before.at("streak"), 0);
    EXPECT_EQ(before.at("nextReward"), 10);

    ASSERT_EQ(Post("/api/v20/presence/claim", ayla).status, 200);
    const value after = Parse(Get("/api/v20/presence", ayla));
    EXPECT_FALSE(after.at("canClaim").as_bool());
    EXPECT_EQ(after.at("streak"), 1);
    const Answer again = Post("/api/v20/presence/claim", ayla);
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.Text("message"), "Presença de hoje já registrada. Volte amanhã.");

    // The registration pays nothing by itself: the Keldrins wait in the mail.
    EXPECT_EQ(Keldrins(ayla), 0);
    const value messages = Mail(ayla);
    ASSERT_EQ(messages.as_array().size(), 1u);
    const value& mail = messages.as_array()[0];
    EXPECT_FALSE(mail.at("claimed").as_bool());
    EXPECT_EQ(mail.at("sender"), "Tesouraria Imperial");
    // Comparing the whole text also proves that nothing else is attached.
    EXPECT_EQ(boost::json::serialize(mail.at("attachments")),
              R"([{"type":"currency","id":"keldrins","quantity":10}])");

    const std::string id(mail.at("id").as_string());
    const Answer claimed = ClaimMail(id, ayla);
    ASSERT_EQ(claimed.status, 200) << claimed.body;
    EXPECT_EQ(claimed.Number("total"), 10);
    EXPECT_EQ(Keldrins(ayla), 10);
    EXPECT_TRUE(Mail(ayla).as_array()[0].at("claimed").as_bool());
    const Answer twice = ClaimMail(id, ayla);
    EXPECT_EQ(twice.status, 409);
    EXPECT_FALSE(twice.Text("message").empty());
    // The refused second claim must leave the balance at 10, not 20.
    EXPECT_EQ(Keldrins(ayla), 10);
}

TEST_F(HubTest, TheStreakGrowsDayByDayAndBreaksAfterAMissedDay) {
    const Player ayla = SignUp("Ayla");
    // Pairs of the streak and the Keldrins in that day's mail: the third day in a row pays 15
    // instead of 10.
    const int expected[][2] = {{1, 10}, {2, 10}, {3, 15}};
    for (const auto& [streak, keldrins] : expected) {
        ASSERT_EQ(Post("/api/v20/presence/claim", ayla).status, 200);
        EXPECT_EQ(Parse(Get("/api/v20/presence", ayla)).at("streak"), streak);
        EXPECT_EQ(Mail(ayla).as_array()[0].at("attachments").as_array()[0].at("quantity"), keldrins);
        clock_.Advance(86400);  // the next UTC day
    }
    // Tomorrow continues the streak...
    value today = Parse(Get("/api/v20/presence", ayla));
    // The loop left the clock one day past the third claim, so the streak still reads 3 and a new
    // claim is open.
    EXPECT_TRUE(today.at("canClaim").as_bool());
    EXPECT_EQ(today.at("streak"), 3);
    EXPECT_EQ(today.at("nextReward"), 15);
    // ...but a whole day missed breaks it.
    clock_.Advance(86400);
    today = Parse(Get("/api/v20/presence", ayla));
    // Two days have now passed since the last claim. The streak reads 0 before anyone claims, so
    // the break shows in a plain read, and the next claim starts again at 1.
    EXPECT_EQ(today.at("streak"), 0);
    ASSERT_EQ(Post("/api/v20/presence/claim", ayla).status, 200);
    EXPECT_EQ(Parse(Get("/api/v20/presence", ayla)).at("streak"), 1);
}

TEST_F(HubTest, AMailIsPaidOnlyToItsOwnerAndOnlyOnceUnderRacingClaims) {
    const Player ayla = SignUp("Ayla");
    const Player bruno = SignUp("Bruno");
    ASSERT_EQ(Post("/api/v20/presence/claim", ayla).status, 200);
    const std::string id = NewestMailId(ayla);

    // Another account's claim is answered as if the mail did not exist, and it must not use up the
    // owner's claim.
    const Answer stolen = ClaimMail(id, bruno);
    EXPECT_EQ(stolen.status, 404);
    EXPECT_EQ(stolen.Text("message"), "Mensagem não encontrada.");
    EXPECT_EQ(Keldrins(bruno), 0);
    EXPECT_FALSE(Mail(ayla).as_array()[0].at("claimed").as_bool());

    constexpr int kClaims = 6;
    // Half of them by the owner, half by another account.
    const std::vector<int> statuses =
        RaceRequests(kClaims, [&](int i) { return ClaimMail(id, i % 2 == 0 ? ayla : bruno).status; });
    // With six claims, Ayla sends 0, 2 and 4: one gets 200 and the other two get 409. Bruno sends
    // 1, 3 and 5, and all three get 404. Which of Ayla's claims wins is open, so only the counts
    // are checked.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 1);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 409), kClaims / 2 - 1);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 404), kClaims / 2);
    EXPECT_EQ(Keldrins(ayla), 10);
    EXPECT_EQ(Keldrins(bruno), 0);
}

TEST_F(HubTest, RacingRegistrationsOfOneDayMailOnce) {
    const Player ayla = SignUp("Ayla");
    constexpr int kClaims = 6;
    const std::vector<int> statuses =
        RaceRequests(kClaims, [&](int) { return Post("/api/v20/presence/claim", ayla).status; });
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 1);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 409), kClaims - 1);
    // The statuses alone would not show a second mail sent by a losing claim, so the mail and the
    // streak are checked too.
    EXPECT_EQ(Mail(ayla).as_array().size(), 1u);
    EXPECT_EQ(Parse(Get("/api/v20/presence", ayla)).at("streak"), 1);
}

TEST_F(HubTest, ADatabaseOfTheEarlierLayoutGainsTheNewTablesAndKeepsItsAccounts) {
    const Player ayla = SignUp("Ayla");
    // Destroys the running server, so that the tables are not dropped under it.
    server_.reset();
    {
        // The block ends before `Start`, so the test's own lock and database are gone by then. The
        // lock is declared last and is therefore released first.
        auto database = Server::Database::Open(folder_ / "data" / Server::LocalServer::kDatabaseFile);
        ASSERT_TRUE(database);
        auto lock = (*database)->Lock();
        // Setting `user_version`, SQLite's own slot for a layout number, back to 2 makes the file
        // look older on the next open. The accounts are left alone.
        ASSERT_TRUE(
            (*database)->Execute("DROP TABLE wallets; DROP TABLE attendance; DROP TABLE friends; "
                                 "DROP TABLE presence_sessions; DROP TABLE loadouts; "
                                 "PRAGMA user_version = 2;"));
    }
    Start();
    const Answer login = Client().Login("Ayla", "senha-secreta-1");
    ASSERT_EQ(login.status, 200) << login.body;
    // The new token is paired with the id from before, so the calls below work on the kept
    // account.
    const Player again{login.Text("accessToken"), ayla.id};
    // The wallet, attendance and friends routes are called in turn, since each would fail if its
    // dropped table had not come back.
    EXPECT_EQ(Keldrins(again), 0);
    EXPECT_EQ(Post("/api/v20/presence/claim", again).status, 200);
    EXPECT_EQ(Get("/api/v20/friends", again).status, 200);
}

TEST_F(HubTest, OtherAttachmentsAreMarkedClaimedWithoutTouchingTheWallet) {
    const Player ayla = SignUp("Ayla");
    // One finished run meets the mission's target of 1, so the claim below sends its mail.
    Upload(ayla, R"({"runsFinished":1})");
    ASSERT_EQ(Post("/api/v21/missions/story_runs/claim", ayla).status, 200);
    const std::string id = NewestMailId(ayla);
    ASSERT_EQ(ClaimMail(id, ayla).status, 200);
    EXPECT_TRUE(Mail(ayla).as_array()[0].at("claimed").as_bool());
    EXPECT_EQ(Keldrins(ayla), 0);

    // A message without attachments has nothing to claim.
    {
        // The block ends before the claim, so that this lock is released when the server handles
        // it.
        auto database = Server::Database::Open(folder_ / "data" / Server::LocalServer::kDatabaseFile);
        ASSERT_TRUE(database);
        auto lock = (*database)->Lock();
        ASSERT_TRUE(Server::InsertMail(**database, ayla.id,
                                       Server::MailMessage{"carta-sem-anexo",
                                                           "Olá",
                                                           "Boas-vindas.",
                                                           "Conselho",
                                                           "2026-12-29T10:00:00.0000000Z",
                                                           false,
                                                           {}}));
    }
    // This mail was not claimed before, so the 409 comes from its lack of attachments.
    EXPECT_EQ(ClaimMail("carta-sem-anexo", ayla).status, 409);
}

TEST_F(HubTest, HostileMailIdsFindNothingAndBreakNothing) {
    const Player ayla = SignUp("Ayla");
    ASSERT_EQ(Post("/api/v20/presence/claim", ayla).status, 200);
    // Written with percent codes: %22 is a quote, %3B a semicolon and %20 a space, so the fourth
    // id decodes to x"; DELETE FROM mail;-- and %00 to a zero byte.
    const char* const ids[] = {
        "%2e%2e", ".", "x'%20OR%20'1'='1", "x%22%3B%20DELETE%20FROM%20mail%3B--", "%25", "%00",
        "a%2Fb",  // decodes to a slash: no route
    };
    for (const char* id : ids) {
        const Answer answer = ClaimMail(id, ayla);
        EXPECT_EQ(answer.status, 404) << id << " " << answer.body;
        EXPECT_FALSE(answer.Text("message").empty()) << id;
    }
    // Ayla's one real mail is the witness: it must still be there, unclaimed and unpaid.
    EXPECT_EQ(Mail(ayla).as_array().size(), 1u);
    EXPECT_FALSE(Mail(ayla).as_array()[0].at("claimed").as_bool());
    EXPECT_EQ(Keldrins(ayla), 0);
}

TEST_F(HubTest, LoadoutsStartEmpty) {
    const Player ayla = SignUp("Ayla");
    const Answer answer = Get("/api/v20/loadouts", ayla);
    ASSERT_EQ(answer.status, 200);
    // The whole body is compared, so a null or a missing list would fail as well.
    EXPECT_EQ(answer.body, R"({"loadouts":[]})");
}

}  // namespace
}  // namespace Velmo::Testing
