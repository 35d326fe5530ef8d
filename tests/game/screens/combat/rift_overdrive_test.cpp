// The overdrive layer and the combat sounds: the strength of each preset, the panel, what each notice
// celebrates, the fireworks' bounds, and which clip each event plays at what pitch and volume.

#include "game/screens/combat/rift_overdrive.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat_screen_fixture.h"
#include "engine/core/scripted_random.h"
#include "engine/scene/audio_source.h"
#include "game/save/velmo_audio_preferences.h"

namespace Velmo::UI::Testing {
namespace {

using Engine::Color;

// Gives each event a file of its own, so a test can tell from the path which one sounded. Played()
// relies on the form of these paths: a four-letter folder part and a four-letter ending.
RPG::CombatSounds NamedClips() {
    RPG::CombatSounds clips;
    clips.diceRoll = Engine::AssetPath{"sfx/dice_roll.ogg"};
    clips.diceResult = Engine::AssetPath{"sfx/dice_result.ogg"};
    clips.normalHit = Engine::AssetPath{"sfx/normal_hit.ogg"};
    clips.criticalHit = Engine::AssetPath{"sfx/critical_hit.ogg"};
    clips.naturalOne = Engine::AssetPath{"sfx/natural_one.ogg"};
    clips.naturalTwenty = Engine::AssetPath{"sfx/natural_twenty.ogg"};
    clips.barrierCrack = Engine::AssetPath{"sfx/barrier_crack.ogg"};
    clips.barrierShatter = Engine::AssetPath{"sfx/barrier_shatter.ogg"};
    clips.enemyDeath = Engine::AssetPath{"sfx/enemy_death.ogg"};
    clips.bossWarning = Engine::AssetPath{"sfx/boss_warning.ogg"};
    clips.bossDeath = Engine::AssetPath{"sfx/boss_death.ogg"};
    clips.potion = Engine::AssetPath{"sfx/potion.ogg"};
    clips.comboMilestone = Engine::AssetPath{"sfx/combo_milestone.ogg"};
    clips.record = Engine::AssetPath{"sfx/record.ogg"};
    clips.rankUp = Engine::AssetPath{"sfx/rank_up.ogg"};
    clips.firework = Engine::AssetPath{"sfx/firework.ogg"};
    clips.autoStop = Engine::AssetPath{"sfx/auto_stop.ogg"};
    return clips;
}

class OverdriveTest : public CombatScreenFixture {
protected:
    RiftOverdrive& StartRun() { return StartRun(AccountDocument()); }
    // Builds a run in the order it needs: player, manager, screen, then the clips, and then the
    // entry into the rift. The clips are in place before EnterRift, and the last Played() throws
    // away whatever the entry asked for, so a test starts with an empty list.
    RiftOverdrive& StartRun(Save::PlayerSaveData save) {
        Player(save);
        Manager();
        Screen();
        ui->Sounds().SetClips(NamedClips());
        manager->SetCombatScreen(ui);
        manager->EnterRift();
        Frames(0.05);
        Played();
        return ui->Overdrive();
    }
    Engine::AudioSource& Source() { return *ui->Sounds().EnsureV20AudioPlayer(); }
    // The clips asked for since the last call, by their file's stem.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        // Taking the shots also removes them from the source, so two calls in a row do not report
        // the same sound twice.
        for (const auto& shot : Source().TakeOneShots()) {
            const std::string& path = shot.clip;
            // Drops four characters at each end: "sfx/record.ogg" has 14, so 6 are kept from
            // position 4, which gives "record".
            names.push_back(path.substr(4, path.size() - 8));
            // Keeps the volume of the last shot, and stays as it was when nothing has played.
            lastVolume = shot.volumeScale;
        }
        return names;
    }
    bool Celebrating() { return Shown("v20-celebration-layer"); }

