/*
 * Runs the mission service over HTTP against a small mission file and a clock that the tests set
 * by hand, then compares lists, claims and mailed rewards. A test signs up, uploads a save whose
 * counters feed the missions, lists or claims with the account's token, and reads the inbox
 * straight from the database file. Order matters for daily missions: the first listing of a UTC
 * day fixes the counter value that later progress is measured from, so some listings are there for
 * that effect too. The last tests need no running server and check the mission file rules, the
 * shipped missions and the period keys directly.
 */
#include <algorithm>
#include <map>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "game/save/player_save_data.h"
#include "live_server_fixture.h"
#include "racing_requests.h"
#include "server/database.h"
#include "server/local_server.h"
#include "server/mail_store.h"
#include "server/mission_catalog.h"
#include "server/mission_period.h"
#include "server/save_counters.h"
#include "server_client.h"
#include "support/log_expectations.h"

namespace Velmo::Server {
namespace {

using Engine::DateTime;
using Testing::Answer;
using Testing::RaceRequests;
using Testing::UtcAt;

// One mission per category, so each kind of period shows up in a single list. Two of them stay
// unsupported on purpose: no save built here holds slot spins, and moon_phases is a metric the
// server does not know. The hour target of season_hours comes back in seconds, 2 * 3600 = 7200.
constexpr std::string_view kMissions = R"({"missions": [
  {"id": "daily_kills", "title": "Caçada", "description": "Derrube 5.", "category": "daily",
   "metric": "enemies_defeated", "target": 5, "revision": 3,
   "rewards": [{"type": "currency", "id": "gold", "quantity": 100}, {"type": "item", "id": "pocao_de_cura", "quantity": 2}]},
  {"id": "weekly_spins", "title": "Giros", "category": "weekly", "metric": "slot_spins", "target": 3,
   "rewards": [{"type": "currency", "id": "slot_ticket", "quantity": 1}]},
  {"id": "story_runs", "title": "Veterano", "category": "story", "metric": "runs_finished", "target": 2,
   "rewards": [{"type": "currency", "id": "keldrins", "quantity": 50}]},
  {"id": "season_hours", "title": "Vigília", "category": "season", "metric": "play_time_hours", "target": 2,
   "rewards": [{"type": "currency", "id": "keldrins", "quantity": 10}]},
  {"id": "event_moons", "title": "Luas", "category": "event", "metric": "moon_phases", "target": 1,
   "rewards": [{"type": "currency", "id": "gold", "quantity": 1}]}
]})";

// Writes just three counters, which is what leaves weekly_spins without a source. The play time
// gets six decimals from std::to_string, so 5400.75 is sent as 5400.750000.
std::string SaveWith(int enemies, int runs, double playSeconds) {
    return R"({"enemiesDefeated":)" + std::to_string(enemies) + R"(,"runsFinished":)" + std::to_string(runs) +
           R"(,"totalPlayTimeSeconds":)" + std::to_string(playSeconds) + "}";
}

// The missions of a list reply by id.
std::map<std::string, boost::json::object> ById(const Answer& answer) {
    // The map sorts by id, so the file's order is lost here and a test of the order has to read
    // the reply itself. A repeated id would overwrite the earlier entry and show up as a smaller
    // map.
    std::map<std::string, boost::json::object> missions;
    const boost::json::value root = boost::json::parse(answer.body);
    for (const boost::json::value& mission : root.at("missions").as_array()) {
        missions[std::string(mission.at("id").as_string())] = mission.as_object();
    }
    return missions;
}

// The clock stands on a Tuesday of the 53rd ISO week of 2026.
class ServerMissionsTest : public Testing::LiveServerTest {
protected:
    // Every test begins with a server running on kMissions; a test that needs another file calls
    // Start again with its own text.
    void SetUp() override {
        LiveServerTest::SetUp();
        Start(kMissions);
    }

