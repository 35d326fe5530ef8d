// The presence beside the session client: the speed ceiling it fetches and keeps pushing, the heartbeat,
// the maintenance state and the box it describes, and what a sign-out or another account does to them.

#include <gtest/gtest.h>

#include "cloud_client_fixture.h"
#include "engine/core/guid.h"
#include "engine/core/iso8601.h"
#include "engine/core/json.h"
#include "engine/core/manual_clock.h"
#include "engine/scene/game_object.h"
#include "game/cloud/velmo_live_presence.h"
#include "game/player/player_data.h"

namespace Velmo::Cloud::Testing {
namespace {

constexpr const char* kSpeed = "GET /api/v21/speed";
constexpr const char* kSnapshot = "GET /api/live/snapshot";
constexpr const char* kHeartbeat = "POST /api/live/session/heartbeat";

// The fixed "now" of these tests; the maintenance times below are chosen around it.
Engine::DateTime Noon() { return Engine::ParseIso8601("2026-03-10T12:00:00Z")->utc; }

// Switches the presence back on, which the base fixture disables for the other tests, and adds the
// PlayerData that receives the ceiling. Both pointers belong to the scene made in the base
// constructor, so calling StartClient in a test would leave them dangling.
class LivePresenceTest : public CloudClientTest {
protected:
    LivePresenceTest() : clock(Noon()), scoped(clock) {
        presence = client->Object().GetComponent<VelmoLivePresence>();
        if (presence != nullptr) presence->SetEnabled(true);
        player = scene->CreateObject("player-data").AddComponent<Player::PlayerData>();
    }

    // Signs in with the replies for the first round of the presence queued.
    void SignInWith(const std::string& speed, const std::string& snapshot = R"({"entries":[]})") {
        // The replies are queued before the sign-in because the first round goes out right after
        // it; a route with nothing queued would be answered with 404.
        server.Queue(kSpeed, Reply(200, speed));
        server.Queue(kSnapshot, Reply(200, snapshot));
        server.Queue(kHeartbeat, Reply(200, "{}"));
        ASSERT_TRUE(SignIn().ok);
        Run(0.3);
    }

    static std::string Maintenance(const std::string& fields) {
        return R"({"version":"1","entries":[],"maintenance":{)" + fields + "}}";
    }

