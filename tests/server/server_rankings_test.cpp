/*
 * Checks the ranking, statistics and access rules of a live server through its HTTP routes.
 * Players sign up, upload saves with a level, defeated bosses and play time, and the replies are
 * compared with the order and values those saves should give. The clock is moved between sign-ups
 * because the age of an account settles ties. The last test goes through many account routes and
 * expects each to turn away a request without a valid token.
 */
#include <algorithm>
#include <set>

#include "live_server_fixture.h"

namespace Velmo::Testing {
namespace {

using boost::json::value;

// What the client's statistics scan accepts as a key.
bool IsPlainKey(std::string_view key) {
    // A hyphen is the one character allowed besides lowercase letters: bosses-defeated passes,
    // enemies_defeated does not.
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

std::string SaveOf(int level, int bosses, double playSeconds = 0) {
    return R"({"playerLevel":)" + std::to_string(level) + R"(,"bossesDefeated":)" + std::to_string(bosses) +
           R"(,"totalPlayTimeSeconds":)" + std::to_string(playSeconds) + "}";
}

class RankingsTest : public LiveServerTest {
protected:
    void SetUp() override {
        LiveServerTest::SetUp();
        Start();
    }
};

TEST_F(RankingsTest, CategoriesAreABareArrayOfPlainKeysWithLevelAmongThem) {
    const Player ayla = SignUp("Ayla");
    const Answer answer = Get("/api/rankings", ayla);
    ASSERT_EQ(answer.status, 200) << answer.body;
    const value metrics = Parse(answer);
    ASSERT_TRUE(metrics.is_array());
    std::set<std::string> keys;
    for (const value& metric : metrics.as_array()) {
        const std::string key(metric.at("key").as_string());
        EXPECT_TRUE(IsPlainKey(key)) << key;
        EXPECT_FALSE(metric.at("label").as_string().empty()) << key;
        EXPECT_FALSE(metric.at("unit").as_string().empty()) << key;
        // insert reports false in second when the key was already there, so a repeated category
        // fails here.
        EXPECT_TRUE(keys.insert(key).second) << key << " twice";
    }
    EXPECT_TRUE(keys.contains("level"));
    EXPECT_TRUE(keys.contains("bosses-defeated"));
}

TEST_F(RankingsTest, PlayersAreOrderedByValueThenByTheEarlierAccountAndPaged) {
    const Player ayla = SignUp("Ayla");
    // Gives the accounts different creation times. Ayla and Cora will tie on level 12, and only
    // the earlier sign-up puts Ayla first.
    clock_.Advance(1);
    const Player bruno = SignUp("Bruno");
    clock_.Advance(1);
    const Player cora = SignUp("Cora");
    const Player dario = SignUp("Dario");  // no save: never ranked
    Upload(ayla, SaveOf(12, 3));
    Upload(bruno, SaveOf(20, 3));
    Upload(cora, SaveOf(12, 0));

    const Answer page = Get("/api/rankings/level", ayla);
    ASSERT_EQ(page.status, 200) << page.body;
    const value first = Parse(page);
    EXPECT_EQ(first.at("metric"), "level");
    EXPECT_EQ(first.at("page"), 1);
    // The page size when the request names none.
    EXPECT_EQ(first.at("pageSize"), 20);
    // Dario has an account but no save, so three of the four players are counted.
    EXPECT_EQ(first.at("total"), 3);
    const auto& entries = first.at("entries").as_array();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].at("username"), "Bruno");
    EXPECT_EQ(entries[0].at("playerId").as_string(), bruno.id);
    EXPECT_EQ(entries[0].at("value"), 20);
    EXPECT_EQ(entries[1].at("username"), "Ayla");  // a tie with Cora, who came later
    EXPECT_EQ(entries[2].at("username"), "Cora");
    EXPECT_EQ(entries[2].at("position"), 3);

    // A value of 0 is no score: Cora has defeated no boss.
    const value bosses = Parse(Get("/api/rankings/bosses-defeated?page=2&pageSize=1", ayla));
    EXPECT_EQ(bosses.at("total"), 2);
    ASSERT_EQ(bosses.at("entries").as_array().size(), 1u);
    EXPECT_EQ(bosses.at("entries").as_array()[0].at("username"), "Bruno");
    EXPECT_EQ(bosses.at("entries").as_array()[0].at("position"), 2);
    // A page past the end is an empty list, not an error.
    EXPECT_TRUE(
        Parse(Get("/api/rankings/bosses-defeated?page=3&pageSize=1", ayla)).at("entries").as_array().empty());