    // The file is written before the server starts, so that the start finds it. This overload
    // hides the fixture's own Start, hence the qualified call.
    void Start(std::string_view missions) {
        WriteContent("missions.json", missions);
        LiveServerTest::Start();
    }

    // Uploads the next version of the account's save.
    void Upload(const std::string& token, const std::string& save) {
        // The upload is made with the token alone; the player's second field stays empty.
        LiveServerTest::Upload({token, {}}, save);
    }

    // Each call is a real request, and the first one of a UTC day also sets the baseline of the
    // daily missions. Adding or removing a call can therefore change the progress that later lines
    // expect.
    std::map<std::string, boost::json::object> List(const std::string& token) const {
        const Answer answer = Client().Get("/api/v21/missions", token);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_EQ(answer.status, 200) << answer.body;
        return ById(answer);
    }

    Answer Claim(std::string_view id, const std::string& token) const {
        return Client().Send("POST", "/api/v21/missions/" + std::string(id) + "/claim", "{}",
                             "Bearer " + token);
    }

    // Opens the server's database file on a connection of its own, so the mail is seen as it was
    // stored and not as a route reports it.
    std::vector<MailMessage> Inbox(const std::string& accountId) const {
        auto database = Database::Open(folder_ / "data" / LocalServer::kDatabaseFile);
        EXPECT_TRUE(database) << database.Error();
        auto mail = MailStore(**database).Inbox(accountId);
        EXPECT_TRUE(mail) << mail.Error();
        return mail ? *mail : std::vector<MailMessage>{};
    }
};

TEST_F(ServerMissionsTest, ProgressComesFromTheStoredSave) {
    const auto [token, id] = SignUp("Ayla");
    // Without a save nothing can be counted, but every mission is listed, in the file's order.
    const Answer first = Client().Get("/api/v21/missions", token);
    ASSERT_EQ(first.status, 200) << first.body;
    auto missions = ById(first);
    ASSERT_EQ(missions.size(), 5u);
    EXPECT_EQ(boost::json::parse(first.body).at("missions").as_array()[0].at("id"), "daily_kills");
    for (const auto& [missionId, mission] : missions) {
        // Even metrics the server knows are unsupported while there is no save to read them from.
        EXPECT_FALSE(mission.at("supported").as_bool()) << missionId;
        EXPECT_FALSE(mission.at("claimable").as_bool()) << missionId;
    }
    const boost::json::object& daily = missions["daily_kills"];
    EXPECT_EQ(daily.at("title"), "Caçada");
    EXPECT_EQ(daily.at("description"), "Derrube 5.");
    EXPECT_EQ(daily.at("category"), "daily");
    EXPECT_EQ(daily.at("metric"), "enemies_defeated");
    EXPECT_EQ(daily.at("revision"), 3);
    EXPECT_EQ(daily.at("target"), 5);
    // The clock's Tuesday lies in the week of Thursday 31 December 2026. That is 52 weeks after
    // Thursday 1 January 2026, which is in week 1, so the week is number 53.
    EXPECT_EQ(daily.at("periodKey"), "2026-12-29");
    EXPECT_EQ(missions["weekly_spins"].at("periodKey"), "2026-W53");
    EXPECT_EQ(missions["story_runs"].at("periodKey"), "permanent");

    Upload(token, SaveWith(7, 2, 5400.75));
    missions = List(token);
    // Permanent missions count the whole counter; play time is reported in seconds, its target too.
    EXPECT_EQ(missions["story_runs"].at("progress"), 2);
    // Reaching the target exactly is enough: 2 runs for a target of 2.
    EXPECT_TRUE(missions["story_runs"].at("claimable").as_bool());
    // The fraction of a second is dropped, 5400.75 to 5400. That is an hour and a half against a
    // target of 7200 seconds, so the mission is not claimable yet.
    EXPECT_EQ(missions["season_hours"].at("progress"), 5400);
    EXPECT_EQ(missions["season_hours"].at("target"), 7200);
    EXPECT_FALSE(missions["season_hours"].at("claimable").as_bool());
    // The day's count starts at its first look, so kills from before it do not count.
    EXPECT_TRUE(missions["daily_kills"].at("supported").as_bool());
    // The listing made before the upload had no counter to start from and left no baseline. This
    // second one takes 7 as the start, and 7 - 7 gives 0.
    EXPECT_EQ(missions["daily_kills"].at("progress"), 0);
    // A counter the save lacks, and a metric the server does not know.
    EXPECT_FALSE(missions["weekly_spins"].at("supported").as_bool());
    EXPECT_FALSE(missions["event_moons"].at("supported").as_bool());
}

