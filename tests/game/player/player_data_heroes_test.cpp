/*
 * Checks how a player's state handles its active hero: owning, choosing and binding it, losing its
 * definition, and buying dodge and counter-attack points, along with the rift speed and the auto
 * switches. Tests load a save document through the fixture and act on the PlayerData it returns.
 * Results are read from the getters, from session.queued, where queued saves appear as documents,
 * or from Saved(player). Hero definitions are passed by address, so their lifetime matters.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/character_class_data.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using Save::PlayerSaveData;

// The name is built from the id, so Hero("mage", ...) is called "Herói mage"; the withdrawal test
// repeats that string to look up the default dodge.
UI::CharacterClassData Hero(const std::string& id, std::int32_t dodge, std::int32_t counter) {
    UI::CharacterClassData hero;
    hero.classId = id;
    hero.className = "Herói " + id;
    hero.dodge = dodge;
    hero.counterAttack = counter;
    return hero;
}

class PlayerHeroesTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("4f1c9a7e-player", "Aline");
    }

    // An account whose active hero is `mage`, with skill fragments and a dodge transcendence level.
    PlayerData& LoadMage(std::int32_t fragments, std::int32_t dodgeTranscendence = 0) {
        // Loading binds no definition, so SelectedClass() is null until a test binds or activates
        // one. A transcendence entry is written only for a positive level.
        PlayerSaveData save = AccountDocument();
        save.ownedCharacterIds = {"mage"};
        save.activeCharacterId = "mage";
        save.skillFragments = fragments;
        if (dodgeTranscendence > 0) save.transcendenceSkills = {{"dodge", dodgeTranscendence}};
        return Load(save);
    }
};

TEST_F(PlayerHeroesTest, SpeedCyclesUpToTheCeilingAndBackToOne) {
    PlayerData& player = Load(AccountDocument());
    std::vector<std::int32_t> cycle;
    // From 1 the speed doubles up to the default ceiling of 8 and then wraps, so five calls read
    // 2, 4, 8, 1, 2, and each call queues one save.
    for (int i = 0; i < 5; ++i) cycle.push_back(player.CycleRiftSpeedMultiplier());
    EXPECT_EQ(cycle, (std::vector<std::int32_t>{2, 4, 8, 1, 2}));
    EXPECT_EQ(session.queued.size(), 5u);

    PlayerSaveData fast = AccountDocument();
    fast.riftSpeedMultiplier = 16;
    EXPECT_EQ(Load(fast).CycleRiftSpeedMultiplier(), 1);

    PlayerSaveData odd = AccountDocument();
    odd.riftSpeedMultiplier = 3;
    EXPECT_EQ(Load(odd).RiftSpeedMultiplier(), 1);
    // 3 and 1000 are no powers of two, 0 and -8 are not positive, and 2048 is a power of two
    // beyond the accepted range.
    for (const std::int32_t value : {3, 0, -8, 2048, 1000})
        EXPECT_EQ(PlayerData::NormalizeRiftSpeed(value), 1);
}

TEST_F(PlayerHeroesTest, TheServerCeilingIsEightOrAHigherPowerAndLowersTheChosenSpeed) {
    PlayerData& player = Load(AccountDocument());
    struct Case {
        std::int32_t value;
        std::int32_t ceiling;
    };
    for (const Case& c :
         {Case{4, 8}, Case{8, 8}, Case{16, 16}, Case{1024, 1024}, Case{100, 8}, Case{2048, 8}}) {
        // The same player takes the cases in turn, so 100 arriving after 1024 shows that a refused
        // value puts the ceiling back to 8 instead of keeping the previous one. 4 is raised to 8.
        player.SetServerSpeedCeiling(c.value);
        EXPECT_EQ(player.ServerUnlockedSpeedCeiling(), c.ceiling) << c.value;
    }
    player.SetServerSpeedCeiling(1024);
    player.SetRiftSpeedMultiplier(256, false);
    // Lowering the ceiling overwrites the chosen 256 with 64. Raising it again does not bring 256
    // back, so the cut is more than a limit applied on reading.
    player.SetServerSpeedCeiling(64);
    EXPECT_EQ(player.RiftSpeedMultiplier(), 64);
    player.SetServerSpeedCeiling(1024);
    EXPECT_EQ(player.RiftSpeedMultiplier(), 64);
}

TEST_F(PlayerHeroesTest, UnlockingAnOwnedHeroAnswersFalseButCanStillMakeItActive) {
    const UI::CharacterClassData mage = Hero("Mage", 55, 35);
    const UI::CharacterClassData rogue = Hero("rogue", 70, 20);
    PlayerData& player = LoadMage(0);
    // The answer tells whether the hero was newly added, not whether it became active: "Mage"
    // matches the owned "mage", so the call returns false yet selects the definition.
    EXPECT_FALSE(player.UnlockCharacter(&mage, true, false));
    EXPECT_EQ(player.SelectedClass(), &mage);
    EXPECT_EQ(player.DodgeAttribute(), 55);

    EXPECT_TRUE(player.UnlockCharacter(&rogue, false, true));
    EXPECT_EQ(player.ActiveCharacterId(), "mage");
    EXPECT_EQ(session.queued.back().ownedCharacterIds, (std::vector<std::string>{"mage", "rogue"}));
    EXPECT_TRUE(player.TrySetActiveCharacter(&rogue, false));
    EXPECT_EQ(player.ActiveCharacterId(), "rogue");
    EXPECT_EQ(player.CounterAttackAttribute(), 20);

    const UI::CharacterClassData stranger = Hero("knight", 40, 40);
    EXPECT_FALSE(player.TrySetActiveCharacter(&stranger, true));
    EXPECT_FALSE(player.UnlockCharacter(nullptr, true, true));
    const UI::CharacterClassData blank = Hero(" ", 1, 1);
    EXPECT_FALSE(player.UnlockCharacter(&blank, true, true));
    EXPECT_EQ(player.ActiveCharacterId(), "rogue");
}

TEST_F(PlayerHeroesTest, BindingAttachesOnlyTheActiveHerosDefinition) {
    PlayerData& player = LoadMage(0);
    const UI::CharacterClassData rogue = Hero("rogue", 70, 20);
    EXPECT_FALSE(player.BindCharacterDefinition(&rogue));
    EXPECT_EQ(player.ActiveCharacterId(), "mage");
    EXPECT_EQ(player.SelectedClass(), nullptr);

    // The id matches "mage" once trimmed and lower-cased. Binding makes dodge read the
    // definition's 61 but queues no save.
    const UI::CharacterClassData mage = Hero("  MAGE ", 61, 33);
    EXPECT_TRUE(player.BindCharacterDefinition(&mage));
    EXPECT_EQ(player.SelectedClass(), &mage);
    EXPECT_EQ(player.DodgeAttribute(), 61);
    EXPECT_TRUE(session.queued.empty());
}

TEST_F(PlayerHeroesTest, AWithdrawnHeroReadsAsNone) {
    PlayerData& player = LoadMage(3);
    auto live = std::make_unique<UI::CharacterClassData>(Hero("mage", 77, 66));
    ASSERT_TRUE(player.BindCharacterDefinition(live.get()));
    EXPECT_EQ(player.DodgeAttribute(), 77);
    live.reset();
    EXPECT_EQ(player.SelectedClass(), nullptr);

    // The next recalculation falls back to the defaults of the hero's id and name.
    std::string message;
    EXPECT_TRUE(player.TryUpgradeDodge(message));
    // With the definition gone, the base comes from the default for this id and name, plus the one
    // point just bought, held at 100.
    const std::int32_t fallback = UI::CharacterClassData::GetDefaultDodge("mage", "Herói mage", "");
    EXPECT_EQ(player.DodgeAttribute(), std::min(fallback + 1, 100));
    EXPECT_EQ(Saved(player).classId, "mage");
}

TEST_F(PlayerHeroesTest, BuyingAttributePoints) {
    const UI::CharacterClassData mage = Hero("mage", 90, 40);
    struct Case {
        const char* name;
        std::int32_t fragments;
        std::int32_t dodgeTranscendence;
        std::int32_t cap;
        bool dodge;
        bool bought;
        const char* message;
    };
    // The price is one fragment, and the limit is compared with the stored value plus
    // transcendence. Stored 90 with transcendence 9 reads 99; a configured cap of 400 counts as
    // 100, so one more point fits and the message names 100.
    const Case cases[] = {
        {"no fragment", 0, 0, 95, true, false, "Você precisa de 1 Fragmento de Habilidade."},
        {"dodge", 2, 0, 95, true, true, "Esquiva aumentou para 91."},
        {"counter", 2, 0, 95, false, true, "Contra-ataque aumentou para 41."},
        // Stored 90 plus transcendence 5 is already at the cap.
        {"capped by transcendence", 2, 5, 95, true, false, "Esquiva já atingiu o limite de 95."},
        {"cap above 100 reads 100", 2, 9, 400, true, true, "Esquiva aumentou para 100."},
        {"counter capped", 2, 0, 40, false, false, "Contra-ataque já atingiu o limite de 40."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSaveData save = AccountDocument();
        save.ownedCharacterIds = {"mage"};
        save.activeCharacterId = "mage";
        save.skillFragments = c.fragments;
        if (c.dodgeTranscendence > 0) save.transcendenceSkills = {{"dodge", c.dodgeTranscendence}};
        PlayerData& player = Load(save, {.skillAttributeCap = c.cap});
        ASSERT_TRUE(player.BindCharacterDefinition(&mage));
        session.queued.clear();

        std::string message;
        EXPECT_EQ(c.dodge ? player.TryUpgradeDodge(message) : player.TryUpgradeCounterAttack(message),
                  c.bought);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(player.SkillFragments(), c.bought ? c.fragments - 1 : c.fragments);
        EXPECT_EQ(player.Statistics().skillFragmentsSpent, c.bought ? 1 : 0);
        EXPECT_EQ(session.queued.size(), c.bought ? 1u : 0u);
        if (c.bought) {
            // An empty id stands for the active hero, and " MAGE" finds the same hero after
            // normalising.
            EXPECT_EQ(
                c.dodge ? player.GetDodgeUpgradeBonus("") : player.GetCounterAttackUpgradeBonus(" MAGE"), 1);
            EXPECT_EQ(session.queued.back().characterSkillUpgrades.size(), 1u);
        }
    }
}

TEST_F(PlayerHeroesTest, WithoutAnActiveHeroNoPointIsBought) {
    PlayerSaveData save = AccountDocument();
    // Four fragments would pay for a point, so the refusal comes from the absent hero, and nothing
    // is charged.
    save.skillFragments = 4;
    PlayerData& player = Load(save);
    std::string message;
    EXPECT_FALSE(player.TryUpgradeDodge(message));
    EXPECT_EQ(message, "Nenhum personagem ativo.");
    EXPECT_EQ(player.SkillFragments(), 4);
}

TEST_F(PlayerHeroesTest, DodgeReadsTheStoredValuePlusTranscendenceWithinRange) {
    PlayerSaveData save = AccountDocument();
    save.dodgeAttribute = 98;
    // 98 plus 5 would be 103 and reads 100; counter-attack reads its stored 40 plus 2.
    save.transcendenceSkills = {{"dodge", 5}, {"counter", 2}};
    PlayerData& player = Load(save);
    EXPECT_EQ(player.DodgeAttribute(), 100);
    EXPECT_EQ(player.CounterAttackAttribute(), 42);
    // The bonus is not stored.
    EXPECT_EQ(Saved(player).dodgeAttribute, 98);
}

TEST_F(PlayerHeroesTest, SwitchesSaveWhenLoaded) {
    PlayerData& player = Load(AccountDocument());
    player.ToggleAutoDodge();
    player.ToggleAutoBattle();
    // Asserted, since back() below must not run on an empty queue.
    ASSERT_EQ(session.queued.size(), 2u);
    EXPECT_TRUE(session.queued.back().autoDodgeEnabled);
    EXPECT_TRUE(session.queued.back().autoBattleEnabled);
    // The second argument turns saving off: the switch changes in memory and the queue stays at
    // two.
    player.SetAutoBattleEnabled(false, false);
    EXPECT_EQ(session.queued.size(), 2u);
    EXPECT_FALSE(player.AutoBattleEnabled());
}

}  // namespace
}  // namespace Velmo::Player