    float lastVolume = 0.0f;
};

TEST_F(OverdriveTest, EachPresetSetsTheStrength) {
    RiftOverdrive& overdrive = StartRun();
    Player::PlayerData& player = *Player::PlayerData::Instance();
    const std::vector<std::pair<std::int32_t, float>> presets{
        {0, 0.598f}, {1, 0.943f}, {2, 1.334f}, {3, 1.748f}};
    for (const auto& [preset, intensity] : presets) {
        // The strength is worked out when asked for, so a changed preset or setting counts from
        // the next call without a new run.
        player.SetV20VfxPreset(preset, false);
        EXPECT_NEAR(overdrive.V20Intensity(), intensity, 1e-4f) << preset;
    }
    player.SetV20VfxPreset(2, false);
    EXPECT_EQ(overdrive.Particles(26.0f), 35);  // 34.68
    overdrive.MutableSettings().v20ExtraIntensity = 2.0f;
    player.SetV20VfxPreset(3, false);
    EXPECT_EQ(overdrive.V20Intensity(), 2.5f);
}

TEST_F(OverdriveTest, KillMilestones) {
    // 1500 shows that milestones go on beyond 1000, and 750 further down that not every multiple
    // of 250 is one.
    for (std::int32_t kills : {10, 25, 50, 100, 250, 500, 1000, 1500}) {
        EXPECT_TRUE(RiftOverdrive::IsV20KillMilestone(kills)) << kills;
    }
    for (std::int32_t kills : {0, 1, 11, 99, 501, 750})
        EXPECT_FALSE(RiftOverdrive::IsV20KillMilestone(kills)) << kills;
}

TEST_F(OverdriveTest, ThePanelReadsTheRun) {
    StartRun();
    EXPECT_EQ(TextOf("v20-dpt-value"), "DPT  0");
    const std::string rank = Player::PlayerData::Instance()->GetCurrentPlayerRank().DisplayName();
    // The rank label is found by its place as the panel's last child, so a child added after it
    // would break this lookup. The cast gives null for anything but a label, which the assert
    // catches.
    const auto* rankLabel =
        dynamic_cast<const Engine::Label*>(Named("v20-dpt-panel").Children().back().get());
    ASSERT_NE(rankLabel, nullptr);
    EXPECT_EQ(rankLabel->Text(), "PATENTE  " + rank);
    EXPECT_EQ(TextOf("auto-config-button"), manager->GetV20AutoSummary());
}

TEST_F(OverdriveTest, FireworksAreBoundedAndEachOneSounds) {
    RiftOverdrive& overdrive = StartRun();
    // A request is held between 0 and 12. The bursts go off one after another, so two seconds pass
    // before they are counted, and taking the sounds in each round keeps the counts apart.
    for (const auto& [asked, fired] : std::vector<std::pair<int, int>>{{20, 12}, {1, 1}, {0, 0}, {-3, 0}}) {
        overdrive.StartV20Fireworks(asked, Color{1, 0.5f, 0.2f, 1});
        Frames(2.0);
        const auto played = Played();
        EXPECT_EQ(std::count(played.begin(), played.end(), "firework"), fired) << asked;
    }
    overdrive.MutableSettings().v20FireworksEnabled = false;
    overdrive.StartV20Fireworks(3, Color{1, 1, 1, 1});
    EXPECT_FALSE(overdrive.FireworksRunning());
}

TEST_F(OverdriveTest, ATurnCelebratesItsBiggestNews) {
    RiftOverdrive& overdrive = StartRun();
    // A record and a combo in the same turn, to see which of the two keeps the banner.
    Combat::RiftTurnPerformance turn;
    turn.damagePerTurn = 120;
    turn.newRecord = true;
    turn.comboMilestone = 50;
    overdrive.ShowV20Performance(turn);
    // The combo banner replaces the record's in the same frame; the record still sounds.
    EXPECT_EQ(TextOf("v20-celebration-title"), "ABSOLUTE CARNAGE x50");
    EXPECT_EQ(TextOf("v20-celebration-subtitle"), "A FENDA NÃO CONSEGUE ACOMPANHAR");
    // Taken before any frame passes, so it holds what the call itself asked for; the later bursts
    // are added below for the total.
    auto played = Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "record"), played.end());
    EXPECT_EQ(played.back(), "combo_milestone");
    Frames(2.0);
    const auto later = Played();
    played.insert(played.end(), later.begin(), later.end());
    // The record's first burst went off before the combo's four took over.
    EXPECT_EQ(std::count(played.begin(), played.end(), "firework"), 1 + 4);

    // Starts from an empty turn, so the record above does not sound again.
    turn = {};
    turn.criticalMilestone = 20;
    turn.comboMilestone = 100;
    overdrive.ShowV20Performance(turn);
    EXPECT_EQ(TextOf("v20-celebration-title"), "CRITICAL MASSACRE x20");
    // The critical milestone outranks the combo for the banner, and the list is exact: one clip
    // and no firework at once.
    EXPECT_EQ(Played(), std::vector<std::string>{"combo_milestone"});
    turn.criticalMilestone = 50;
    overdrive.ShowV20Performance(turn);
    // Critical and combo milestones share a clip, so the pitch is what tells them apart: 1.35 for
    // 50 criticals, 1.32 for a combo of 100.
    EXPECT_FLOAT_EQ(Source().pitch, 1.35f);
    turn.criticalMilestone = 0;
    overdrive.ShowV20Performance(turn);
    EXPECT_EQ(TextOf("v20-celebration-title"), "TRANSCENDENT COMBO x100");
    EXPECT_FLOAT_EQ(Source().pitch, 1.32f);
}