// Follows one counter over three days. It reads 10, 14 and 16 on the first, 21 on the second and 3
// on the third, and each day is measured from its own baseline.
TEST_F(ServerMissionsTest, DailyProgressCountsFromTheDaysFirstLook) {
    const auto [token, id] = SignUp("Ayla");
    Upload(token, SaveWith(10, 0, 0));
    // This look fixes the day's baseline at 10. Without it the next listing would be the first
    // look and would start from 14.
    EXPECT_EQ(List(token)["daily_kills"].at("progress"), 0);
    Upload(token, SaveWith(14, 0, 0));
    // 14 - 10 = 4, one short of the target of 5, so the claim below is refused.
    EXPECT_EQ(List(token)["daily_kills"].at("progress"), 4);
    EXPECT_FALSE(List(token)["daily_kills"].at("claimable").as_bool());
    EXPECT_EQ(Claim("daily_kills", token).status, 409);

    // 16 - 10 = 6 passes the target.
    Upload(token, SaveWith(16, 0, 0));
    EXPECT_TRUE(List(token)["daily_kills"].at("claimable").as_bool());
    const Answer claimed = Claim("daily_kills", token);
    ASSERT_EQ(claimed.status, 200) << claimed.body;
    EXPECT_EQ(claimed.Text("periodKey"), "2026-12-29");
    // Copied out of the map, which List returns by value and which is gone at the end of the
    // statement.
    auto daily = List(token)["daily_kills"];
    EXPECT_TRUE(daily.at("claimed").as_bool());
    EXPECT_FALSE(daily.at("claimable").as_bool());
    const Answer again = Claim("daily_kills", token);
    EXPECT_EQ(again.status, 409);
    // A claim made too early and a repeated claim both answer 409, so the text is what proves that
    // this one was refused as a repeat.
    EXPECT_EQ(again.Text("message"), "Recompensa já resgatada neste período.");

    // At UTC midnight a new day starts from where the counter stands.
    clock_.SetUtcNow(UtcAt(2026, 12, 30));
    // The first look of the new day moves the baseline to 16. The upload of 21 then gives exactly
    // 5, enough to claim again.
    daily = List(token)["daily_kills"];
    EXPECT_EQ(daily.at("periodKey"), "2026-12-30");
    EXPECT_EQ(daily.at("progress"), 0);
    EXPECT_FALSE(daily.at("claimed").as_bool());
    Upload(token, SaveWith(21, 0, 0));
    EXPECT_EQ(Claim("daily_kills", token).status, 200);
    // One mail for each claimed day; the two refused claims added none.
    EXPECT_EQ(Inbox(id).size(), 2u);

    // A save replaced by an older copy reads below the baseline: no progress, never a negative one.
    clock_.SetUtcNow(UtcAt(2026, 12, 31));
    // Sets the third day's baseline at 21. The older save then reads 3, and 3 - 21 would be -18,
    // which is reported as 0.
    EXPECT_EQ(List(token)["daily_kills"].at("progress"), 0);
    Upload(token, SaveWith(3, 0, 0));
    EXPECT_EQ(List(token)["daily_kills"].at("progress"), 0);
}

