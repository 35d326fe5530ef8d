// The server's missions on the story page and the board: which section shows which, what a card says in
// each state, the claim and its route, the minute's refresh, and the replies that come too late to count.
// The session client is the real one, over a fake transport.

#include "game/screens/lobby/server_missions.h"

#include <gtest/gtest.h>

#include "engine/net/fake_http_client.h"
#include "fake_save_server.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/cloud/velmo_live_presence.h"
#include "game/screens/lobby/lobby_kit.h"
#include "signed_in_lobby_fixture.h"
#include "support/log_expectations.h"
#include "support/temp_folder.h"

namespace Velmo::UI::Testing {
namespace {

using Cloud::Testing::Reply;
using RPG::MissionCategory;

// Follows a mission from the server's JSON reply to its card on the story page or board, and a
// claim back to the server. The plain tests cover grouping, progress text and claim route. The
// fixture signs in a cloud client over the fake transport, records the mission requests and passes
// every request to the fake server. Tests queue or hold a reply before the action that sends its
// request, then pump frames to deliver it. This route text serves both as the key for queued
// replies and as the entry looked for in the recorded routes.
constexpr const char* kList = "GET /api/v21/missions";

// The entries arrive as ready JSON joined by commas; an empty string makes a valid, empty list.
std::string Missions(const std::string& entries) { return R"({"missions":[)" + entries + "]}"; }

// The extra text is added straight after the last field, so it must bring its own leading comma,
// as in ,"claimable":true. The title is built from the id, which lets tests recognise a card by
// its first text.
std::string Entry(const std::string& id, const std::string& category, const std::string& extra = "") {
    return R"({"id":")" + id + R"(","title":"Título )" + id + R"(","category":")" + category +
           R"(","metric":"enemies_defeated","target":10,"progress":4,"supported":true)" + extra + "}";
}