TEST_F(OverdriveTest, KillsBossesLevelsRanksAndStopsHaveTheirWords) {
    RiftOverdrive& overdrive = StartRun();
    overdrive.ShowV20EnemyCelebration(3, true, 2, 1);
    EXPECT_EQ(TextOf("v20-celebration-subtitle"), "+2 RUN LV  •  +1 LEVEL");
    // The boss's death, and the first of its seven fireworks at once.
    EXPECT_EQ(Played(), (std::vector<std::string>{"boss_death", "firework"}));
    // Two levels at 10 HP each give the 20 in the subtitle.
    overdrive.ShowV20EnemyCelebration(4, false, 0, 2);
    EXPECT_EQ(TextOf("v20-celebration-title"), "+2 LEVEL");
    EXPECT_EQ(TextOf("v20-celebration-subtitle"), "+20 HP PERMANENTE");
    // The same two levels as before, but 100 kills is a milestone and takes the title from the
    // level gain.
    overdrive.ShowV20EnemyCelebration(100, false, 0, 2);
    EXPECT_EQ(TextOf("v20-celebration-title"), "100 KILLS");
    EXPECT_EQ(
        std::get<float>(*Named("v20-celebration-title").CodeStyle().Find(Engine::StyleProperty::FontSize)),
        50.0f);
    // A name of nothing but spaces counts as no name, so the title falls back to a general word.
    // The reason for an auto stop has a fallback as well, and is shown in capitals.
    overdrive.ShowV20RankUp("  ", 12, Color{0.2f, 0.8f, 1.0f, 1.0f});
    EXPECT_EQ(TextOf("v20-celebration-title"), "ASCENSÃO");
    EXPECT_EQ(TextOf("v20-celebration-subtitle"), "LEVEL 12  •  PATENTE ALCANÇADA");
    overdrive.ShowV20AutoStop("Boss derrotado");
    EXPECT_EQ(TextOf("v20-celebration-subtitle"), "BOSS DERROTADO");
    overdrive.ShowV20AutoStop("");
    EXPECT_EQ(TextOf("v20-celebration-subtitle"), "REGRA DE SEGURANÇA");
    overdrive.ShowV20PowerMilestone(25, true);
    EXPECT_EQ(TextOf("v20-celebration-kicker"), "⚠ BOSS FLOOR ⚠");
    // The banner pops in, holds and goes.
    EXPECT_TRUE(Celebrating());
    // Each banner replaced the one before, so the wait covers the last one alone and not the sum
    // of them all.
    Frames(1.5);
    EXPECT_FALSE(Celebrating());
    EXPECT_FALSE(overdrive.CelebrationRunning());
}

TEST_F(OverdriveTest, WithTheOverdriveOffOnlyTheFightsOwnSoundsPlay) {
    RiftOverdrive& overdrive = StartRun();
    overdrive.MutableSettings().v20OverdriveEnabled = false;
    RiftCombatSounds& sounds = ui->Sounds();
    // The calls down to the potion give one clip each, the six expected at the end. The
    // celebrations after them would each add sound or light with the overdrive on, and must add
    // nothing here.
    sounds.PlayV20DiceRollStart();
    sounds.PlayV20DiceResult(true, false);
    sounds.PlayV20DamageFeedbackSound(false, 20, false, false, "");
    sounds.PlayV20BarrierSound(true);
    sounds.PlayV20BossWarning();
    overdrive.ShowV20PotionUsed(40);
    // Ten kills is a milestone and the next call is a boss, so both would have a banner to show.
    overdrive.ShowV20EnemyCelebration(10, false, 0, 1);
    overdrive.ShowV20EnemyCelebration(11, true, 0, 1);
    overdrive.ShowV20RankUp("X", 2, Color{1, 1, 1, 1});
    overdrive.ShowV20AutoStop("x");
    Combat::RiftTurnPerformance turn;
    turn.damagePerTurn = 9;
    turn.newRecord = true;
    turn.comboMilestone = 5;
    overdrive.ShowV20Performance(turn);
    overdrive.StartV20Fireworks(3, Color{1, 1, 1, 1});
    Frames(1.0);
    // The whole list is compared, in order, so an extra clip fails as surely as a lost one.
    EXPECT_EQ(Played(), (std::vector<std::string>{"dice_roll", "natural_twenty", "normal_hit",
                                                  "barrier_shatter", "boss_warning", "potion"}));
    EXPECT_FALSE(Celebrating());
    EXPECT_EQ(ui->Effects().LiveParticleCount(), 0u);
}

