// Whatever document an account brings, the state it loads into writes a document that loads back into the
// same state: load, save, load, save gives the same document twice, and no balance reads negative.

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/player/player_data.h"
#include "game/save/save_json.h"
#include "player_fixture.h"
#include "random_document.h"

namespace Velmo::Player {
namespace {

using Save::PlayerSaveData;

class PlayerRoundTripTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("4f1c9a7e-player", "Aline");
    }

    // A random document made loadable: created, named.
    PlayerSaveData Document(std::mt19937_64& random, bool extreme) {
        // The random values are kept as generated, out-of-range ones included; only the creation
        // flag and an unusable name are replaced below.
        PlayerSaveData save = Save::Testing::RandomDocument(random, extreme);
        save.accountCreated = true;
        if (Engine::IsBlank(save.playerName) || !Engine::IsValidUtf8(save.playerName))
            save.playerName = "Aline";
        return save;
    }
};

// Checks the loaded state; the overload below checks the written document. Level and base maximum
// health have a floor of 1, the balances a floor of 0.
void ExpectNoNegativeBalance(const PlayerData& player) {
    EXPECT_GE(player.PlayerLevel(), 1);
    EXPECT_GE(player.PlayerExperience(), 0);
    EXPECT_GE(player.Gold(), 0);
    EXPECT_GE(player.BaseMaxHealth(), 1);
    for (const std::int32_t balance :
         {player.SkillFragments(), player.BattlePoints(), player.SlotTickets(), player.SoulEssence(),
          player.D4Count(), player.D20Count(), player.GuaranteedDamage()})
        EXPECT_GE(balance, 0);
    EXPECT_LE(player.SlotHistory().size(), 12u);
    EXPECT_GE(player.TotalPlayTimeSeconds(), 0.0);
    // Strictly positive: a stack that runs down to zero has to leave the inventory, not stay as an
    // empty entry.
    for (const auto& stack : player.Inventory()) EXPECT_GT(stack.quantity, 0);
    EXPECT_GE(player.Statistics().totalDamageDealt, 0);
    EXPECT_GE(player.Statistics().runsStarted, 0);
}

void ExpectNoNegativeBalance(const PlayerSaveData& save) {
    for (const std::int32_t value : {save.gold, save.playerExperience, save.battlePoints, save.slotTickets,
                                     save.soulEssence, save.skillFragments, save.d4Count, save.d20Count,
                                     save.guaranteedDamage, save.runsStarted, save.deaths, save.potionsUsed})
        EXPECT_GE(value, 0);
    EXPECT_GE(save.totalDamageDealt, 0);
    EXPECT_GE(save.goldEarned, 0);
    // Positive infinity would pass the comparison on the next line, so finiteness is checked
    // separately.
    EXPECT_TRUE(std::isfinite(save.totalPlayTimeSeconds));
    EXPECT_GE(save.totalPlayTimeSeconds, 0.0f);
    for (const auto& stack : save.inventory) EXPECT_GT(stack.quantity, 0);
}

TEST_F(PlayerRoundTripTest, RandomAndExtremeDocumentsSurviveLoadSaveLoad) {
    // The fixed seed replays the same engine sequence on each run, so the index in a failure's
    // trace leads back to the same document.
    std::mt19937_64 random(20261229);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        // Every third document is extreme: indices 0, 3, 6 and so on, 100 of the 300.
        const PlayerSaveData source = Document(random, i % 3 == 0);

        PlayerData& first = Load(source);
        // An assertion that ends the test, because the checks below mean nothing on an account
        // that did not load.
        ASSERT_TRUE(first.AccountLoaded());
        ExpectNoNegativeBalance(first);
        // Held as a separate document before the second load, so the comparison below does not
        // depend on what that load does to the first player.
        const PlayerSaveData once = Saved(first);
        EXPECT_TRUE(Save::Testing::NormalisationProblems(once).empty());
        ExpectNoNegativeBalance(once);

        PlayerData& second = Load(once);
        ExpectNoNegativeBalance(second);
        const PlayerSaveData twice = Saved(second);
        // Compares the two written documents, not the source: the first load may correct
        // out-of-range values, but a second pass must find nothing left to change.
        EXPECT_TRUE(Save::Testing::SameDocument(once, twice));
        // Expectations do not stop the loop, so it ends here after the first bad document instead
        // of repeating the failure for the rest.
        if (HasFailure()) break;
    }
}

