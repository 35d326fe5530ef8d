/*
 * Checks how a player's live state takes in a save document, changes during play and is written
 * back. Tests typically start from an account document, alter a few fields, load it into a
 * PlayerData, then drive it by direct calls, timed frames or scene events. Results are read from
 * the getters, from the document that Saved returns, or from the session's queue of saves. That
 * queue keeps growing within a test, so a test that counts saves after earlier activity has to
 * clear it first.
 */
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using Save::PlayerSaveData;
using Save::SaveSystem;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Signs in one named account before each test. A test that needs another account or a stored play
// time calls SignIn again before it creates the player or goes on.
class PlayerCoreTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("4f1c9a7e-player", "Aline");
    }
};

struct MigrationCase {
    bool migrated;
    std::int32_t level;
    std::int32_t purchasedD4;
    std::int32_t health;
    std::int32_t expectedLevel;
    std::int32_t expectedHealth;
};

TEST_F(PlayerCoreTest, LoadingRaisesHealthToTheLevelAndGivesPurchasedD4LevelsBackOnce) {
    // Each purchased D4 gives back four levels while the document is not yet migrated: 10 + 4 * 3
    // = 22. Health is then lifted to at least 100 + 10 * (level - 1), which is 310 at level 22.
    // The second row is already migrated, so its three D4s add nothing, and the third keeps its
    // 400 because the floor never lowers health. In the last two rows the floor is 2147483640 and
    // then 2147483650, which no longer fits.
    const MigrationCase cases[] = {
        {false, 10, 3, 150, 22, 310},
        {true, 8, 3, 120, 8, 170},
        {true, 8, 0, 400, 8, 400},
        {false, 1, 0, 100, 1, 100},
        // Sums beyond the 32-bit range hold at its top instead of wrapping.
        {false, kMax - 1, kMax, 100, kMax, kMax},
        {true, 214748355, 0, 100, 214748355, 2147483640},
        {true, 214748356, 0, 100, 214748356, kMax},
    };
    for (const MigrationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " purchased " << c.purchasedD4);
        PlayerSaveData save = AccountDocument();
        save.metaProgressionV16Migrated = c.migrated;
        save.playerLevel = c.level;
        save.purchasedD4Count = c.purchasedD4;
        save.baseMaxHealth = c.health;
        PlayerData& player = Load(save);
        EXPECT_EQ(player.PlayerLevel(), c.expectedLevel);
        EXPECT_EQ(player.BaseMaxHealth(), c.expectedHealth);

        const PlayerSaveData written = Saved(player);
        EXPECT_TRUE(written.metaProgressionV16Migrated);
        EXPECT_EQ(written.playerLevel, c.expectedLevel);
        // Loading what was written migrates nothing a second time.
        EXPECT_EQ(Load(written).PlayerLevel(), c.expectedLevel);
    }
}

TEST_F(PlayerCoreTest, APlayerHoldsOneD20UntilD20sWereGivenUp) {
    struct Case {
        std::int32_t d20;
        std::int32_t guaranteedDamage;
        std::int32_t transcendenceEarned;
        std::int32_t expected;
    };
    // Zero stored D20s become one only if nothing shows that they were given up. Guaranteed damage
    // or earned transcendence points each count as such a sign and leave the count at zero. A
    // stored count of 4 is kept whatever the other two fields hold.
    for (const Case& c : {Case{0, 0, 0, 1}, Case{0, 5, 0, 0}, Case{0, 0, 3, 0}, Case{4, 5, 3, 4}}) {
        PlayerSaveData save = AccountDocument();
        save.d20Count = c.d20;
        save.guaranteedDamage = c.guaranteedDamage;
        save.totalTranscendencePointsEarned = c.transcendenceEarned;
        EXPECT_EQ(Saved(Load(save)).d20Count, c.expected)
            << c.d20 << " " << c.guaranteedDamage << " " << c.transcendenceEarned;
    }
}

TEST_F(PlayerCoreTest, ExperienceRequirementGrowsBy75AndHoldsAtTheTop) {
    struct Case {
        std::int32_t level;
        std::int32_t required;
    };
    // The requirement is 100 + 75 * (level - 1), so level 10 needs 775. Level 28633115 is the
    // first whose result, 2147483650, exceeds the 32-bit range; one level lower still fits at
    // 2147483575.
    const Case cases[] = {{1, 100}, {2, 175}, {10, 775}, {28633115, kMax}, {kMax, kMax}};
    for (const Case& c : cases) {
        PlayerSaveData save = AccountDocument();
        save.playerLevel = c.level;
        EXPECT_EQ(Load(save).GetExperienceRequiredForNextLevel(), c.required) << c.level;
    }
}