TEST_F(OverdriveTest, EachHitChoosesItsSound) {
    StartRun();
    RiftCombatSounds& sounds = ui->Sounds();
    struct Case {
        std::int32_t amount;
        bool heal, critical;
        const char* text;
        std::vector<std::string> played;
    };
    // A hit sounds critical through its flag, through the text "HK" or through its size alone, as
    // with 100. An amount of zero or less is silent even when flagged critical, and a heal plays
    // the potion whatever the hit rules say.
    const std::vector<Case> cases{
        {30, false, false, "", {"normal_hit"}},
        {100, false, false, "", {"critical_hit"}},
        {5, false, true, "", {"critical_hit"}},
        {5, false, false, "HK", {"critical_hit"}},
        {0, false, false, "", {}},
        {0, false, true, "BARREIRA ROMPIDA", {}},
        {-4, false, false, "FALHA", {}},
        {25, true, false, "", {"potion"}},
    };
    for (const Case& c : cases) {
        sounds.PlayV20DamageFeedbackSound(false, c.amount, c.heal, c.critical, c.text);
        // Played() empties the source, so each row is judged by its own sound.
        EXPECT_EQ(Played(), c.played) << c.amount << " " << c.text;
    }
}

TEST_F(OverdriveTest, ThePlayersVolumeScalesEveryClipAndSilenceLeavesThePitch) {
    StartRun();
    Player::PlayerData& player = *Player::PlayerData::Instance();
    RiftCombatSounds& sounds = ui->Sounds();
    player.SetV20SfxVolume(0.5f, false);
    // Both numbers lie beyond their limits: a pitch of 2.0 is cut to 1.65, and a volume of 3.0
    // counts as 1 before the player's 0.5 and the effects volume scale it.
    sounds.PlayV20Clip(Engine::AssetPath{"sfx/record.ogg"}, 2.0f, 3.0f);
    EXPECT_EQ(Played(), std::vector<std::string>{"record"});
    EXPECT_FLOAT_EQ(lastVolume, 0.5f * Save::VelmoAudioPreferences::Effects());
    EXPECT_FLOAT_EQ(Source().pitch, 1.65f);
    player.SetV20SfxVolume(0.0f, false);
    // At volume zero the call ends before it sets the pitch, so the source keeps 1.65 and does not
    // take 0.7.
    sounds.PlayV20Clip(Engine::AssetPath{"sfx/record.ogg"}, 0.7f, 1.0f);
    EXPECT_TRUE(Played().empty());
    EXPECT_FLOAT_EQ(Source().pitch, 1.65f);
    sounds.PlayV20Clip(Engine::AssetPath{}, 1.0f, 1.0f);
    EXPECT_TRUE(Played().empty());
}

TEST_F(OverdriveTest, APotionSoundsTwiceAndBurstsOverThePlayer) {
    // Fixes the random numbers for this test. The script is declared before the scope that
    // installs it, so it is still alive when that scope ends.
    Engine::ScriptedRandom dice({5, 9, 7});
    Engine::ScopedRandom loaded(dice);
    Save::PlayerSaveData save = AccountDocument();
    save.inventory.emplace_back("health_potion", 2);
    StartRun(save);
    manager->RollDice();
    // Runs frames until the turn comes back to the player, with a limit of 600 frames, or 10 s, so
    // a stuck fight ends the loop instead of hanging the test.
    for (int i = 0; i < 600 && manager->Phase() != Combat::RiftCombatPhase::PlayerTurn; ++i)
        Frames(1.0 / 60.0);
    // The potion needs lost health to restore, so the test goes on only if the exchange hurt the
    // player.
    ASSERT_LT(manager->PlayerCurrentHealth(), manager->PlayerMaxHealth());
    // Throws away the fight's sounds, so the list below holds the potion's alone.
    Played();
    manager->UsePotion();
    // Once for the heal's popup and once for the potion itself.
    EXPECT_EQ(Played(), (std::vector<std::string>{"potion", "potion"}));
    EXPECT_FLOAT_EQ(Source().pitch, 1.05f);
    // A fixed 7 particles plus a burst of 12 scaled by the current strength, worked out through
    // Particles so the check holds at any preset.
    EXPECT_EQ(ui->Effects().LiveParticleCount(),
              7u + static_cast<std::size_t>(ui->Overdrive().Particles(12.0f)));
    manager->AbandonRun();
}

}  // namespace
}  // namespace Velmo::UI::Testing
