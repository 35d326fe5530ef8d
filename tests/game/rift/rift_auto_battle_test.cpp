// The automatic battle's stop rules and its hold while the settings panel is open.

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "rift_run_fixture.h"

namespace Velmo::Combat::Testing {
namespace {

class RiftAutoBattleTest : public RiftRunFixture {
protected:
    // The settings callback needs a loaded player and has to run before EnterRift, so that a stop
    // rule is already in force when the first floor starts.
    void StartAutoRun(std::int32_t guaranteedDamage,
                      const std::function<void(Player::PlayerData&)>& settings) {
        Save::PlayerSaveData save = AccountDocument();
        save.autoBattleEnabled = true;
        save.guaranteedDamage = guaranteedDamage;
        Player::PlayerData& player = Player(save);
        settings(player);
        Manager({}, true);
        manager->EnterRift();
    }
};

TEST_F(RiftAutoBattleTest, AStopRuleSwitchesTheBattleOffAndSaysWhy) {
    struct Case {
        const char* name;
        std::int32_t guaranteedDamage;
        std::function<void(Player::PlayerData&)> settings;
        const char* reason;
        // Null where the test does not check how the combat log ends.
        const char* logEnd;
    };
    const std::vector<Case> cases{
        {"no potions", 0, [](Player::PlayerData& p) { p.SetV20AutoStopIfNoPotions(true, false); },
         "sem poções disponíveis", "BATALHA AUTOMÁTICA DESATIVADA — sem poções disponíveis."},
        {"power reached at the floor's start", 1000,
         [](Player::PlayerData& p) { p.SetV20AutoStopAtPower(true, 3, false); }, "Power 3 alcançado",
         "BATALHA AUTOMÁTICA DESATIVADA — Power 3 alcançado.  AUTO BATTLE pausada: Power 3 alcançado."},
        {"a natural 20", 0, [](Player::PlayerData& p) { p.SetV20AutoStopOnNaturalTwenty(true, false); },
         "20 Natural detectado", nullptr},
        {"low health", 0, [](Player::PlayerData& p) { p.SetV20AutoStopLowHealth(true, 99, false); },
         "HP crítico: ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SeedGlobalRandom(3);
        Engine::ScriptedRandom twenties({20, 20, 20});
        // Filled only for the natural 20 case, where scripted twenties replace the seeded
        // generator until the end of this pass. The choice hangs on the reason text, so a change
        // to that text must be made in both places.
        std::optional<Engine::ScopedRandom> loaded;
        if (std::string_view(c.reason) == "20 Natural detectado") loaded.emplace(twenties);
        StartAutoRun(c.guaranteedDamage, c.settings);
        // The stop shows in the player's own setting: the rule switches automatic battle off
        // there, not just in the manager.
        ASSERT_TRUE(RunUntil([&] { return !Player::PlayerData::Instance()->AutoBattleEnabled(); }, 10.0));
        const std::string stop = std::string("stop ") + c.reason;
        EXPECT_NE(std::find_if(screen->notices.begin(), screen->notices.end(),
                               [&](const std::string& notice) { return notice.starts_with(stop); }),
                  screen->notices.end());
        if (c.logEnd != nullptr) {
            EXPECT_TRUE(manager->CombatLog().ends_with(c.logEnd)) << manager->CombatLog();
        }
        // Nothing decides any more.
        const RiftCombatPhase phase = manager->Phase();
        const std::int32_t kills = manager->RunEnemiesDefeated();
        Run(3.0);
        // A battle that stopped on the player's turn must still wait there. In another phase the
        // turn under way may play on, which is why one more defeat is allowed below.
        if (phase == RiftCombatPhase::PlayerTurn) {
            EXPECT_EQ(manager->Phase(), RiftCombatPhase::PlayerTurn);
        }
        EXPECT_LE(manager->RunEnemiesDefeated(), kills + 1);
        // Ends the run before the next case puts a new player in place.
        manager->AbandonRun();
    }
}

// The panel holds the decision without switching automatic battle off. After it closes, the
// decision falls between 0.2 and 0.4, so the 2.0 spent with the panel open does not count towards
// that wait.
TEST_F(RiftAutoBattleTest, AnOpenSettingsPanelHoldsTheNextDecision) {
    Engine::ScriptedRandom dice({5});
    Engine::ScopedRandom loaded(dice);
    StartAutoRun(0, [](Player::PlayerData&) {});
    manager->SetV20AutoConfigurationOpen(true);
    Run(2.0);
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::PlayerTurn);
    EXPECT_TRUE(manager->AutoBattleEnabled());
    manager->SetV20AutoConfigurationOpen(false);
    Run(0.2);
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::PlayerTurn);
    Run(0.2);
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::ResolvingPlayerTurn);
    // The callback changed no settings, so this is the summary of the defaults.
    EXPECT_EQ(manager->GetV20AutoSummary(), "AUTO ⚙  ∞  •  HP<25%");
}

}  // namespace
}  // namespace Velmo::Combat::Testing
