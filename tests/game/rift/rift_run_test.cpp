// A run played through the manager's operations with loaded dice: the enemies a floor spawns, what a kill
// pays, how a run ends and what it records.

#include <gtest/gtest.h>

#include "engine/core/preferences.h"
#include "engine/core/scripted_random.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "game/save/velmo_audio_preferences.h"
#include "rift_run_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::Combat::Testing {
namespace {

using Engine::ScopedRandom;
using Engine::ScriptedRandom;

// Tests load the player before configuring a rift, because the choice is checked against that
// player's level.
class RiftRunTest : public RiftRunFixture {
protected:
    // A rift entered at the tier, for a player of the level.
    void EnterRiftAt(std::int32_t level, std::int32_t tier) {
        Save::PlayerSaveData save = AccountDocument();
        save.playerLevel = level;
        Player(save);
        Manager();
        rift.displayName = "Fenda Cinzenta";
        ASSERT_TRUE(manager->ConfigureNextRiftV26(&rift, tier));
        manager->EnterRift();
    }

    Rifts::RiftDefinition rift;
};

TEST_F(RiftRunTest, EnemiesGrowWithThePowerLevelTheBossAndTheTormentTier) {
    struct Row {
        const char* name;
        std::int32_t health, damageMin, damageMax, xp, gold, layers;
    };
    Player();
    RiftCombatManager& run = Manager();
    run.EnterRift();
    // The same enemy component is set up again for each run of this manager, so the reference
    // stays valid after AbandonRun. Another call to Manager would destroy both.
    const RiftEnemyCombatant& enemy = *scene.FindComponent<RiftEnemyCombatant>();
    // Reads what the live enemy and the manager hold after a spawn, while computed below asks the
    // manager's formulas for a power level without spawning anything.
    const auto spawned = [&](const char* name) {
        return Row{name,
                   enemy.MaxHealth(),
                   enemy.DamageMin(),
                   enemy.DamageMax(),
                   run.CurrentEnemyXpReward(),
                   run.CurrentEnemyGoldReward(),
                   enemy.BarrierLayers()};
    };
    const auto computed = [&](const char* name, std::int32_t p, bool boss) {
        // Only the damage and the barrier take the boss into account here; health, XP and gold are
        // asked for with 1.0f, so the boss row shows their plain values at level 25.
        const float damage = boss ? run.GetBossDamageMultiplier() : 1.0f;
        const RPG::EnemyDamageRange range = run.GetEnemyDamageRange(p, damage);
        return Row{name,
                   run.GetEnemyHealth(p, 1.0f),
                   range.min,
                   range.max,
                   run.GetEnemyXp(p, 1.0f),
                   run.GetEnemyGold(p, 1.0f),
                   run.GetBarrierLayersForPowerLevel(p, boss)};
    };
    std::vector<Row> rows{spawned("P1"), computed("P2", 2, false), computed("P25 boss", 25, true)};
    run.AbandonRun();

    Save::PlayerSaveData save = AccountDocument();
    // Level 30 is enough for the third tier. Compared with the P1 row, that tier yields 100 times
    // the health, 8 times the XP and gold, and 20 barrier layers.
    save.playerLevel = 30;
    Player(save);
    ASSERT_TRUE(run.ConfigureNextRiftV26(&rift, 3));
    run.EnterRift();
    rows.push_back(spawned("P1 tier III"));

    const std::vector<Row> expected{
        {"P1", 100, 7, 12, 100, 15, 0},
        {"P2", 118, 8, 13, 112, 16, 0},
        {"P25 boss", 532, 272, 466, 388, 51, 6},
        {"P1 tier III", 10000, 32, 55, 800, 120, 20},
    };
    // Stops the test on a size mismatch, since the loop indexes both lists with the same counter.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(rows[i].health, expected[i].health);
        EXPECT_EQ(rows[i].damageMin, expected[i].damageMin);
        EXPECT_EQ(rows[i].damageMax, expected[i].damageMax);
        EXPECT_EQ(rows[i].layers, expected[i].layers);
        EXPECT_EQ(rows[i].xp, expected[i].xp);
        EXPECT_EQ(rows[i].gold, expected[i].gold);
    }
    EXPECT_TRUE(run.IsBossFloor(25));
    // Zero divides evenly by every interval, so a plain remainder check would take it for a boss
    // floor.
    EXPECT_FALSE(run.IsBossFloor(0));
    // The number of enemies steps up between floors 5 and 6, from one to two, and has reached four
    // by floor 16.
    EXPECT_EQ(run.GetEnemiesPerFloor(5), 1);
    EXPECT_EQ(run.GetEnemiesPerFloor(6), 2);
    EXPECT_EQ(run.GetEnemiesPerFloor(16), 4);
}