TEST_F(PlayerCoreTest, ExperienceLevelsUpWhileItCoversTheRequirement) {
    struct Case {
        std::int32_t level;
        std::int32_t experience;
        std::int32_t amount;
        std::int32_t levelsGained;
        std::int32_t expectedLevel;
        std::int32_t expectedExperience;
    };
    // Each level gained uses up its own requirement and the rest carries over. From level 1, 250
    // pays 100 and leaves 150, short of the 175 for level 2; 275 pays both and ends at exactly
    // zero. Zero and negative amounts change nothing.
    const Case cases[] = {
        {1, 0, 250, 1, 2, 150},
        {1, 0, 275, 2, 3, 0},
        {1, 50, 0, 0, 1, 50},
        {1, 50, -20, 0, 1, 50},
        // The sum saturates; the requirement at the last levels saturates too, and the last level has no
        // next one.
        {kMax - 1, 0, kMax, 1, kMax, 0},
        {kMax, kMax - 5, 100, 0, kMax, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " +" << c.amount);
        PlayerSaveData save = AccountDocument();
        save.playerLevel = c.level;
        save.playerExperience = c.experience;
        PlayerData& player = Load(save);
        const std::int32_t healthBefore = player.BaseMaxHealth();
        EXPECT_EQ(player.AddPlayerExperienceOnly(c.amount, false), c.levelsGained);
        EXPECT_EQ(player.PlayerLevel(), c.expectedLevel);
        EXPECT_EQ(player.PlayerExperience(), c.expectedExperience);
        // Each level adds 10 health. The sum is taken in 64 bits because health near the last
        // levels already sits at kMax, where a 32-bit addition would overflow in the test itself.
        const std::int64_t health = std::int64_t{healthBefore} + 10 * c.levelsGained;
        EXPECT_EQ(player.BaseMaxHealth(), health > kMax ? kMax : health);
        EXPECT_GE(player.BaseMaxHealth(), 1);
    }
}

TEST_F(PlayerCoreTest, ExperienceSavesOnlyWhenAskedAndLoaded) {
    PlayerData& player = Load(AccountDocument());
    player.AddPlayerExperienceOnly(10, false);
    // The first 10 points stay in the live state without queuing a save. The later save therefore
    // carries 20, not just the amount added by the call that asked for it.
    EXPECT_TRUE(session.queued.empty());
    player.AddPlayerExperienceOnly(10, true);
    ASSERT_EQ(session.queued.size(), 1u);
    EXPECT_EQ(session.queued.back().playerExperience, 20);
}