TEST(ServerMissionGroups, EachSectionTakesItsOwnCategoriesExactly) {
    // Season, event and special share the monthly pass section. The match is exact and
    // case-sensitive, so Daily, monthly and an empty category belong to no section in this table.
    const struct {
        const char* category;
        MissionCategory group;
        bool matches;
    } cases[] = {
        {"story", MissionCategory::Story, true},          {"daily", MissionCategory::Daily, true},
        {"weekly", MissionCategory::Weekly, true},        {"season", MissionCategory::MonthlyPass, true},
        {"event", MissionCategory::MonthlyPass, true},    {"special", MissionCategory::MonthlyPass, true},
        {"Daily", MissionCategory::Daily, false},         {"daily", MissionCategory::Weekly, false},
        {"season", MissionCategory::Story, false},        {"", MissionCategory::MonthlyPass, false},
        {"monthly", MissionCategory::MonthlyPass, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesLiveGroup(c.category, c.group), c.matches) << c.category << " " << int(c.group);
}

TEST(ServerMissionCard, ProgressCountsOrHoursOfPlayTime) {
    RemoteMission mission;
    mission.metric = "enemies_defeated";
    // Progress is raised to 0 and the target to 1, so the card shows neither a negative count nor
    // a target of zero.
    mission.progress = -5;
    mission.target = 0;
    EXPECT_EQ(RemoteMissionProgressText(mission), "0 / 1");
    // Both metrics carry seconds, even the one named for hours: 5400 / 3600 is 1.5 and 7200 / 3600
    // is 2.0.
    for (const char* metric : {"play_time_seconds", "play_time_hours"}) {
        mission.metric = metric;
        mission.progress = 5400;
        mission.target = 7200;
        EXPECT_EQ(RemoteMissionProgressText(mission), "TEMPO CONECTADO  •  1.5 / 2.0 HORAS") << metric;
    }
}

TEST(ServerMissionClaim, AnIdThatWouldLeaveTheClaimRouteHasNoClaim) {
    // Dot segments are resolved away in a URL, so . and .. would point the claim at another route,
    // and a blank id names no mission. Three dots are an ordinary name and stay allowed.
    for (const char* id : {"", "   ", ".", ".."})
        EXPECT_FALSE(RemoteMissionClaimPath(id)) << '"' << id << '"';
    EXPECT_EQ(RemoteMissionClaimPath("semanal_1"), "/api/v21/missions/semanal_1/claim");
    EXPECT_EQ(RemoteMissionClaimPath("..."), "/api/v21/missions/.../claim");
    // The id is encoded as one path segment: its slash becomes %2F and its question mark %3F, so
    // neither can split the path or begin a query.
    EXPECT_EQ(RemoteMissionClaimPath("a b/c?"), "/api/v21/missions/a%20b%2Fc%3F/claim");
}

// Adds a recording responder and page helpers to the signed-in lobby. SetUp leaves the client
// signed in, with no lobby yet, so a test can still queue its replies or log out before the first
// page asks for missions.
class ServerMissionsTest : public SignedInLobbyFixture {
protected:
    void SetUp() override {
        SignedInLobbyFixture::SetUp();
        // The fake server's account takes the id of the lobby's own session, so both sessions
        // stand for the same player.
        server.playerId = session.playerId;
        server.save = Cloud::Testing::SaveWithGold(server.playerId, 10);
        server.version = 1;
        // Must be in place before StartSession, because signing in already sends requests. Those
        // go to the server as well but are not recorded, since only v21 paths enter the routes.
        http.SetResponder([this](const Engine::HttpRequest& request) {
            // Cuts the API's base address off when the URL begins with it, so routes are recorded
            // as paths such as GET /api/v21/missions.
            const std::string path = request.url.rfind(Cloud::Testing::kApi, 0) == 0
                                         ? request.url.substr(std::string(Cloud::Testing::kApi).size())
                                         : request.url;
            if (path.starts_with("/api/v21/"))
                routes.push_back((request.method == Engine::HttpMethod::Get ? "GET " : "POST ") + path);
            // The trailing slash leaves out the list request itself, so the first entry in bodies
            // belongs to the first claim.
            if (path.starts_with("/api/v21/missions/")) bodies.push_back(request.body);
            return server.Answer(request);
        });
        StartSession();
    }

    void Open(LobbyPage page) {
        // Player and lobby are made on the first call only. Later calls reopen a page in the same
        // lobby, which rebuilds it and fetches the list again.
        if (lobby == nullptr) {
            Player();
            CityRPGMenu::Settings settings;
            settings.missionBoardDefinition = &board;
            Lobby(std::move(settings));
        }
        lobby->OpenPage(page);
        // Gives the request and its reply time to pass before the test looks at the page.
        Pump(2);
    }

    // The holders on the page, in order, and the texts of one.
    std::vector<Engine::Element*> Holders() {
        std::vector<Engine::Element*> holders;
        // Gathered afresh on every call, because reopening a page replaces its holders.
        Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
            if (e.Name() == kRemoteMissionsHolder) holders.push_back(&e);
        });
        return holders;
    }
    // Texts come in the order the element tree is walked, so index 0 of a card is its title.
    // Button captions are included.
    static std::vector<std::string> TextsIn(Engine::Element& element) {
        std::vector<std::string> texts;
        element.ForEach([&](Engine::Element& e) {
            if (auto* text = dynamic_cast<Engine::TextElement*>(&e)) texts.push_back(text->Text());
        });
        return texts;
    }
    int Count(const std::string& route) const {
        return static_cast<int>(std::count(routes.begin(), routes.end(), route));
    }
    // The newest request still waiting for its reply.
    Engine::RequestId Waiting() const { return http.Sent().back().id; }

    // The settings keep a pointer to the board, so it lives in the fixture and not in the function
    // that fills them.
    RPG::MissionBoardDefinition board;
    std::vector<std::string> routes;
    std::vector<std::string> bodies;
};

TEST_F(ServerMissionsTest, EachPlaceShowsTheMissionsOfItsGroupInReplyOrder) {
    const std::string list =
        Missions(Entry("h2", "story") + "," + Entry("d1", "daily") + "," + Entry("x", "Daily") + "," +
                 Entry("s1", "season") + "," + Entry("h1", "story") + "," + Entry("e1", "event") + "," +
                 Entry("w1", "weekly") + "," + Entry("p1", "special") + "," + Entry("n", "monthly"));
    // One reply for the story page and three for the board, whose sections each fetch the list for
    // themselves.
    for (int i = 0; i < 4; ++i) server.Queue(kList, Reply(200, list));
    Open(LobbyPage::StoryMissions);
    ASSERT_EQ(Holders().size(), 1u);
    // The reply names h2 before h1, and the page keeps that order without sorting.
    EXPECT_EQ(TextsIn(*Holders()[0])[0], "Título h2");
    EXPECT_EQ(Holders()[0]->ChildCount(), 2u);

    Open(LobbyPage::MissionBoard);
    const std::vector<Engine::Element*> holders = Holders();
    ASSERT_EQ(holders.size(), 3u);
    // The board's holders run daily, weekly, monthly pass. The entries x and n, with categories
    // Daily and monthly, appear in none of them.
    const std::vector<std::vector<std::string>> titles = {
        {"Título d1"}, {"Título w1"}, {"Título s1", "Título e1", "Título p1"}};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(holders[i]->ChildCount(), titles[i].size()) << i;
        for (std::size_t card = 0; card < titles[i].size(); ++card)
            EXPECT_EQ(TextsIn(holders[i]->ChildAt(card))[0], titles[i][card]);
    }
    EXPECT_EQ(Count(kList), 4);
}