TEST_F(RiftRunTest, AKillPaysTheRunPermanentExperienceGoldAndAPotion) {
    Player::PlayerData& player = Player();
    // With two enemies on the floor, one kill leaves the floor unfinished, so the run goes on to a
    // next enemy and the rewards can be read while it is still active.
    balance.baseEnemiesPerFloor = 2;
    Manager({}, true);
    ScriptedRandom dice({20});
    ScopedRandom loaded(dice);
    manager->EnterRift();
    EXPECT_EQ(manager->CombatLog(), "Power Level 1. 2 inimigos surgiram.");
    manager->RollDice();
    // The roll only starts the turn; its outcome arrives over the following ticks, so the rewards
    // are checked after running the scene.
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::ResolvingPlayerTurn);
    Run(2.5);

    EXPECT_EQ(
        screen->logs.back(),
        "20 NATURAL — HK. Sem Barreira restante, a entidade foi apagada pela rolagem. +100 XP da Run, +35 XP "
        "permanente, +35 PB, +35 XP do Passe, +15 ouro. +1 Poção de Vida. Próximo inimigo da fase.");
    // A natural 20 against an enemy without barrier removes all of its 100 health in one hit,
    // which the popup shows as the amount.
    EXPECT_NE(std::find(screen->notices.begin(), screen->notices.end(), "popup enemy 100 critical HK"),
              screen->notices.end());
    EXPECT_NE(std::find(screen->notices.begin(), screen->notices.end(),
                        "toast +1 POÇÃO DE VIDA / RECOMPENSA DE ABATE"),
              screen->notices.end());
    // The 100 run XP of the kill meets the first requirement exactly, so the run level rises to 2
    // and nothing carries over.
    EXPECT_EQ(manager->RunLevel(), 2);
    EXPECT_EQ(manager->RunExperience(), 0);
    EXPECT_EQ(player.Gold(), 15);
    EXPECT_EQ(player.PlayerExperience(), 35);
    EXPECT_EQ(player.BattlePoints(), 35);
    EXPECT_EQ(player.GetItemQuantity("health_potion"), 1);
    EXPECT_EQ(manager->EnemiesRemainingInFloor(), 1);
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::PlayerTurn);
    // The last-run record is kept up to date during the run, not only written at its end.
    EXPECT_EQ(player.LastRiftRun().enemiesDefeated, 1);
    EXPECT_TRUE(player.LastRiftRun().active);
}

TEST_F(RiftRunTest, APotionItemWithABlankIdPaysNoPotion) {
    Player::PlayerData& player = Player();
    Manager({}, true);
    // Replaces the potion the fixture had set. An id of nothing but spaces counts as no item: the
    // kill is still recorded, but neither the potion counter nor the toast reacts.
    manager->SetHealingPotion(&AddItem("   ", RPG::ItemType::Consumable, {}));
    ScriptedRandom dice({20});
    ScopedRandom loaded(dice);
    manager->EnterRift();
    manager->RollDice();
    Run(2.5);

    EXPECT_EQ(player.LastRiftRun().enemiesDefeated, 1);
    EXPECT_EQ(manager->RunPotionsEarned(), 0);
    EXPECT_EQ(std::find(screen->notices.begin(), screen->notices.end(),
                        "toast +1 POÇÃO DE VIDA / RECOMPENSA DE ABATE"),
              screen->notices.end());
}