TEST(PlayTimeText, FormatsMinutesBelowAnHourAndWholeHoursFromOne) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded: 3599.99 stays 59:59 instead of turning into an hour. The
    // hour field appears from 3600 on and grows past two digits when needed. NaN and negative
    // times read as zero.
    const Case cases[] = {{59.4, "00:59"},    {3725, "01:02:05"},      {360000, "100:00:00"}, {-5, "00:00"},
                          {3599.99, "59:59"}, {std::nan(""), "00:00"}, {3600, "01:00:00"},    {0, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(PlayerData::FormatPlayTime(c.seconds), c.text) << c.seconds;
}

TEST_F(PlayerCoreTest, AutosaveRunsAtTheIntervalButNeverMoreOftenThanEveryFiveSeconds) {
    struct Case {
        float interval;
        int savesIn60Seconds;
    };
    // Intervals below five seconds, negative ones included, act as five: 60 / 5 gives 12 saves. An
    // interval of 30 is used as it is and gives 2.
    for (const Case& c : {Case{2.0f, 12}, Case{30.0f, 2}, Case{5.0f, 12}, Case{-1.0f, 12}}) {
        session.queued.clear();
        PlayerData::Settings settings;
        settings.autoSaveInterval = c.interval;
        Load(AccountDocument(), settings);
        Frames(60, 1.0);
        EXPECT_EQ(session.queued.size(), static_cast<std::size_t>(c.savesIn60Seconds)) << c.interval;
    }
}

TEST_F(PlayerCoreTest, PausingWithAnAccountQueuesTheWholeStateAndWithoutOneOnlyALargerPlayTime) {
    PlayerSaveData save = AccountDocument();
    save.gold = 77;
    PlayerData& player = Load(save);
    scene.SetPaused(true);
    ASSERT_EQ(session.queued.size(), 1u);
    EXPECT_EQ(session.queued.back().gold, 77);
    scene.SetPaused(false);
    // Resuming must not queue a save of its own, so the count stays at one.
    EXPECT_EQ(session.queued.size(), 1u);

    // Dropping the account makes the next pause take the path without a live state. The queue is
    // cleared afterwards so that only that pause is judged.
    player.UnloadAccount(false);
    session.queued.clear();
    SignIn("4f1c9a7e-player", "Aline", 500.0f);
    // Signed out of the live state: the held document keeps its own time while the device clock is lower.
    scene.SetPaused(true);
    EXPECT_TRUE(session.queued.empty());
    scene.SetPaused(false);
}

TEST_F(PlayerCoreTest, QuittingSavesTheLoadedAccount) {
    PlayerSaveData save = AccountDocument();
    save.gold = 12;
    Load(save);
    scene.Quit();
    ASSERT_EQ(session.queued.size(), 1u);
    EXPECT_EQ(session.queued.back().gold, 12);
}

TEST_F(PlayerCoreTest, ADocumentWithoutAUserNameOrNotCreatedLoadsNoAccount) {
    for (const bool named : {false, true}) {
        PlayerSaveData save = AccountDocument();
        save.gold = 55;
        if (named) {
            save.accountCreated = false;
        } else {
            // A name made of blanks counts as no name, just like an empty one would after
            // trimming.
            save.playerName = "  ";
        }
        PlayerData& player = Load(save);
        EXPECT_FALSE(player.AccountLoaded()) << named;
        player.SaveCurrentData();
        // The gold of 55 marks the rejected document. A save may still be queued, as long as it
        // does not carry that state.
        for (const auto& queued : session.queued) EXPECT_NE(queued.gold, 55) << named;
    }
}

TEST_F(PlayerCoreTest, WithoutALoadedAccountASaveOnlyRaisesTheHeldPlayTime) {
    SignIn("4f1c9a7e-player", "Aline", 100.0f);
    PlayerData& player = CreatePlayer({.autoLoadSingleSaveOnAwake = false});
    EXPECT_DOUBLE_EQ(player.GlobalTotalPlayTimeSeconds(), 100.0);
    // Twenty frames of half a second add 10 to the 100 seconds held at sign-in, which is the 110
    // expected in the queued save. Gold stays 0 because no live state exists to be written.
    Frames(20, 0.5);
    EXPECT_TRUE(player.SaveCurrentData());
    ASSERT_EQ(session.queued.size(), 1u);
    EXPECT_FLOAT_EQ(session.queued.back().totalPlayTimeSeconds, 110.0f);
    EXPECT_EQ(session.queued.back().gold, 0);
}

TEST_F(PlayerCoreTest, CreatedWithASignedInSaveHeldItLoadsIt) {
    Save::PlayerSaveData save = AccountDocument();
    save.gold = 31;
    ASSERT_TRUE(SaveSystem::Save(save));
    PlayerData& player = CreatePlayer();
    EXPECT_TRUE(player.AccountLoaded());
    EXPECT_EQ(player.Gold(), 31);
    EXPECT_EQ(PlayerData::Instance(), &player);
}

TEST_F(PlayerCoreTest, ASecondPlayerStateDestroysItselfAndTheFirstStaysTheInstance) {
    PlayerData& first = CreatePlayer();
    Engine::GameObject& other = scene.CreateObject("second");
    EXPECT_EQ(other.AddComponent<PlayerData>(), nullptr);
    EXPECT_EQ(PlayerData::Instance(), &first);
    scene.Destroy(first.Object());
    // A frame of zero length runs between destroying the object and the check, so the scene can
    // process the removal without any play time passing.
    Frames(1, 0.0);
    EXPECT_EQ(PlayerData::Instance(), nullptr);
}

// A float32 clock adding one frame at a time falls behind from 2^18 s (72 h) on and stops at 2^19 s
// (146 h): there a 60th of a second is below half a float step.
TEST_F(PlayerCoreTest, PlayTimeKeepsCountingFramesAfterDaysOfPlay) {
    for (const float start : {0.0f, 262144.0f, 530000.0f, 2000000.0f}) {
        PlayerSaveData save = AccountDocument();
        save.totalPlayTimeSeconds = start;
        // The huge autosave interval keeps autosaves out of the ten simulated seconds. The live
        // clock must be exact to a millionth of a second, while the saved value is a float whose
        // steps near 2000000 are 0.125 wide, hence the looser tolerance of 0.25.
        PlayerData& player = Load(save, {.autoSaveInterval = 1e9f});
        Frames(600, 1.0 / 60.0);
        EXPECT_NEAR(player.TotalPlayTimeSeconds(), double{start} + 10.0, 1e-6) << start;
        EXPECT_NEAR(Saved(player).totalPlayTimeSeconds, double{start} + 10.0, 0.25) << start;
    }
}

TEST_F(PlayerCoreTest, PlayTimeIsAlwaysStoredFinite) {
    const float inputs[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), -20.0f, FLT_MAX};
    for (const float input : inputs) {
        PlayerSaveData save = AccountDocument();
        save.totalPlayTimeSeconds = input;
        PlayerData& player = Load(save, {.autoSaveInterval = 1e9f});
        // Ten frames of 1e38 seconds add up to 1e39, beyond the largest float. The stored time
        // must stay finite even when the clock outgrows the field it is written to.
        Frames(10, 1e38);
        const float written = Saved(player).totalPlayTimeSeconds;
        EXPECT_TRUE(std::isfinite(written)) << input;
        EXPECT_GE(written, 0.0f) << input;
    }
}