// Every field the state holds reaches the document it writes: the written document is the normalised
// source, apart from the fields the state derives or stamps.
TEST_F(PlayerRoundTripTest, NoFieldIsLostBetweenTheDocumentAndTheState) {
    std::mt19937_64 random(99);
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        PlayerSaveData expected = Document(random, false);
        // Set before both the defaults and the load see the document, so each starts from one
        // already marked as migrated.
        expected.metaProgressionV16Migrated = true;
        expected.EnsureDefaults();
        const PlayerSaveData saved = Saved(Load(expected));

        // Taking over the saved value exempts a field from the comparison at the end. A braced
        // list of member pointers needs a single type, hence one loop for each field type.
        // Anything not copied over keeps the value of the normalised source and must match it.
        for (auto field : {&PlayerSaveData::accountId, &PlayerSaveData::classId,
                           &PlayerSaveData::originBuilding, &PlayerSaveData::activeCharacterId})
            expected.*field = saved.*field;
        for (auto field : {&PlayerSaveData::velmoBuildSchemaVersion, &PlayerSaveData::baseMaxHealth,
                           &PlayerSaveData::d20Count, &PlayerSaveData::riftSpeedMultiplier})
            expected.*field = saved.*field;
        // Stamped by the store with the session's user name; the item lists are cleaned on load (their own
        // tests cover how); the settings version is always written as 1.
        expected.playerName = saved.playerName;
        expected.inventory = saved.inventory;
        expected.equippedItems = saved.equippedItems;
        expected.v20SettingsVersion = saved.v20SettingsVersion;
        expected.characterCreated = saved.characterCreated;
        expected.ownedCharacterIds = saved.ownedCharacterIds;
        expected.totalPlayTimeSeconds = saved.totalPlayTimeSeconds;
        EXPECT_TRUE(Save::Testing::SameDocument(expected, saved)) << Save::WriteSaveJson(expected) << "\n"
                                                                  << Save::WriteSaveJson(saved);
        if (HasFailure()) break;
    }
}

TEST_F(PlayerRoundTripTest, NoSequenceOfOperationsMakesABalanceNegative) {
    std::mt19937_64 random(7);
    // The limits provoke overflow: adding 1 to a balance of 2147483647 leaves the 32-bit range,
    // and the minimum, -2147483648, has no positive counterpart if an operation negates it.
    const std::int32_t amounts[] = {0,
                                    1,
                                    -1,
                                    5,
                                    1000,
                                    std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::min()};
    const auto amount = [&random, &amounts] { return amounts[random() % std::size(amounts)]; };
    // Declared outside the rounds because players receive its address; it has to outlive each of
    // them. Its id matches the one used for adding, removing and counting below.
    RPG::ItemData ring;
    ring.itemId = "ring";
    ring.itemType = RPG::ItemType::Ring;
    UI::CharacterClassData hero;
    hero.classId = "mage";
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Even rounds start from an extreme document, so operations also run on balances that had
        // to be corrected on load.
        PlayerData& player = Load(Document(random, round % 2 == 0));
        for (int step = 0; step < 60; ++step) {
            std::string message;
            // The remainder runs from 0 to 11: cases 0 to 10 are listed and 11 falls to the
            // default. A new case needs a larger divisor, or it takes over the default's only
            // value.
            switch (random() % 12) {
                case 0:
                    player.AddItem("ring", amount());
                    break;
                case 1:
                    player.RemoveItem("ring", amount());
                    break;
                case 2:
                    // Picks either ring slot, so the same item can be tried in both. The result is
                    // ignored here and in the other operations: a refusal is fine as long as the
                    // checks after the step hold.
                    player.TryEquipItem(&ring,
                                        random() % 2 ? RPG::EquipmentSlot::Ring1 : RPG::EquipmentSlot::Ring2);
                    break;
                case 3:
                    player.Unequip(RPG::EquipmentSlot::Ring1);
                    break;
                case 4:
                    player.AddPlayerExperienceOnly(amount(), false);
                    break;
                case 5:
                    player.TryUpgradeDodge(message);
                    break;
                case 6:
                    player.TryUpgradeCounterAttack(message);
                    break;
                case 7:
                    player.UnlockCharacter(&hero, true, false);
                    break;
                case 8:
                    player.RegisterDamageDealt(amount());
                    break;
                case 9:
                    player.RegisterRiftBarrierBroken(amount());
                    break;
                case 10:
                    player.RegisterPotionEarned(amount());
                    break;
                default:
                    player.SetServerSpeedCeiling(amount());
                    break;
            }
            // Checked after each step rather than once per round, so a failure shows up at the
            // operation that caused it and a later one cannot hide it.
            ExpectNoNegativeBalance(player);
            // Worn copies still count as owned. With the ring in both slots the quantity must be
            // at least 2, so removing items has to respect what is equipped.
            EXPECT_GE(player.GetItemQuantity("ring"), player.GetEquippedCount("ring"));
        }
        // The written document is checked as well, since it holds values such as deaths and gold
        // earned that the state check does not read.
        ExpectNoNegativeBalance(Saved(player));
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace Velmo::Player