TEST_F(RiftRunTest, ALevelUpGrowsHealthAndAnnouncesANewRank) {
    Save::PlayerSaveData save = AccountDocument();
    save.playerLevel = 9;
    // The 35 permanent XP of one kill bring this to 725, enough to leave level 9.
    save.playerExperience = 690;
    save.baseMaxHealth = 180;
    Player::PlayerData& player = Player(save);
    balance.baseEnemiesPerFloor = 2;
    Manager({}, true);
    ScriptedRandom dice({20});
    ScopedRandom loaded(dice);
    manager->EnterRift();
    EXPECT_EQ(manager->PlayerMaxHealth(), 180);
    manager->RollDice();
    Run(1.6);
    EXPECT_EQ(player.PlayerLevel(), 10);
    EXPECT_EQ(manager->PlayerMaxHealth(), 190);
    // Current health rises along with the maximum: the untouched hero goes from 180 of 180 to 190
    // of 190, not to 180 of 190.
    EXPECT_EQ(manager->PlayerCurrentHealth(), 190);
    EXPECT_NE(std::find(screen->notices.begin(), screen->notices.end(), "rank DESPERTO II"),
              screen->notices.end());
    // The potion toast of a kill that also levels up carries the level-up text as its subtitle in
    // place of the usual kill reward line.
    EXPECT_NE(std::find(screen->notices.begin(), screen->notices.end(),
                        "toast +1 POÇÃO DE VIDA / LEVEL UP  •  +10 HP"),
              screen->notices.end());
    EXPECT_NE(screen->logs.back().find(" +1 Poção de Vida. LEVEL UP x1 • +10 HP permanente."),
              std::string::npos);
}

TEST_F(RiftRunTest, RunLevelsClimbSeveralRequirementsAtOnce) {
    Player();
    Manager().EnterRift();
    // The return value is the number of levels gained: 450 XP pays for three requirements in one
    // call and takes the run from level 1 to 4.
    EXPECT_EQ(manager->AddRunExperience(450), 3);
    EXPECT_EQ(manager->RunLevel(), 4);
    // The true sum, 2147484000, does not fit into 32 bits, so the counter stays at the maximum. A
    // negative amount is ignored rather than subtracted.
    EXPECT_EQ(RiftCombatManager::SafeRunCounterAddV26(2147483000, 1000), 2147483647);
    EXPECT_EQ(RiftCombatManager::SafeRunCounterAddV26(5, -3), 5);
}

TEST_F(RiftRunTest, AVictoryInARiftEndsWithItsSummaryAndReturnsOnce) {
    // Makes the first floor the last one, so a single kill wins the run.
    balance.finalPowerLevel = 1;
    ScriptedRandom dice({20});
    ScopedRandom loaded(dice);
    EnterRiftAt(1, 1);
    manager->RollDice();
    Run(1.6);
    // The run first rests in RunEnded with its summary on show. The return to the lobby follows
    // within the next second and clears the active rift.
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::RunEnded);
    EXPECT_EQ(
        manager->CombatLog(),
        "A Fenda foi vencida.\n\nFenda Cinzenta  •  Suplicio I  •  Power 1  •  Run Lv. 2  •  1 abates  •  1 "
        "críticos  •  +1 poções  •  +15 ouro  •  +100 XP da Run  •  +35 XP permanente  •  +35 PB  •  +35 XP "
        "do Passe");
    Run(1.0);
    const Player::PlayerData& player = *Player::PlayerData::Instance();
    EXPECT_EQ(player.Statistics().runsWon, 1);
    EXPECT_EQ(player.Statistics().runsFinished, 1);
    EXPECT_TRUE(player.LastRiftRun().victory);
    EXPECT_EQ(player.LastRiftRun().powerLevel, 1);
    EXPECT_EQ(flow->returned, 1);
    EXPECT_EQ(manager->ActiveRiftV26(), nullptr);
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::Inactive);
}