TEST_F(PlayerCoreTest, SigningOutResetsTheDeviceClockSoTheNextAccountKeepsItsOwnPlayTime) {
    SignIn("a-player", "Aline", 5000.0f);
    PlayerData& player = CreatePlayer();
    ASSERT_TRUE(player.AccountLoaded());
    Frames(10, 1.0);
    player.UnloadAccount(true);
    EXPECT_DOUBLE_EQ(player.GlobalTotalPlayTimeSeconds(), 0.0);
    EXPECT_DOUBLE_EQ(player.TotalPlayTimeSeconds(), 0.0);

    SignIn("b-player", "Bruno", 10.0f);
    session.queued.clear();
    // Before the screen flow loads the new account, an autosave stores the device clock only.
    Frames(30, 1.0);
    ASSERT_FALSE(session.queued.empty());
    // The new account starts at 10 seconds and plays 30, far below 100. Had the first account's
    // clock of over 5000 seconds survived the sign-out, it would show up here.
    EXPECT_LT(session.queued.back().totalPlayTimeSeconds, 100.0f);
    EXPECT_EQ(session.queued.back().accountId, "b-player");
}

TEST_F(PlayerCoreTest, UnloadWithoutSavingLeavesTheLiveStateUnwrittenAndResetsIt) {
    PlayerSaveData save = AccountDocument();
    save.gold = 900;
    save.playerLevel = 7;
    save.totalPlayTimeSeconds = 50.0f;
    save.ownedCharacterIds = {"mage"};
    save.activeCharacterId = "mage";
    save.v20AutoPotionThresholdPercent = 40;
    save.v20SettingsVersion = 1;
    PlayerData& player = Load(save);
    player.UnloadAccount(false);
    EXPECT_FALSE(player.AccountLoaded());
    EXPECT_EQ(player.Gold(), 0);
    EXPECT_EQ(player.PlayerLevel(), 1);
    // Level 1 and 100 health are the starting values, not zeros: the health floor at level 1 is
    // 100 as well.
    EXPECT_EQ(player.BaseMaxHealth(), 100);
    EXPECT_TRUE(player.OwnedCharacterIds().empty());
    EXPECT_EQ(player.ActiveCharacterId(), "");
    EXPECT_FALSE(player.HasCharacter());
    // The settings are the player's, not the account's.
    EXPECT_EQ(player.V20AutoPotionThresholdPercent(), 40);
    // Without an account, a save writes nothing of the state that was dropped.
    player.SaveCurrentData();
    for (const auto& queued : session.queued) EXPECT_NE(queued.gold, 900);
}

TEST_F(PlayerCoreTest, SaveWritesTheSpeedHeldToTheServerCeilingAndOwnsTheSelectedHero) {
    PlayerSaveData save = AccountDocument();
    save.riftSpeedMultiplier = 16;
    save.classId = " Mage ";
    // Ids are trimmed, lowercased and listed once in order of first appearance, and blank ones are
    // dropped. " Mage " thus matches the owned "mage", which also becomes the active character.
    save.ownedCharacterIds = {"Rogue", "rogue", " ", "mage"};
    PlayerData& player = Load(save);
    const PlayerSaveData written = Saved(player);
    EXPECT_EQ(written.riftSpeedMultiplier, 8);
    EXPECT_EQ(written.classId, "mage");
    EXPECT_EQ(written.activeCharacterId, "mage");
    EXPECT_TRUE(written.characterCreated);
    EXPECT_EQ(written.ownedCharacterIds, (std::vector<std::string>{"rogue", "mage"}));
}

}  // namespace
}  // namespace Velmo::Player
