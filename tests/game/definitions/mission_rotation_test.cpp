/*
 * Pins the mission rotation to exact numbers, so that a change in one of its stages shows up as a
 * different result. A draw hashes account, period key and category into a 32-bit seed, feeds it to
 * a subtractive generator, shuffles the sorted candidates and offers the first few. The tests take
 * these stages one at a time and then the whole draw, reusing the same seeds and inputs, so a
 * failing draw can be traced to the first stage that differs. Period keys and countdown texts are
 * checked against fixed UTC times, without reading a clock.
 */
#include "game/definitions/mission_rotation.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "game/definitions/mission_period_clock.h"
#include "game/definitions/subtractive_random.h"

namespace Velmo::RPG {
namespace {

// objectiveType keeps its default, which counts as configured: the candidate tests keep such
// missions and drop the one they set to None.
MissionDefinition Mission(std::string id, MissionCategory category, std::int32_t sortOrder = 0) {
    MissionDefinition mission;
    mission.missionId = std::move(id);
    mission.category = category;
    mission.sortOrder = sortOrder;
    return mission;
}

// Sort orders are all equal, so candidates line up by id alone. With one-digit counts that is the
// written order; "m10" would sort before "m2" and change what the shuffle starts from.
std::vector<MissionDefinition> Numbered(const std::string& prefix, int count, MissionCategory category) {
    std::vector<MissionDefinition> missions;
    for (int i = 1; i <= count; ++i) missions.push_back(Mission(prefix + std::to_string(i), category));
    return missions;
}

// Copies the ids out through borrowed pointers, so the pool that owns the missions must still be
// alive here.
std::vector<std::string> Ids(const std::vector<const MissionDefinition*>& missions) {
    std::vector<std::string> ids;
    for (const MissionDefinition* mission : missions) ids.push_back(mission->MissionId());
    return ids;
}

// The conversion result is dereferenced unchecked, so pass only dates that exist.
Engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *Engine::DateTime::FromCivil({year, month, day, hour, minute, second});
}

// Each seed gets a fresh generator and its draws are compared in order. Seeds 0 and 2147483647
// agree on the first two draws and part at the third, 1649316166 against 1649316172, so shortening
// the lists would lose that difference.
TEST(SubtractiveRandom, ReproducesTheKnownSequences) {
    const struct {
        std::int32_t seed;
        std::vector<std::int32_t> draws;
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {42, {1434747710, 302596119, 269548474}},
        // Seeding with this one wraps around twice while the table is stirred.
        {2147483647, {1559595546, 1755192844, 1649316172}},
    };
    for (const auto& c : cases) {
        SubtractiveRandom random(c.seed);
        for (const std::int32_t expected : c.draws) EXPECT_EQ(random.NextRaw(), expected) << c.seed;
    }
}

// The lowest 32-bit value has no positive counterpart, since -2147483648 negated does not fit. It
// has to be taken as 2147483647 instead of being negated.
TEST(SubtractiveRandom, TheLowestSeedSeedsLikeTheHighest) {
    SubtractiveRandom lowest(std::numeric_limits<std::int32_t>::min());
    SubtractiveRandom highest(std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 200; ++i) ASSERT_EQ(lowest.NextRaw(), highest.NextRaw()) << i;
}

TEST(SubtractiveRandom, DrawsStayInRangeForSeedsThatWrapAround) {
    // Seeds far from MSEED make the table's subtractions pass the 32-bit range; they must wrap, not trap.
    for (const std::int32_t seed :
         {std::numeric_limits<std::int32_t>::max(), -2000000000, 1985680249, -1, 7}) {
        SubtractiveRandom random(seed);
        for (int i = 0; i < 500; ++i) {
            // Both calls advance the same generator, so raw and bounded draws are tested
            // interleaved. Both upper bounds are exclusive: NextBelow(6) gives 0 to 5, as an index
            // into six elements needs.
            const std::int32_t raw = random.NextRaw();
            ASSERT_GE(raw, 0);
            ASSERT_LT(raw, std::numeric_limits<std::int32_t>::max());
            const std::int32_t below = random.NextBelow(6);
            ASSERT_GE(below, 0);
            ASSERT_LT(below, 6);
        }
    }
}

TEST(StableSeed, IsFnv1aOverTheParts) {
    EXPECT_EQ(BuildStableSeed({"abc", "2026-12-18", "Daily"}), -702707054);
    // The same 32 bits read unsigned: 0xD61D8A92 is 3592260242, and less 4294967296 that is
    // -702707054.
    EXPECT_EQ(static_cast<std::uint32_t>(BuildStableSeed({"abc", "2026-12-18", "Daily"})), 0xD61D8A92u);
    EXPECT_EQ(BuildStableSeed({"abc", "2026-12-14", "Weekly"}), 635964458);
    EXPECT_EQ(BuildStableSeed({"", "", ""}), 984816233);
    // Equals the first hash above, which fixes the order of the parts (account, period key,
    // category) and the text "Daily" for the category. Renaming that text would reshuffle the
    // boards.
    EXPECT_EQ(RotationSeed("abc", "2026-12-18", MissionCategory::Daily), -702707054);
    // The separator keeps the parts apart.
    EXPECT_NE(BuildStableSeed({"ab", "c"}), BuildStableSeed({"a", "bc"}));
    // Without an account the period and category still change the draw.
    EXPECT_NE(RotationSeed("", "2026-12-18", MissionCategory::Daily),
              RotationSeed("", "2026-12-19", MissionCategory::Daily));
    // The period key is the same on both sides, so only the category can separate the two seeds.
    EXPECT_NE(RotationSeed("", "2026-12", MissionCategory::Weekly),
              RotationSeed("", "2026-12", MissionCategory::MonthlyPass));
}

TEST(StableSeed, HashesUtf16CodeUnits) {
    // "é" is one code unit and "😀" two surrogates: the same as the units hashed one by one.
    const auto fnv = [](std::initializer_list<std::uint16_t> units) {
        // Unsigned arithmetic makes the multiplication wrap modulo 2^32. Each step takes in a
        // whole 16-bit unit, not two bytes, so hashing the UTF-8 bytes would give other seeds for
        // text outside ASCII.
        std::uint32_t hash = 2166136261u;
        for (const std::uint16_t unit : units) hash = (hash ^ unit) * 16777619u;
        // The separator 0x9E is mixed in after a part even when it is the last or only one.
        return static_cast<std::int32_t>((hash ^ 0x9Eu) * 16777619u);
    };
    EXPECT_EQ(BuildStableSeed({"é"}), fnv({0xE9}));
    EXPECT_EQ(BuildStableSeed({"a😀"}), fnv({'a', 0xD83D, 0xDE00}));
}

TEST(DeterministicShuffle, GivesTheListedOrders) {
    std::vector<std::string> daily = {"m1", "m2", "m3", "m4", "m5", "m6"};
    // This is the seed of "abc", "2026-12-18" and "Daily", and the weekly one below belongs to
    // "2026-12-14". The full draw further down must therefore give these same orders.
    DeterministicShuffle(daily, -702707054);
    EXPECT_EQ(daily, (std::vector<std::string>{"m3", "m5", "m4", "m6", "m1", "m2"}));

    std::vector<std::string> weekly = {"w1", "w2", "w3", "w4", "w5", "w6", "w7"};
    DeterministicShuffle(weekly, 635964458);
    EXPECT_EQ(weekly, (std::vector<std::string>{"w7", "w5", "w3", "w1", "w2", "w6", "w4"}));

    std::vector<std::string> single = {"only"};
    DeterministicShuffle(single, 12345);
    EXPECT_EQ(single, std::vector<std::string>{"only"});
}

// Duplicates go before sorting, and ids match regardless of case. "B" with sort order 0 would come
// first if sorting ran earlier, but "b" stands ahead of it in the pool and stays, with its order
// 1. What is left sorts by sort order, then id: "z" at 0, then "a" and "b" at 1.
TEST(CandidateList, KeepsConfiguredMissionsOfTheCategoryOncePerIdSorted) {
    std::vector<MissionDefinition> pool = {
        Mission("b", MissionCategory::Daily, 1),
        Mission("z", MissionCategory::Daily, 0),
        Mission("B", MissionCategory::Daily, 0),  // the second "b": dropped
        Mission("weekly_one", MissionCategory::Weekly),
        Mission("a", MissionCategory::Daily, 1),
        Mission("", MissionCategory::Daily),
        Mission("Y", MissionCategory::Daily, 0),
    };
    // Relies on "Y" being the last entry; a mission appended after it would be the one dropped
    // instead.
    pool.back().objectiveType = MissionObjectiveType::None;
    EXPECT_EQ(Ids(GetConfiguredMissions(pool, MissionCategory::Daily)),
              (std::vector<std::string>{"z", "a", "b"}));
    EXPECT_EQ(Ids(GetConfiguredMissions(pool, MissionCategory::Weekly)),
              std::vector<std::string>{"weekly_one"});
    EXPECT_TRUE(GetConfiguredMissions({}, MissionCategory::Daily).empty());
}

// Comparing the UTF-8 bytes would also give the wrong order, since 0xEF is below 0xF0.
TEST(CandidateList, OrdersIdsByUtf16CodeUnits) {
    // U+FF41 sorts after U+10000 by code point but before it by UTF-16 code units (0xD800...).
    std::vector<MissionDefinition> pool = {Mission("\xEF\xBD\x81", MissionCategory::Daily),
                                           Mission("\xF0\x90\x80\x80", MissionCategory::Daily)};
    EXPECT_EQ(Ids(GetConfiguredMissions(pool, MissionCategory::Daily)),
              (std::vector<std::string>{"\xF0\x90\x80\x80", "\xEF\xBD\x81"}));

    const MissionDefinition a = Mission("a", MissionCategory::Daily);
    // A null mission sorts after a real one, whichever side it is on.
    EXPECT_EQ(CompareMissions(&a, &a), 0);
    EXPECT_LT(CompareMissions(&a, nullptr), 0);
    EXPECT_GT(CompareMissions(nullptr, &a), 0);
}

TEST(PeriodDraw, OffersTheFirstShuffledMissionsUpToTheActiveCount) {
    MissionBoardDefinition board;
    board.dailyPool = Numbered("m", 6, MissionCategory::Daily);
    board.weeklyPool = Numbered("w", 7, MissionCategory::Weekly);
    // A count equal to the pool size exposes the whole shuffled order. The daily count stays at
    // its default, which offers four of the six.
    board.weeklyActiveCount = 7;
    board.storyMissions = Numbered("s", 3, MissionCategory::Story);

    EXPECT_EQ(Ids(DrawPeriodMissions(board, MissionCategory::Daily, "abc", "2026-12-18")),
              (std::vector<std::string>{"m3", "m5", "m4", "m6"}));
    EXPECT_EQ(Ids(DrawPeriodMissions(board, MissionCategory::Weekly, "abc", "2026-12-14")),
              (std::vector<std::string>{"w7", "w5", "w3", "w1", "w2", "w6", "w4"}));
    // Story missions do not rotate, so the draw is empty although three are configured. The
    // monthly pass is empty here only because its pool has not been filled yet.
    EXPECT_TRUE(DrawPeriodMissions(board, MissionCategory::Story, "abc", "").empty());
    EXPECT_TRUE(DrawPeriodMissions(board, MissionCategory::MonthlyPass, "abc", "2026-12").empty());

    // Fewer candidates than the count: all of them; one candidate: offered as it is.
    board.dailyActiveCount = 10;
    EXPECT_EQ(DrawPeriodMissions(board, MissionCategory::Daily, "abc", "2026-12-18").size(), 6u);
    board.monthlyPool = {Mission("only", MissionCategory::MonthlyPass)};
    EXPECT_EQ(Ids(DrawPeriodMissions(board, MissionCategory::MonthlyPass, "abc", "2026-12")),
              std::vector<std::string>{"only"});
}

// The weekly key is the date of the Monday that opens the week: Thursday the 17th goes back three
// days to the 14th, Sunday the 20th six days, and a Monday stays on itself. That Monday may lie in
// an earlier month or year than the daily key.
TEST(PeriodKeys, FollowTheUtcCalendar) {
    const struct {
        Engine::DateTime now;
        const char* daily;
        const char* weekly;
        const char* monthly;
    } cases[] = {
        {Utc(2026, 12, 17, 15, 20), "2026-12-17", "2026-12-14", "2026-12"},      // Thursday
        {Utc(2026, 12, 20, 23, 59, 59), "2026-12-20", "2026-12-14", "2026-12"},  // Sunday
        {Utc(2026, 12, 21), "2026-12-21", "2026-12-21", "2026-12"},              // Monday
        {Utc(2027, 1, 1, 8), "2027-01-01", "2026-12-28", "2027-01"},             // a week across the new year
        {Utc(2026, 12, 31, 23, 59, 59), "2026-12-31", "2026-12-28", "2026-12"},
        {Utc(2026, 3, 1, 0, 0, 1), "2026-03-01", "2026-02-23", "2026-03"},  // across a month
        {Utc(2028, 2, 29, 12), "2028-02-29", "2028-02-28", "2028-02"},      // a leap day
        {Utc(5, 6, 7), "0005-06-07", "0005-06-06", "0005-06"},              // four-digit years
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetDailyPeriodKey(c.now), c.daily);
        EXPECT_EQ(GetWeeklyPeriodKey(c.now), c.weekly) << c.daily;
        EXPECT_EQ(GetMonthlyPeriodKey(c.now), c.monthly) << c.daily;
    }
}