TEST_F(RiftRunTest, ADeathIsRecordedOnceEvenWhenTheRunIsAbandonedAfterIt) {
    Player::PlayerData& player = Player();
    Manager();
    // Nine rolls of 1 against nine hits of 12 on 100 health.
    ScriptedRandom dice;
    // Each turn takes two numbers in this order: the player's D20, then the enemy's damage, here
    // 12, the top of the range at power level 1.
    for (int turn = 0; turn < 9; ++turn) dice.QueueInts({1, 12});
    ScopedRandom loaded(dice);
    manager->EnterRift();
    for (int turn = 0; turn < 9; ++turn) {
        // A roll only makes sense in the player's turn, so each pass waits until the enemy's
        // answer to the previous roll is over.
        ASSERT_TRUE(RunUntil([&] { return manager->Phase() == RiftCombatPhase::PlayerTurn; }, 5.0));
        manager->RollDice();
        Run(0.1);
    }
    ASSERT_TRUE(RunUntil([&] { return manager->Phase() == RiftCombatPhase::RunEnded; }, 5.0));
    EXPECT_EQ(manager->CombatLog(),
              "Você caiu dentro da Fenda.\n\nPower 1  •  Run Lv. 1  •  0 abates  •  0 críticos  •  +0 poções "
              " •  +0 "
              "ouro  •  +0 XP da Run  •  +0 XP permanente  •  +0 PB  •  +0 XP do Passe");
    EXPECT_EQ(manager->RollResultText(), "D20: 1 FALHA    D4: —");
    // Abandoning in RunEnded must not add a second finished run, turn the death into an
    // abandonment or return to the lobby twice.
    manager->AbandonRun();
    Run(1.0);
    EXPECT_EQ(player.Statistics().deaths, 1);
    EXPECT_EQ(player.Statistics().runsFinished, 1);
    EXPECT_TRUE(player.LastRiftRun().died);
    EXPECT_FALSE(player.LastRiftRun().abandoned);
    // Eight hits make 96 and leave 4 health. The ninth counts in full, so the record holds 108
    // although only 100 health was there to lose.
    EXPECT_EQ(player.LastRiftRun().damageTaken, 108);
    EXPECT_EQ(player.LastRiftRun().naturalOnes, 9);
    EXPECT_EQ(flow->returned, 1);
}

// Counts how often the run asks the lobby to show its last result.
class CountingLobby : public Engine::Component, public RiftLobby {
public:
    void ShowLastRiftResult() override { ++shown; }
    int shown = 0;
};

TEST_F(RiftRunTest, WithoutAScreenFlowTheRunSwitchesTheLobbyAndItsOwnObject) {
    balance.finalPowerLevel = 1;
    Player();
    Engine::GameObject& city = scene.CreateObject("city");
    // Neither the test nor the fixture hands this lobby to the manager, which has to reach it
    // through the scene.
    CountingLobby* lobby = scene.CreateObject("menu", &city).AddComponent<CountingLobby>();
    RiftCombatManager::Settings settings;
    settings.autoStartWhenEnabled = true;
    ScriptedRandom dice({20});
    ScopedRandom loaded(dice);
    RiftCombatManager& run = Manager(settings, false, false);
    // Automatic start does not happen while the component is being created; the run begins during
    // the ticks that follow.
    EXPECT_FALSE(run.RunActive());
    Run(0.05);
    ASSERT_TRUE(run.RunActive());

    run.EnterRift();  // ignored while the run is active
    run.RollDice();
    // Without a flow to hand over to, the manager switches off its own object at the end, and that
    // marks the return as done.
    ASSERT_TRUE(RunUntil([&] { return !run.Object().ActiveSelf(); }, 5.0));
    EXPECT_TRUE(city.ActiveSelf());
    EXPECT_EQ(lobby->shown, 1);
    EXPECT_TRUE(Player::PlayerData::Instance()->LastRiftRun().victory);
    Run(1.0);
    // A further second of ticks must not show the result again.
    EXPECT_EQ(lobby->shown, 1);
}