TEST_F(ServerMissionsTest, ACardShowsWhatTheServerSaysOfIt) {
    // The first entry has no title and more progress than its target, the second is not supported
    // and has a blank description, the third can be claimed, and the last is null.
    server.Queue(
        kList,
        Reply(
            200,
            Missions(
                R"({"id":"sem_titulo","description":"Uma descrição.","category":"story","metric":"runs_finished",)"
                R"("target":5,"progress":9,"supported":true,"claimed":true},)"
                R"({"id":"oculta","title":"Não contada","description":" ","category":"story","target":3,)"
                R"("supported":false,"claimable":true},)"
                R"({"id":"pronta","title":"Pronta","category":"story","metric":"play_time_seconds","target":7200,)"
                R"("progress":5400,"supported":true,"claimable":true},)"
                R"(null)")));
    Open(LobbyPage::StoryMissions);
    Engine::Element& holder = *Holders().at(0);
    // The null entry is skipped without spoiling the rest of the list.
    ASSERT_EQ(holder.ChildCount(), 3u);
    // The id stands in for the missing title, and progress is not cut to the target: 9 of 5 is
    // shown as it came.
    EXPECT_EQ(TextsIn(holder.ChildAt(0)), (std::vector<std::string>{"sem_titulo", "Uma descrição.", "9 / 5",
                                                                    "RECOMPENSA ENVIADA AO CORREIO"}));
    // Not counted by the server: its words only, even though it says it can be claimed.
    EXPECT_EQ(TextsIn(holder.ChildAt(1)), (std::vector<std::string>{"Não contada"}));
    EXPECT_EQ(
        TextsIn(holder.ChildAt(2)),
        (std::vector<std::string>{"Pronta", "TEMPO CONECTADO  •  1.5 / 2.0 HORAS", "RESGATAR RECOMPENSA"}));
}

TEST_F(ServerMissionsTest, AClaimPostsToTheMissionsRouteAndTheListShowsTheOutcome) {
    server.Queue(kList, Reply(200, Missions(Entry("a b/c", "story", R"(,"claimable":true)"))));
    Open(LobbyPage::StoryMissions);
    server.Queue("POST /api/v21/missions/a%20b%2Fc/claim", Reply(200, R"({"mailId":"m1"})"));
    // Queued before the click, since a successful claim fetches the list again by itself. The
    // claimed card comes from this second reply.
    server.Queue(kList, Reply(200, Missions(Entry("a b/c", "story", R"(,"claimed":true)"))));
    Click(*PageButton("RESGATAR RECOMPENSA"));
    Pump(2);
    // Index 0 is the list request made when the page opened.
    EXPECT_EQ(routes.at(1), "POST /api/v21/missions/a%20b%2Fc/claim");
    EXPECT_EQ(bodies.at(0), "{}");
    EXPECT_EQ(Count(kList), 2);
    EXPECT_TRUE(PageShows("RECOMPENSA ENVIADA AO CORREIO"));
    EXPECT_FALSE(Shown("feedback-toast"));
}

TEST_F(ServerMissionsTest, AFailedClaimIsOnlyLoggedAndTheCardStays) {
    server.Queue(kList, Reply(200, Missions(Entry("d1", "story", R"(,"claimable":true)"))));
    Open(LobbyPage::StoryMissions);
    server.Queue("POST /api/v21/missions/d1/claim",
                 Reply(409, R"({"message":"Missão ainda não concluída."})"));
    {
        // Lives only in this block, so the expected warning is tied to the click and its reply.
        Velmo::Testing::ExpectLog warning(
            Engine::LogLevel::Warning,
            "[Velmo] Não foi possível resgatar a missão d1: 409: Missão ainda não concluída.");
        Click(*PageButton("RESGATAR RECOMPENSA"));
        Pump(2);
    }
    // A refused claim does not fetch the list again. The card keeps its enabled button, so the
    // player can try once more.
    EXPECT_EQ(Count(kList), 1);
    EXPECT_TRUE(PageButton("RESGATAR RECOMPENSA")->IsEnabled());
    EXPECT_FALSE(Shown("feedback-toast"));
}

TEST_F(ServerMissionsTest, AnIdThatWouldChangeTheRouteOffersNoClaimAndSendsNothing) {
    server.Queue(kList, Reply(200, Missions(Entry("", "story", R"(,"claimable":true)") + "," +
                                            Entry(".", "story", R"(,"claimable":true)") + "," +
                                            Entry("..", "story", R"(,"claimable":true)"))));
    Open(LobbyPage::StoryMissions);
    // The cards are still shown; only the claim button is withheld.
    EXPECT_EQ(Holders().at(0)->ChildCount(), 3u);
    EXPECT_EQ(PageButton("RESGATAR RECOMPENSA"), nullptr);
    EXPECT_EQ(routes, (std::vector<std::string>{kList}));
}