// Shows the two largest units and cuts off the rest: days and hours from one day up, hours and
// minutes below. January 30 at 06:30 is 1 day, 17 hours and 30 minutes before February, hence "1d
// 17h", and the last 30 seconds read "0h 0m". Exactly at a renewal the whole next period is
// counted. Story missions have no renewal and get a fixed text.
TEST(ResetText, CountsDownToTheNextRenewal) {
    const struct {
        MissionCategory category;
        Engine::DateTime now;
        const char* text;
    } cases[] = {
        {MissionCategory::Daily, Utc(2026, 12, 17, 15, 20), "8h 40m"},
        {MissionCategory::Daily, Utc(2026, 12, 17), "1d 0h"},
        {MissionCategory::Daily, Utc(2026, 12, 17, 23, 59, 30), "0h 0m"},
        {MissionCategory::Weekly, Utc(2026, 12, 17, 15, 20), "3d 8h"},  // Thursday
        {MissionCategory::Weekly, Utc(2026, 12, 21), "7d 0h"},          // Monday at midnight
        {MissionCategory::Weekly, Utc(2026, 12, 20, 23), "1h 0m"},      // Sunday night
        {MissionCategory::MonthlyPass, Utc(2026, 12, 31, 23), "1h 0m"},
        {MissionCategory::MonthlyPass, Utc(2026, 2, 1), "28d 0h"},
        {MissionCategory::MonthlyPass, Utc(2026, 1, 30, 6, 30), "1d 17h"},
        {MissionCategory::Story, Utc(2026, 12, 17), "Permanente"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetMissionResetText(c.category, c.now), c.text);
}

}  // namespace
}  // namespace Velmo::RPG