    Engine::ManualClock clock;
    // Declared after `clock`, so it is constructed from a finished clock and destroyed before it.
    Engine::ScopedClock scoped;
    VelmoLivePresence* presence = nullptr;
    Player::PlayerData* player = nullptr;
};

// The cases run on one client, so each also tests the change from the one before. After 32, the 48
// is remembered as known, yet the player's ceiling falls to 8, as PlayerData does not accept that
// value. The empty body after it brings the known speed from 48 back to 8. A number in quotes, an
// array and a number too large for 32 bits end at 8 as well.
TEST_F(LivePresenceTest, TheServersCeilingIsKeptOnlyWhenPlayerDataKnowsIt) {
    const struct {
        const char* body;
        std::int32_t known;
        std::int32_t ceiling;
    } cases[] = {
        {R"({"maxMultiplier":4})", 8, 8},
        {R"({"maxMultiplier":32})", 32, 32},
        {R"({"maxMultiplier":48})", 48, 8},
        {"", 8, 8},
        {"null", 8, 8},
        {R"({"maxMultiplier":"32"})", 8, 8},
        {R"([1,2])", 8, 8},
        {R"({"maxMultiplier":99999999999})", 8, 8},
        {R"({"maxMultiplier":1024})", 1024, 1024},
    };
    ASSERT_NE(presence, nullptr);
    ASSERT_TRUE(SignIn().ok);
    for (const auto& c : cases) {
        server.Queue(kSpeed, Reply(200, c.body));
        presence->RefreshSpeedNow();
        Run(0.2);
        EXPECT_EQ(presence->KnownSpeed(), c.known) << c.body;
        EXPECT_EQ(player->ServerUnlockedSpeedCeiling(), c.ceiling) << c.body;
    }
}

TEST_F(LivePresenceTest, TheCeilingIsPushedEveryTwoSecondsAndFetchedEverySeventy) {
    SignInWith(R"({"maxMultiplier":64})");
    EXPECT_EQ(player->ServerUnlockedSpeedCeiling(), 64);
    // Something else lowers it; the next push two seconds later puts the server's value back.
    player->SetServerSpeedCeiling(8);
    // One second is too short for the next push, so the lowered value is still there; 2.2 s in all
    // covers a full period of two seconds.
    Run(1.0);
    EXPECT_EQ(player->ServerUnlockedSpeedCeiling(), 8);
    Run(1.2);
    EXPECT_EQ(player->ServerUnlockedSpeedCeiling(), 64);

    // A failed fetch keeps the last value.
    server.Queue(kSpeed, Reply(500));
    // Long enough for the second fetch and too short for a third. Its 500 leaves 64 in place,
    // unlike an unreadable body with status 200, which resets the speed to 8.
    Run(70.0);
    EXPECT_EQ(Count(kSpeed), 2);
    EXPECT_EQ(presence->KnownSpeed(), 64);

    // An explicit refresh goes out at once, without waiting for the period to end.
    presence->RefreshSpeedNow();
    Run(0.2);
    EXPECT_EQ(Count(kSpeed), 3);
}

TEST_F(LivePresenceTest, EachSignInStartsANewPresenceSessionWithAllThreeRequestsAtOnce) {
    SignInWith(R"({"maxMultiplier":32})");
    EXPECT_EQ(Count(kSpeed), 1);
    EXPECT_EQ(Count(kSnapshot), 1);
    ASSERT_EQ(Count(kHeartbeat), 1);
    const std::string first = presence->SessionId().value_or("");
    EXPECT_TRUE(Engine::IsGuidText(first));
    // Starts as a failure, so the assertion below also catches the case where no heartbeat was
    // sent.
    Engine::Result<VelmoLivePresence::Pulse> pulse = Engine::Fail("no heartbeat");
    for (const Sent& request : sent) {
        if (request.route == kHeartbeat) pulse = Engine::FromJson<VelmoLivePresence::Pulse>(request.body);
    }
    ASSERT_TRUE(pulse);
    EXPECT_EQ(pulse->sessionId, first);
    EXPECT_FALSE(pulse->version.empty());
    EXPECT_FALSE(pulse->end);

    Run(60.0);
    EXPECT_EQ(Count(kHeartbeat), 2);

    client->Logout();
    Run(0.2);
    EXPECT_FALSE(presence->SessionId());
    EXPECT_EQ(presence->KnownSpeed(), 8);
    // Counted a little after the sign-out, so that anything still under way then does not disturb
    // the comparison.
    const int before = static_cast<int>(sent.size());
    Run(3.0);
    EXPECT_EQ(static_cast<int>(sent.size()), before) << "nothing goes out while signed out";

    server.playerId = "p-8";
    server.save = SaveWithGold("p-8", 3);
    SignInWith(R"({"maxMultiplier":16})");
    // Falling back to `first` makes a missing session id fail the check too.
    EXPECT_NE(presence->SessionId().value_or(first), first);
    EXPECT_EQ(Count(kSpeed), 2);
    EXPECT_EQ(Count(kSnapshot), 2);
    // Two heartbeats of the first session and one of the second: the sign-out sent none of its
    // own.
    EXPECT_EQ(Count(kHeartbeat), 3);
    EXPECT_EQ(player->ServerUnlockedSpeedCeiling(), 16);
}

TEST_F(LivePresenceTest, TheMaintenanceBoxShowsWhileActiveOrWithinFifteenMinutes) {
    // With the clock at 12:00 UTC, starts at 12:10 and 12:14 fall within the fifteen minutes,
    // 12:20 is too far off and 11:50 has passed. 09:10 at -03:00 is 12:10 UTC. An active notice
    // needs no start time, and a missing message gets the default text.
    const struct {
        std::string fields;
        const char* title;  // nullptr: no box
        const char* body;
    } cases[] = {
        {R"("active":true,"message":"Voltamos logo.")", "VELMO · SERVIDOR EM MANUTENÇÃO", "Voltamos logo."},
        {R"("startsAt":"2026-03-10T12:10:00Z","message":"Atualização.")",
         "VELMO · MANUTENÇÃO NOS PRÓXIMOS 15 MINUTOS", "Atualização."},
        // Without a zone the time is UTC, as the lobby's banner reads it.
        {R"("startsAt":"2026-03-10T12:14:00")", "VELMO · MANUTENÇÃO NOS PRÓXIMOS 15 MINUTOS",
         "Manutenção programada"},
        {R"("startsAt":"2026-03-10T09:10:00-03:00")", "VELMO · MANUTENÇÃO NOS PRÓXIMOS 15 MINUTOS",
         "Manutenção programada"},
        {R"("startsAt":"2026-03-10T12:20:00Z","message":"x")", nullptr, ""},
        {R"("startsAt":"2026-03-10T11:50:00Z","message":"x")", nullptr, ""},
        {R"("startsAt":"amanhã","message":"x")", nullptr, ""},
    };
    // A local zone three hours behind UTC gives the time without a zone its meaning as a test:
    // read as local, 12:14 would be 15:14 UTC and no box would show.
    clock.SetLocalOffsetSeconds(-3 * 3600);
    ASSERT_TRUE(SignIn().ok);
    for (const auto& c : cases) {
        server.Queue(kSnapshot, Reply(200, Maintenance(c.fields)));
        // Long enough for the presence to ask for the snapshot again and so take the queued reply.
        Run(70.0);
        const auto notice = presence->NoticeFor(1600, 900);
        ASSERT_EQ(notice.has_value(), c.title != nullptr) << c.fields;
        if (!notice) continue;
        EXPECT_EQ(notice->title, c.title);
        EXPECT_EQ(notice->body, c.body);
    }
}

// Separates a reply that says there is no maintenance from one that cannot be understood. A
// missing or null notice clears the state, while broken JSON, a member of the wrong type or an
// error status keeps the last one. The message is kept as sent, markup included.
TEST_F(LivePresenceTest, OnlyAReadableNoticeChangesTheMaintenanceState) {
    SignInWith(R"({"maxMultiplier":8})", Maintenance(R"("active":true,"message":"<b>Já</b>")"));
    ASSERT_TRUE(presence->MaintenanceActive());
    EXPECT_EQ(presence->Message(), "<b>Já</b>");
    for (const char* unreadable : {"", "{", R"({"maintenance":5})", R"({"maintenance":{"active":"yes"}})"}) {
        server.Queue(kSnapshot, Reply(200, unreadable));
        Run(70.0);
        EXPECT_TRUE(presence->MaintenanceActive()) << unreadable;
    }
    server.Queue(kSnapshot, Reply(503));
    Run(70.0);
    EXPECT_TRUE(presence->MaintenanceActive());
    for (const char* cleared : {R"({"entries":[]})", "null", R"({"maintenance":null})"}) {
        // Set active again for each case; otherwise the second and third would find the state
        // already cleared and prove nothing.
        server.Queue(kSnapshot, Reply(200, Maintenance(R"("active":true)")));
        Run(70.0);
        ASSERT_TRUE(presence->MaintenanceActive());
        server.Queue(kSnapshot, Reply(200, cleared));
        Run(70.0);
        EXPECT_FALSE(presence->MaintenanceActive()) << cleared;
        EXPECT_FALSE(presence->NoticeFor(1600, 900));
    }
}

TEST_F(LivePresenceTest, TheBoxIsSizedFromTheScreen) {
    SignInWith(R"({"maxMultiplier":8})", Maintenance(R"("active":true)"));
    // The box is centred and 690 wide where there is room: (1600 - 690) / 2 = 455. At width 500 it
    // shrinks to 484, leaving 8 on each side. The heights fit 7.5% of the screen held between 38
    // and 70: 900 gives 67.5, 300 would give 22.5 and 1200 would give 90.
    const struct {
        float width, height;
        Engine::Rect rect;
    } cases[] = {
        {1600, 300, {455, 8, 690, 38}},
        {1600, 1200, {455, 8, 690, 70}},
        {1600, 900, {455, 8, 690, 67.5f}},
        {500, 900, {8, 8, 484, 67.5f}},
    };
    for (const auto& c : cases) {
        const auto notice = presence->NoticeFor(c.width, c.height);
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->rect, c.rect) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