    const value own = Parse(Get("/api/rankings/level/me", cora));
    EXPECT_EQ(own.at("position"), 3);
    EXPECT_EQ(own.at("value"), 12);
    EXPECT_EQ(own.at("unit"), "nível");
    // Position 0 means not ranked, both for a value of 0 and for a player without a save.
    EXPECT_EQ(Parse(Get("/api/rankings/bosses-defeated/me", cora)).at("position"), 0);
    EXPECT_EQ(Parse(Get("/api/rankings/level/me", dario)).at("position"), 0);
}

TEST_F(RankingsTest, BadPagesAndUnknownOrHostileMetricsAreRefusedWithAMessage) {
    const Player ayla = SignUp("Ayla");
    Upload(ayla, SaveOf(3, 1));
    struct Case {
        std::string path;
        int status;
    };
    // A page size of 100 is the largest accepted and 101 the first refused; pages start at 1. The
    // page number of twenty digits does not fit in 64 bits and must be refused, not wrapped.
    // Metrics match only by their exact key, so capitals and underscores give 404.
    const Case cases[] = {
        {"/api/rankings/level?pageSize=100", 200},
        {"/api/rankings/level?page=0", 400},
        {"/api/rankings/level?page=-1", 400},
        {"/api/rankings/level?page=abc", 400},
        {"/api/rankings/level?pageSize=101", 400},
        {"/api/rankings/level?pageSize=0", 400},
        {"/api/rankings/level?page=99999999999999999999", 400},
        {"/api/rankings/LEVEL", 404},
        {"/api/rankings/enemies_defeated", 404},
        {"/api/rankings/level'%20OR%20'1'='1", 404},
        {"/api/rankings/level%3B%20DROP%20TABLE%20saves", 404},
        {"/api/rankings/%2e%2e/me", 404},
        {"/api/rankings/nope/me", 404},
    };
    for (const Case& c : cases) {
        const Answer answer = Get(c.path, ayla);
        EXPECT_EQ(answer.status, c.status) << c.path << " " << answer.body;
        if (c.status != 200) {
            EXPECT_FALSE(answer.Text("message").empty()) << c.path;
        }
    }
    // Still there.
    EXPECT_EQ(Parse(Get("/api/rankings/level", ayla)).at("total"), 1);
}

TEST_F(RankingsTest, StatisticsListEveryCategoryFromTheSaveAsTheClientScansThem) {
    const Player ayla = SignUp("Ayla");
    // Without a save the statistics still answer, with a level of 0.
    const value empty = Parse(Get("/api/players/me/stats", ayla));
    EXPECT_EQ(empty.at("level"), 0);

    // 7300 seconds are a little over two hours (7300 / 3600 = 2.03), reported as 2.
    Upload(ayla, SaveOf(7, 2, 7300));
    const Answer answer = Get("/api/players/me/stats", ayla);
    ASSERT_EQ(answer.status, 200);
    const value stats = Parse(answer);
    EXPECT_EQ(stats.at("level"), 7);
    EXPECT_EQ(stats.at("bosses-defeated"), 2);
    EXPECT_EQ(stats.at("play-time"), 2);  // whole hours
    // A flat object of plain keys and whole numbers: the client's scan finds one pair per category.
    for (const auto& [key, number] : stats.as_object()) {
        EXPECT_TRUE(IsPlainKey(key)) << key;
        // The parser reads 2.0 as a double, so a number written with a fraction would fail here.
        EXPECT_TRUE(number.is_int64()) << key;
    }
    // Ties the two routes together: a category added to one and not to the other changes the
    // count.
    EXPECT_EQ(stats.as_object().size(), Parse(Get("/api/rankings", ayla)).as_array().size());
}

TEST_F(RankingsTest, EveryAccountRouteNeedsAValidToken) {
    // The x stands where an id belongs. The token has to be checked before the id is looked up, or
    // these routes could answer 404 instead of 401.
    const char* const paths[][2] = {
        {"GET", "/api/rankings"},
        {"GET", "/api/rankings/level"},
        {"GET", "/api/rankings/level/me"},
        {"GET", "/api/players/me/stats"},
        {"GET", "/api/live/snapshot"},
        {"GET", "/api/v21/speed"},
        {"POST", "/api/live/session/heartbeat"},
        {"GET", "/api/v20/wallet"},
        {"GET", "/api/v20/mail"},
        {"POST", "/api/v20/mail/x/claim"},
        {"GET", "/api/v20/presence"},
        {"POST", "/api/v20/presence/claim"},
        {"GET", "/api/v20/catalog"},
        {"GET", "/api/v20/tasks"},
        {"GET", "/api/v20/events"},
        {"GET", "/api/v20/news"},
        {"GET", "/api/v20/friends"},
        {"POST", "/api/v20/friends/request"},
        {"POST", "/api/v20/friends/x/accept"},
        {"GET", "/api/v20/loadouts"},
        {"GET", "/api/v20/legends"},
    };
    for (const auto& [method, path] : paths) {
        // No header value, a bearer token the server never issued, and a scheme other than Bearer.
        for (const char* authorization : {"", "Bearer not-a-token", "Basic abc"}) {
            const Answer answer = Client().Send(method, path, "{}", authorization);
            EXPECT_EQ(answer.status, 401) << method << " " << path << " with '" << authorization << "'";
            EXPECT_FALSE(answer.Text("message").empty()) << path;
        }
    }
}

}  // namespace
}  // namespace Velmo::Testing