TEST_F(RiftRunTest, TheRollBreaksTheBarrierAndReducesEachPartOnItsOwn) {
    // The second row shows why parts are reduced one by one: 7 becomes 3.5 and rounds to 4, 3
    // becomes 1.5 and rounds to 2, 1 becomes 0.5 and is lifted to 1, and the guaranteed 5 becomes
    // 2.5 and rounds to 2. That makes 9, where halving the sum of 16 would give 8. In the first
    // row the 20 spends itself on the layer and only the 9 does damage, 4.5 rounded to 4.
    struct Case {
        const char* name;
        std::int32_t d20Count, d4Count, guaranteedDamage;
        std::vector<int> faces;
        const char* breakdown;
        const char* log;
        std::int32_t enemyHealth, layers;
    };
    // Tier II: ten layers that halve every part, on 1000 health.
    const std::vector<Case> cases{
        {"a 20 breaks a layer before the 9 lands",
         2,
         0,
         0,
         {20, 9},
         "D20: 20 QUEBRA | 9    D4: —    Barreira: 10→9",
         "Você quebrou 1 camada da Barreira e causou 4 de dano.",
         996,
         9},
        {"every part halved and rounded to even, at least 1",
         1,
         2,
         5,
         {7, 3, 1},
         "D20: 7    D4: 3 | 1    Garantido: +5    Barreira: 10→10",
         "Você causou 9 de dano.",
         991,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save::PlayerSaveData save = AccountDocument();
        // The lowest level that may enter the second tier; 19 is refused.
        save.playerLevel = 20;
        save.d20Count = c.d20Count;
        save.d4Count = c.d4Count;
        save.guaranteedDamage = c.guaranteedDamage;
        Player(save);
        ScriptedRandom dice;
        // The faces are used up in the order of the breakdown, D20s first and then D4s. Guaranteed
        // damage takes no roll.
        for (const int face : c.faces) dice.QueueInts({face});
        ScopedRandom loaded(dice);
        Manager();
        ASSERT_TRUE(manager->ConfigureNextRiftV26(&rift, 2));
        manager->EnterRift();
        manager->RollDice();
        Run(1.0);
        EXPECT_EQ(manager->RollResultText(), c.breakdown);
        EXPECT_EQ(manager->CombatLog(), c.log);
        EXPECT_EQ(manager->EnemyCurrentHealth(), c.enemyHealth);
        EXPECT_EQ(manager->EnemyBarrierLayers(), c.layers);
        // Ends the run while this row's dice are still loaded; the next row builds a new manager.
        manager->AbandonRun();
    }
}

TEST_F(RiftRunTest, TheRiftChoiceIsCheckedAgainstThePlayersLevel) {
    Save::PlayerSaveData save = AccountDocument();
    save.playerLevel = 19;
    Player(save);
    RiftCombatManager& run = Manager();
    EXPECT_FALSE(run.ConfigureNextRiftV26(&rift, 2));
    EXPECT_FALSE(run.ConfigureNextRiftV26(nullptr, 1));
    // A tier below 1 is raised to 1 rather than refused.
    EXPECT_TRUE(run.ConfigureNextRiftV26(&rift, 0));
    EXPECT_EQ(run.PendingTormentV26(), 1);
    // Changed after the choice was accepted, but still within the player's level of 19, so the
    // check on entering passes as well.
    rift.requiredPlayerLevel = 5;
    run.EnterRift();
    EXPECT_EQ(run.ActiveRiftV26(), &rift);
    run.AbandonRun();
    // Taken over once: the next run plays the default rift.
    run.EnterRift();
    EXPECT_EQ(run.ActiveRiftV26(), nullptr);
    run.AbandonRun();

    // A rift the level no longer allows at the start falls back to the default rift.
    rift.requiredPlayerLevel = 1;
    ASSERT_TRUE(run.ConfigureNextRiftV26(&rift, 1));
    // The manager refers to the same rift object, so raising the requirement now makes the second
    // check, on entering, fail. The run then starts all the same, with no rift and at tier 1.
    rift.requiredPlayerLevel = 50;
    // Has to exist before EnterRift, which writes the warning.
    Velmo::Testing::ExpectLog warning(Engine::LogLevel::Warning, "[V26] Suplicio ou Fenda bloqueado.");
    run.EnterRift();
    EXPECT_EQ(run.ActiveRiftV26(), nullptr);
    EXPECT_EQ(run.ActiveTormentV26(), 1);
}

TEST_F(RiftRunTest, TheArenaWearsTheRiftsBackdropAndMusicUntilTheReturn) {
    Player();
    RiftCombatManager& run = Manager();
    Engine::SpriteRenderer* backdrop =
        scene.CreateObject("backdrop").AddComponent<Engine::SpriteRenderer>("art/arena.svg");
    // Set before entering, so that the sprite shown at that time can be put back when the run is
    // abandoned.
    run.SetArenaBackground(backdrop);
    rift.backgrounds = {Engine::AssetPath{"art/rift_a.svg"}};
    rift.musicTracks = {Engine::AssetPath{"audio/rift.ogg"}};
    rift.musicVolume = 0.5f;
    ScriptedRandom dice({0, 0});
    ScopedRandom loaded(dice);
    ASSERT_TRUE(run.ConfigureNextRiftV26(&rift, 1));
    run.EnterRift();
    EXPECT_EQ(backdrop->sprite, "art/rift_a.svg");
    ASSERT_NE(run.MusicSourceV26(), nullptr);
    EXPECT_EQ(run.MusicSourceV26()->clip, "audio/rift.ogg");
    EXPECT_TRUE(run.MusicSourceV26()->loop);
    // The volume heard is the rift's own volume times the player's music volume, which is 0.8
    // while no store is set. With the store at 0 and then at 1 the result is 0 and 0.5.
    EXPECT_FLOAT_EQ(run.MusicSourceV26()->volume, 0.5f * 0.8f);
    // The player's music volume is heard at once, silence included.
    Engine::PreferenceStore preferences;
    preferences.SetFloat(Save::VelmoAudioPreferences::MusicKey, 0.0f);
    Save::VelmoAudioPreferences::SetStore(&preferences);
    // Two frames are enough: the volume is worked out again while the music plays, not just when
    // it starts.
    Run(0.02);
    EXPECT_FLOAT_EQ(run.MusicSourceV26()->volume, 0.0f);
    preferences.SetFloat(Save::VelmoAudioPreferences::MusicKey, 1.0f);
    Run(0.02);
    EXPECT_FLOAT_EQ(run.MusicSourceV26()->volume, 0.5f);
    // The store is shared by the whole program and points to a local object, so it has to be
    // detached before that object goes out of scope.
    Save::VelmoAudioPreferences::SetStore(nullptr);
    run.AbandonRun();
    EXPECT_EQ(backdrop->sprite, "art/arena.svg");
    // The source itself stays after the run and is only stopped.
    EXPECT_FALSE(run.MusicSourceV26()->IsPlaying());
}

TEST_F(RiftRunTest, WithoutFightersNoRunStarts) {
    Player();
    // Built without the fixture's Manager, which would add both fighters. Starting then logs the
    // error and leaves the run inactive.
    RiftCombatManager* run = scene.CreateObject("bare rift").AddComponent<RiftCombatManager>();
    Velmo::Testing::ExpectLog error(Engine::LogLevel::Error, "Player ou Enemy Combatant não configurado");
    run->StartRun();
    EXPECT_FALSE(run->RunActive());
}

TEST_F(RiftRunTest, PopupsStartAboveTheFightersPictures) {
    Player();
    RiftCombatManager& run = Manager();
    auto* fighter = root->GetComponentInChildren<RiftPlayerCombatant>();
    auto* enemy = root->GetComponentInChildren<RiftEnemyCombatant>();
    fighter->Object().AddComponent<Engine::Transform>(Engine::Vector3{-2.0f, 1.0f, 0.0f});
    enemy->Object().AddComponent<Engine::Transform>(Engine::Vector3{3.0f, 0.5f, 0.0f})->localScale = {2, 2,
                                                                                                      1};
    // The enemy's picture has a known size: its top centre, raised by 0.25. The player's has none.
    Engine::SpriteRenderer* picture = enemy->Object().AddComponent<Engine::SpriteRenderer>();
    // Half the height of 1.5 is 0.75, and the vertical scale of 2 makes it 1.5 above the enemy's
    // position, before the 0.25 is added.
    picture->size = Engine::Vector2{1.5f, 1.5f};
    enemy->SetSpriteRenderer(picture);
    scene.Tick(0.0);
    EXPECT_EQ(run.EnemyDamageWorldPosition(), (Engine::Vector3{3.0f, 0.5f + 1.5f + 0.25f, 0.0f}));
    // Without a picture to measure, the popup starts a fixed 1.25 above the fighter's position:
    // 1.0 becomes 2.25. That both heights come to 2.25 is chance.
    EXPECT_EQ(run.PlayerDamageWorldPosition(), (Engine::Vector3{-2.0f, 2.25f, 0.0f}));
}

}  // namespace
}  // namespace Velmo::Combat::Testing
