/*
 * Checks how PlayerData keeps a player's preferences, from the moment a setter is called to the
 * document that gets saved. A test loads an account document, calls setters, then compares what
 * the getters return, what reached session.queued and what Saved builds from the current state.
 * The last argument of a setter asks for a save, which is queued only while an account is loaded,
 * so loading has to come first. The stored ranges, the defaults of an unset block and the split
 * between account records and player settings are covered too.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using Save::PlayerSaveData;

class PlayerSettingsTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("4f1c9a7e-player", "Aline");
    }
};

TEST_F(PlayerSettingsTest, SettersHoldEveryNumberToItsRange) {
    PlayerData& player = Load(AccountDocument());
    struct Case {
        std::int32_t value;
        std::int32_t threshold;
        std::int32_t reserve;
        std::int32_t power;
        RiftVfxPreset preset;
    };
    // One number goes through five setters whose ranges differ. The two percentages stay within 1
    // to 99, the reserve stops at 0 and the power level at 1, and a preset number that is too high
    // reads as Insane. So 100 is kept as 99, 100 and 100, while 0 becomes 1, 0 and 1.
    const Case cases[] = {
        {100, 99, 100, 100, RiftVfxPreset::Insane}, {0, 1, 0, 1, RiftVfxPreset::Reduced},
        {7, 7, 7, 7, RiftVfxPreset::Insane},        {-1, 1, 0, 1, RiftVfxPreset::Reduced},
        {2, 2, 2, 2, RiftVfxPreset::Intense},       {1, 1, 1, 1, RiftVfxPreset::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        player.SetV20AutoPotionThresholdPercent(c.value, false);
        player.SetV20AutoStopLowHealth(true, c.value, false);
        player.SetV20AutoPotionReserve(c.value, false);
        player.SetV20AutoStopAtPower(true, c.value, false);
        player.SetV20VfxPreset(c.value, false);
        EXPECT_EQ(player.V20AutoPotionThresholdPercent(), c.threshold);
        EXPECT_FLOAT_EQ(player.V20AutoPotionThreshold01(), static_cast<float>(c.threshold) / 100.0f);
        EXPECT_EQ(player.V20AutoStopLowHealthPercent(), c.threshold);
        EXPECT_EQ(player.V20AutoPotionReserve(), c.reserve);
        EXPECT_EQ(player.V20AutoStopPowerLevel(), c.power);
        EXPECT_EQ(player.V20VfxPreset(), c.preset);
    }
    // Each setter call in the loop passed false, so the state changed without a save being queued.
    EXPECT_TRUE(session.queued.empty());

    struct Volume {
        float value;
        float stored;
    };
    // NAN has its own row because it fails each comparison, so a plain min and max clamp could let
    // it through; it must end as 0.
    for (const Volume& v : {Volume{1.5f, 1.0f}, Volume{-0.2f, 0.0f}, Volume{0.4f, 0.4f}, Volume{NAN, 0.0f}}) {
        player.SetV20SfxVolume(v.value, true);
        EXPECT_FLOAT_EQ(player.V20SfxVolume(), v.stored) << v.value;
        EXPECT_FLOAT_EQ(session.queued.back().v20SfxVolume, v.stored) << v.value;
    }
}

TEST_F(PlayerSettingsTest, FlagsSaveWhenAskedAndLoaded) {
    PlayerData& player = Load(AccountDocument());
    player.SetV20AutoStopBeforeBoss(true, true);
    player.SetV20AutoStopAfterBoss(true, true);
    player.SetV20AutoStopIfNoPotions(true, true);
    player.SetV20AutoContinueFloors(false, true);
    player.SetV20AutoStopOnNaturalTwenty(true, true);
    player.SetV20AutoStopOnBossBarrierBreak(true, true);
    player.SetV20AutoStopOnNewDptRecord(true, false);
    ASSERT_EQ(session.queued.size(), 6u);
    // This refers to an element of session.queued, so it has to be read before the clear further
    // down.
    const PlayerSaveData& saved = session.queued.back();
    EXPECT_EQ(saved.v20SettingsVersion, 1);
    EXPECT_TRUE(saved.v20AutoStopBeforeBoss && saved.v20AutoStopAfterBoss && saved.v20AutoStopIfNoPotions);
    EXPECT_FALSE(saved.v20AutoContinueFloors);
    EXPECT_TRUE(saved.v20AutoStopOnNaturalTwenty && saved.v20AutoStopOnBossBarrierBreak);
    // The seventh setter passed false after the sixth save was queued. The queued document
    // therefore still holds the old value, while Saved shows the new one.
    EXPECT_FALSE(saved.v20AutoStopOnNewDptRecord);
    EXPECT_TRUE(Saved(player).v20AutoStopOnNewDptRecord);

    player.UnloadAccount(false);
    session.queued.clear();
    // A save is asked for here, but with the account unloaded nothing may be queued.
    player.SetV20AutoStopBeforeBoss(false, true);
    EXPECT_TRUE(session.queued.empty());
}

TEST_F(PlayerSettingsTest, RecordsRiseOnlyWhenBeaten) {
    PlayerData& player = Load(AccountDocument());
    EXPECT_TRUE(player.RegisterV20BestDamagePerTurn(40));
    // A tie is no record: 40 must be exceeded, not just matched.
    EXPECT_FALSE(player.RegisterV20BestDamagePerTurn(40));
    EXPECT_FALSE(player.RegisterV20BestDamagePerTurn(-3));
    EXPECT_EQ(player.V20BestDamagePerTurn(), 40);
    EXPECT_FALSE(player.RegisterV20BestVisualCombo(0));
    EXPECT_TRUE(player.RegisterV20BestVisualCombo(3));
    EXPECT_TRUE(session.queued.empty());
    const PlayerSaveData saved = Saved(player);
    EXPECT_EQ(saved.v20BestDamagePerTurn, 40);
    EXPECT_EQ(saved.v20BestVisualCombo, 3);
    // Records are the account's; the settings stay with the player.
    player.SetV20VfxPreset(0, false);
    player.UnloadAccount(false);
    EXPECT_EQ(player.V20BestDamagePerTurn(), 0);
    EXPECT_EQ(player.V20BestVisualCombo(), 0);
    EXPECT_EQ(player.V20VfxPreset(), RiftVfxPreset::Reduced);
}

TEST_F(PlayerSettingsTest, AnUnsetBlockLoadsTheDefaultsWhateverItsFieldsHold) {
    PlayerSaveData save = AccountDocument();
    // Version 0 marks the block as unset. The values below differ from the defaults, so one that
    // slipped through would show, such as 80 in place of 25.
    save.v20SettingsVersion = 0;
    save.v20AutoPotionThresholdPercent = 80;
    save.v20AutoContinueFloors = false;
    save.v20VfxPreset = 0;
    save.v20SfxVolume = 0.1f;
    PlayerData& player = Load(save);
    EXPECT_EQ(player.V20AutoPotionThresholdPercent(), 25);
    EXPECT_EQ(player.V20AutoStopLowHealthPercent(), 15);
    EXPECT_EQ(player.V20AutoStopPowerLevel(), 100);
    EXPECT_TRUE(player.V20AutoContinueFloors());
    EXPECT_EQ(player.V20VfxPreset(), RiftVfxPreset::Intense);
    EXPECT_FLOAT_EQ(player.V20SfxVolume(), 0.85f);
    EXPECT_EQ(Saved(player).v20SettingsVersion, 1);

    save.v20SettingsVersion = 1;
    EXPECT_EQ(Load(save).V20AutoPotionThresholdPercent(), 80);
}

TEST_F(PlayerSettingsTest, TheRiftChoiceIsStoredNormalised) {
    PlayerData& player = Load(AccountDocument());
    // Outer spaces are trimmed and letters lowered, but the spaces between words stay. A torment
    // of 250 is held at 100.
    player.SetV26RiftSelection("  Fenda DO Norte ", 250, true);
    EXPECT_EQ(player.V26SelectedRiftId(), "fenda do norte");
    EXPECT_EQ(player.V26SelectedTorment(), 100);
    ASSERT_EQ(session.queued.size(), 1u);
    EXPECT_EQ(session.queued.back().v26SelectedRiftId, "fenda do norte");
    EXPECT_EQ(session.queued.back().v26SelectedTorment, 100);

    // An id of spaces alone trims to an empty one, and -4 is raised to 1.
    player.SetV26RiftSelection("   ", -4, false);
    EXPECT_EQ(player.V26SelectedRiftId(), "");
    EXPECT_EQ(player.V26SelectedTorment(), 1);
    EXPECT_EQ(session.queued.size(), 1u);

    PlayerSaveData save = AccountDocument();
    save.v26SelectedRiftId = "abismo";
    save.v26SelectedTorment = 12;
    PlayerData& loaded = Load(save);
    EXPECT_EQ(loaded.V26SelectedRiftId(), "abismo");
    EXPECT_EQ(loaded.V26SelectedTorment(), 12);
}

}  // namespace
}  // namespace Velmo::Player