TEST_F(ServerMissionsTest, AClaimMailsTheRewardOnceEvenWhenClaimsRace) {
    const auto [token, id] = SignUp("Ayla");
    // A permanent mission counts the whole counter, so 5 runs against a target of 2 can be claimed
    // at once, with no listing first.
    Upload(token, SaveWith(0, 5, 0));
    constexpr int kClaims = 6;
    const std::vector<int> statuses =
        RaceRequests(kClaims, [&](int) { return Claim("story_runs", token).status; });
    // The two counts add up to all six claims, which leaves no room for any other status, such as
    // a server error from a collision.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 1);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 409), kClaims - 1);

    const std::vector<MailMessage> mail = Inbox(id);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_FALSE(mail[0].id.empty());
    EXPECT_EQ(mail[0].sender, "Conselho de Orvandel");
    EXPECT_NE(mail[0].subject.find("Veterano"), std::string::npos);
    EXPECT_FALSE(mail[0].body.empty());
    EXPECT_EQ(mail[0].createdAt, "2026-12-29T10:00:00.0000000Z");
    EXPECT_FALSE(mail[0].claimed);
    ASSERT_EQ(mail[0].attachments.size(), 1u);
    EXPECT_EQ(Engine::ToJson(mail[0].attachments[0]), R"({"type":"currency","id":"keldrins","quantity":50})");
    // This is also the day's first listing, made while the kill counter is at 0. The 5 kills
    // uploaded next therefore count in full and meet the target of daily_kills.
    EXPECT_TRUE(List(token)["story_runs"].at("claimed").as_bool());

    // Attachments keep their order, and the newest message comes first.
    clock_.Advance(60);
    Upload(token, SaveWith(5, 5, 0));
    ASSERT_EQ(Claim("daily_kills", token).status, 200);
    const std::vector<MailMessage> both = Inbox(id);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].createdAt, "2026-12-29T10:01:00.0000000Z");
    ASSERT_EQ(both[0].attachments.size(), 2u);
    EXPECT_EQ(both[0].attachments[0].id, "gold");
    EXPECT_EQ(both[0].attachments[1].id, "pocao_de_cura");
    EXPECT_EQ(both[0].attachments[1].quantity, 2);
}

TEST_F(ServerMissionsTest, EachAccountSeesItsOwnProgressAndClaims) {
    const auto [ayla, aylaId] = SignUp("Ayla");
    const auto [bruno, brunoId] = SignUp("Bruno");
    Upload(ayla, SaveWith(0, 4, 0));
    Upload(bruno, SaveWith(0, 1, 0));
    // Progress is not capped at the target: 4 is reported for a target of 2.
    EXPECT_EQ(List(ayla)["story_runs"].at("progress"), 4);
    EXPECT_EQ(List(bruno)["story_runs"].at("progress"), 1);
    EXPECT_EQ(Claim("story_runs", bruno).status, 409);
    EXPECT_EQ(Claim("story_runs", ayla).status, 200);
    // Ayla's claim must not mark the mission as claimed for Bruno, nor put mail in his inbox.
    EXPECT_FALSE(List(bruno)["story_runs"].at("claimed").as_bool());
    EXPECT_TRUE(Inbox(brunoId).empty());
    EXPECT_EQ(Inbox(aylaId).size(), 1u);
}

