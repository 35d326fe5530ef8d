// The monkey's own checks: a check that cannot see a fault would let every seed pass.

#include "monkey_ledger.h"

#include <gtest/gtest.h>

namespace Velmo::Monkey {
namespace {

namespace json = boost::json;

// Each save is paired with its exact problems, in document order. The first case must stay empty:
// 0 is allowed, and the "-1" there is a string. The last holds the lowest 64-bit integer, which
// has to be printed without negating it.
TEST(MonkeyLedger, BalanceProblemsFindEveryNegativeNumberWhereverItIs) {
    const struct {
        const char* save;
        std::vector<std::string> problems;
    } cases[] = {
        {R"({"gold":0,"d4Count":3,"v20SfxVolume":0.5,"playerName":"-1"})", {}},
        {R"({"gold":-1})", {"gold: -1"}},
        {R"({"inventory":[{"itemId":"x","quantity":2},{"itemId":"y","quantity":-3}]})",
         {"inventory[1].quantity: -3"}},
        {R"({"battlePassSeasons":[{"totalXp":-0.5,"basicClaimedLevels":[1,-2]}]})",
         {"battlePassSeasons[0].totalXp: -0.5", "battlePassSeasons[0].basicClaimedLevels[1]: -2"}},
        {R"({"totalDamageDealt":-9223372036854775808})", {"totalDamageDealt: -9223372036854775808"}},
    };
    for (const auto& c : cases) EXPECT_EQ(BalanceProblems(json::parse(c.save)), c.problems) << c.save;
}

// Parsing without an error code throws on malformed JSON, so a mistyped save fails its test
// instead of reading as zeros.
std::map<std::string, double> Progress(const char* save) { return ProgressOf(json::parse(save).as_object()); }

TEST(MonkeyLedger, ProgressGoesBackOnlyWhereACounterFalls) {
    const auto start = Progress(R"({"playerLevel":3,"playerExperience":250,"enemiesDefeated":10,"gold":900,
        "ownedCharacterIds":["a","b"],"battlePassSeasons":[{"totalXp":40,"basicClaimedLevels":[1,2]}]})");
    // A level gained resets the experience, and gold spent is no progress lost.
    EXPECT_EQ(ProgressLost(start, Progress(R"({"playerLevel":4,"playerExperience":5,"enemiesDefeated":10,
        "gold":0,"ownedCharacterIds":["b","a","a"],"battlePassSeasons":[{"totalXp":40,"basicClaimedLevels":[1,2]}]})")),
              std::vector<std::string>{});
    // One experience, one hero and one claimed level fewer make three losses. The missing gold
    // makes none, as it is not a progress counter.
    const auto lost =
        ProgressLost(start, Progress(R"({"playerLevel":3,"playerExperience":249,"enemiesDefeated":10,
        "ownedCharacterIds":["a"],"battlePassSeasons":[{"totalXp":40,"basicClaimedLevels":[2]}]})"));
    // An assertion that ends the test, since the indexing below would run past a shorter vector.
    // The order is that of the map's keys.
    ASSERT_EQ(lost.size(), 3u);
    EXPECT_EQ(lost[0].rfind("battle pass claims: 2 → 1", 0), 0u) << lost[0];
    EXPECT_EQ(lost[1].rfind("heroes owned: 2 → 1", 0), 0u) << lost[1];
    // Only the name is matched, which keeps the digits of the combined number out of the test.
    EXPECT_EQ(lost[2].rfind("level+experience:", 0), 0u) << lost[2];
}

TEST(MonkeyLedger, TheServerMayTrailOnlyInPlayTimeAndOnlyByAWhile) {
    const auto device = Progress(R"({"totalPlayTimeSeconds":1000,"enemiesDefeated":5})");
    // The mark is 1000 - 120 = 880: 900 reaches it and 700 does not.
    EXPECT_TRUE(
        ServerBehind(device, Progress(R"({"totalPlayTimeSeconds":900,"enemiesDefeated":5})")).empty());
    EXPECT_EQ(ServerBehind(device, Progress(R"({"totalPlayTimeSeconds":700,"enemiesDefeated":5})")).size(),
              1u);
    // The slack covers play time alone, so a single enemy fewer is already a loss.
    EXPECT_EQ(ServerBehind(device, Progress(R"({"totalPlayTimeSeconds":1000,"enemiesDefeated":4})")).size(),
              1u);
}

TEST(MonkeyLedger, EachSourceAndAccountIsALineOfItsOwnAndTheServersVersionOnlyGrows) {
    ProgressLedger ledger;
    const auto ahead = Progress(R"({"enemiesDefeated":10})");
    const auto behind = Progress(R"({"enemiesDefeated":4})");
    EXPECT_TRUE(ledger.Observe("a", ahead, "the device").empty());
    // The server's copy trails until the next upload; another account starts from nothing.
    EXPECT_TRUE(ledger.Observe("a", behind, "the server").empty());
    // Had accounts shared a line, 4 after 10 would be reported here.
    EXPECT_TRUE(ledger.Observe("b", behind, "the device").empty());
    EXPECT_EQ(ledger.Observe("a", behind, "the device"),
              std::vector<std::string>{"the device of a went back: enemiesDefeated: 10 → 4"});
    // The highest stays the mark after a fall.
    EXPECT_EQ(ledger.Observe("a", Progress(R"({"enemiesDefeated":9})"), "the device").size(), 1u);

    EXPECT_TRUE(ledger.ObserveVersion("a", 3).empty());
    EXPECT_TRUE(ledger.ObserveVersion("a", 3).empty());
    // Version 3 came twice without complaint; 2 is below the mark. The 1 of the other account
    // passes because versions are kept by account.
    EXPECT_EQ(ledger.ObserveVersion("a", 2).size(), 1u);
    EXPECT_TRUE(ledger.ObserveVersion("b", 1).empty());
}

}  // namespace
}  // namespace Velmo::Monkey