TEST_F(ServerMissionsTest, TheListIsFetchedAgainEachMinuteOnlyWhileTheSectionIsOnThePage) {
    Open(LobbyPage::StoryMissions);
    EXPECT_EQ(Count(kList), 1);
    // Opening took two short frames, so these 59 seconds stay just under a minute and the next two
    // cross it.
    Pump(59, 1.0);
    EXPECT_EQ(Count(kList), 1);
    Pump(2, 1.0);
    EXPECT_EQ(Count(kList), 2);
    lobby->ClosePage();
    // Long enough for two more refreshes, had the timer gone on after the page closed.
    Pump(130, 1.0);
    EXPECT_EQ(Count(kList), 2);
}

TEST_F(ServerMissionsTest, RepliesThatLeaveTheHolderAsItWas) {
    server.Queue(kList, Reply(200, Missions(Entry("h1", "story"))));
    Open(LobbyPage::StoryMissions);
    // A refresh refills the same holder, so this reference stays good through the whole test,
    // which never reopens the page.
    Engine::Element& holder = *Holders().at(0);
    // A reply without the missions field, one that is not JSON, one whose missions is not a list,
    // and a server error: none of them may clear the cards.
    for (const Engine::HttpResponse& reply : {Reply(200, R"({"outras":[]})"), Reply(200, "não é JSON"),
                                              Reply(200, R"({"missions":7})"), Reply(500)}) {
        server.Queue(kList, reply);
        Pump(61, 1.0);
        EXPECT_EQ(TextsIn(holder).at(0), "Título h1") << reply.body;
    }
    // An empty list is a proper answer, unlike the failures above, so it does remove the cards.
    server.Queue(kList, Reply(200, Missions("")));
    Pump(61, 1.0);
    EXPECT_EQ(holder.ChildCount(), 0u);
}

TEST_F(ServerMissionsTest, AListThatArrivesAfterThePageWasRebuiltChangesNothing) {
    server.Hold(kList);
    Open(LobbyPage::StoryMissions);
    // Taken before the page opens again, because Waiting() gives the newest request and the second
    // fetch would hide this one.
    const Engine::RequestId late = Waiting();
    server.Queue(kList, Reply(200, Missions(Entry("novo", "story"))));
    Open(LobbyPage::StoryMissions);
    // Answers the first page's request after the second page has filled. Two cards with other
    // titles would be easy to spot if they got in.
    http.Reply(late, Reply(200, Missions(Entry("velho", "story") + "," + Entry("velho2", "story"))));
    Pump(2);
    ASSERT_EQ(Holders().size(), 1u);
    EXPECT_EQ(TextsIn(*Holders()[0]), (std::vector<std::string>{"Título novo", "4 / 10"}));
}

TEST_F(ServerMissionsTest, RepliesForAnAccountThatSignedOutChangeNothing) {
    server.Queue(kList, Reply(200, Missions(Entry("h1", "story", R"(,"claimable":true)"))));
    Open(LobbyPage::StoryMissions);
    // Leaves the claim unanswered. The minute's list request is held after it, so both are still
    // in flight when the account changes.
    server.Hold("POST /api/v21/missions/h1/claim");
    Click(*PageButton("RESGATAR RECOMPENSA"));
    const Engine::RequestId claim = Waiting();
    server.Hold(kList);
    Pump(61, 1.0);
    const Engine::RequestId list = Waiting();

    client->Logout();
    server.playerId = "outra-conta";
    server.save = Cloud::Testing::SaveWithGold(server.playerId, 10);
    SignInClient();
    // Each reply would leave a mark if it were accepted: the empty list would clear the holder,
    // and the successful claim would cause a third fetch.
    http.Reply(list, Reply(200, Missions("")));
    http.Reply(claim, Reply(200, "{}"));
    Pump(2);
    EXPECT_EQ(TextsIn(*Holders().at(0)).at(0), "Título h1");
    // The two requests are the one from opening the page and the one after a minute, both sent
    // before the logout.
    EXPECT_EQ(Count(kList), 2);
}

TEST_F(ServerMissionsTest, WithoutASessionTheSectionsShowAuthoredMissionsOnly) {
    client->Logout();
    Player();
    CityRPGMenu::Settings settings;
    settings.missionBoardDefinition = &board;
    Lobby(std::move(settings));
    for (LobbyPage page : {LobbyPage::StoryMissions, LobbyPage::MissionBoard}) {
        lobby->OpenPage(page);
        // Waits past the minute as well, so a refresh timer running without a session would show
        // up in the routes.
        Pump(61, 1.0);
        EXPECT_TRUE(Holders().empty());
    }
    EXPECT_TRUE(routes.empty());
}

}  // namespace
}  // namespace Velmo::UI::Testing