TEST_F(ServerMissionsTest, ClaimsOfUnknownOrHostileIdsAndWithoutASessionAreRefused) {
    const auto [token, id] = SignUp("Ayla");
    // Makes story_runs claimable, so that each refusal below comes from the path or the token and
    // not from missing progress, which would answer 409.
    Upload(token, SaveWith(0, 5, 0));
    struct Case {
        std::string path;
        std::string authorization;
        int status;
    };
    const std::string bearer = "Bearer " + token;
    // No token or an unknown one gives 401. An id that matches no mission gives 404; matching is
    // case-sensitive, and an encoded quote, zero byte or slash stays part of the id. Empty and dot
    // segments give 400, also when the dots are encoded.
    const Case cases[] = {
        {"/api/v21/missions/story_runs/claim", "", 401},
        {"/api/v21/missions/story_runs/claim", "Bearer nada", 401},
        {"/api/v21/missions/nenhuma/claim", bearer, 404},
        {"/api/v21/missions/STORY_RUNS/claim", bearer, 404},
        {"/api/v21/missions/story_runs%27%20OR%201=1--/claim", bearer, 404},
        {"/api/v21/missions/story_runs%00/claim", bearer, 404},
        {"/api/v21/missions/..%2F..%2Fsave/claim", bearer, 404},
        {"/api/v21/missions/" + std::string(3000, 'a') + "/claim", bearer, 404},
        {"/api/v21/missions//claim", bearer, 400},
        {"/api/v21/missions/./claim", bearer, 400},
        {"/api/v21/missions/%2E%2E/claim", bearer, 400},
    };
    for (const Case& c : cases) {
        const Answer answer = Client().Send("POST", c.path, "{}", c.authorization);
        // The path is cut to 60 characters because one case is thousands long.
        EXPECT_EQ(answer.status, c.status) << c.path.substr(0, 60) << ": " << answer.body;
        EXPECT_FALSE(answer.Text("message").empty()) << answer.body;
    }
    EXPECT_EQ(Client().Get("/api/v21/missions").status, 401);
    EXPECT_TRUE(Inbox(id).empty());
    EXPECT_EQ(Claim("story_runs", token).status, 200) << "the refusals claimed nothing";
}

TEST_F(ServerMissionsTest, ABrokenFileServesNoMissions) {
    // Both expectations are in place before Start, since it is the start with this file that logs
    // the errors.
    const Testing::ExpectLog broken(Engine::LogLevel::Error, "no server missions are served");
    const Testing::ExpectLog target(Engine::LogLevel::Error, "$.missions[1].target: must be at least 1");
    // Mission a is valid and only b, at index 1, has a target of 0. One bad entry is enough to
    // drop the whole file, so claiming a finds nothing.
    Start(R"({"missions": [
      {"id": "a", "title": "A", "category": "daily", "metric": "runs_finished", "target": 1,
       "rewards": [{"type": "currency", "id": "gold", "quantity": 1}]},
      {"id": "b", "title": "B", "category": "daily", "metric": "runs_finished", "target": 0,
       "rewards": [{"type": "currency", "id": "gold", "quantity": 1}]}]})");
    const auto [token, id] = SignUp("Ayla");
    EXPECT_EQ(Client().Get("/api/v21/missions", token).body, R"({"missions":[]})");
    EXPECT_EQ(Claim("a", token).status, 404);
}

TEST(ServerMissionFileTest, ChecksEveryRule) {
    const std::string good =
        R"({"id": "ok", "title": "T", "category": "story", "metric": "runs_finished", "target": 1,
            "rewards": [{"type": "currency", "id": "gold", "quantity": 1}]})";
    struct Case {
        std::string missions;
        std::string problem;  // empty when the file is good
    };
    // The case with a blank title has an empty metric as well; the title is the problem that must
    // be named first. Categories are matched exactly, so Daily with a capital is refused.
    const Case cases[] = {
        {good, ""},
        {good + "," + good, "$.missions[1].id: is used by an earlier mission"},
        {R"({"id": "Maiuscula", "title": "T", "category": "story", "metric": "m", "target": 1,
             "rewards": [{"type": "a", "id": "b", "quantity": 1}]})",
         "$.missions[0].id: must be letters"},
        {R"({"id": "..", "title": "T", "category": "story", "metric": "m", "target": 1,
             "rewards": [{"type": "a", "id": "b", "quantity": 1}]})",
         "$.missions[0].id: must be letters"},
        {R"({"id": "x", "title": "T", "category": "Daily", "metric": "m", "target": 1,
             "rewards": [{"type": "a", "id": "b", "quantity": 1}]})",
         "$.missions[0].category: must be"},
        {R"({"id": "x", "title": "T", "category": "daily", "metric": "m", "target": 1,
             "rewards": [{"type": "a", "id": "b", "quantity": 0}]})",
         "$.missions[0].rewards[0].quantity: must be at least 1"},
        {R"({"id": "x", "title": "T", "category": "daily", "metric": "m", "target": 1, "rewards": []})",
         "$.missions[0].rewards: must hold at least one reward"},
        {R"({"id": "x", "title": " ", "category": "daily", "metric": "", "target": 1,
             "rewards": [{"type": "a", "id": "b", "quantity": 1}]})",
         "$.missions[0].title: must not be blank"},
        // A no-break space shows as nothing in the game, as any blank does.
        {R"({"id": "x", "title": "\u00a0", "category": "daily", "metric": "m", "target": 1,
             "rewards": [{"type": "a", "id": "b", "quantity": 1}]})",
         "$.missions[0].title: must not be blank"},
    };
    for (const Case& c : cases) {
        ServerMissionFile file;
        // Bad values must still be readable as JSON; it is CheckMissions, not the reader, that
        // applies the rules.
        ASSERT_TRUE(Engine::ReadJson(R"({"missions": [)" + c.missions + "]}", file)) << c.missions;
        const std::vector<std::string> problems = CheckMissions(file);
        if (c.problem.empty()) {
            // The message is evaluated only when the check fails, so front is never called on an
            // empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_FALSE(problems.empty()) << c.missions;
            // rfind from position 0 tests for a prefix: the path and the start of the wording must
            // match, the rest of the message is free.
            EXPECT_EQ(problems.front().rfind(c.problem, 0), 0u) << problems.front();
        }
    }
}

TEST(ServerMissionFileTest, TheGamesMissionsLoadAndCountWhatItsSaveWrites) {
    const MissionCatalog catalog = MissionCatalog::Load(ORVANDEL_CONTENT);
    // Without this an empty catalog would skip the loop and pass.
    ASSERT_FALSE(catalog.All().empty());
    // Uses a default save written by the game's own code, so a metric that the mission file names
    // and the save does not write fails here with its mission id.
    const SaveCounters counters = SaveCounters::Read(Engine::ToJson(Save::PlayerSaveData{}));
    for (const ServerMission& mission : catalog.All()) {
        EXPECT_TRUE(counters.Value(mission.metric)) << mission.id << " counts " << mission.metric;
    }
}

TEST(MissionPeriodTest, DaysAndIsoWeeks) {
    struct Case {
        DateTime at;
        std::string daily;
        std::string weekly;
    };
    // An ISO week belongs to the year of its Thursday. Friday 1 January 2021 follows Thursday 31
    // December 2020 and so falls in 2020-W53, while Monday 30 December 2024 leads to Thursday 2
    // January 2025 and opens 2025-W01.
    const Case cases[] = {
        {UtcAt(2026, 12, 29, 23), "2026-12-29", "2026-W53"},
        {UtcAt(2027, 1, 3, 23), "2027-01-03", "2026-W53"},  // a Sunday still in the old year's last week
        {UtcAt(2027, 1, 4), "2027-01-04", "2027-W01"},
        {UtcAt(2024, 12, 30), "2024-12-30", "2025-W01"},  // a Monday that opens the next year's first week
        {UtcAt(2021, 1, 1), "2021-01-01", "2020-W53"},
        {UtcAt(2026, 3, 9), "2026-03-09", "2026-W11"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeriodKey(MissionPeriod::Daily, c.at), c.daily);
        EXPECT_EQ(PeriodKey(MissionPeriod::Weekly, c.at), c.weekly) << c.daily;
        EXPECT_EQ(PeriodKey(MissionPeriod::Permanent, c.at), "permanent");
    }
}

}  // namespace
}  // namespace Velmo::Server
