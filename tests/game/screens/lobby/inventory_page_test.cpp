// The inventory page: the slot the one-tap equip picks, equipping and removing through the page, and the
// rows of items the catalogue does not know.

#include "game/screens/lobby/inventory_page.h"

#include <gtest/gtest.h>

#include "market_fixture.h"

namespace Velmo::UI::Testing {
namespace {

using RPG::EquipmentSlot;

using InventoryPageTest = MarketFixture;

// The choice runs in three steps: the first free ring slot, else the first ring holding some other
// item, else Ring1. With Ring1 taken by another item and Ring2 free, the free one wins even though
// Ring1 could be swapped.
TEST_F(InventoryPageTest, TheOneTapEquipPrefersAnEmptySlotThenOneHoldingAnotherItem) {
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> worn;
        EquipmentSlot expected;
    };
    const Case cases[] = {
        {{}, EquipmentSlot::Ring1},
        {{{"Ring1", "anel_de_sangue"}}, EquipmentSlot::Ring2},
        {{{"Ring1", "anel_de_sangue"}, {"Ring2", "anel_de_sangue"}}, EquipmentSlot::Ring1},
        // A second copy never lands on the first: the other ring gives way.
        {{{"Ring1", "anel_de_ferro"}, {"Ring2", "anel_de_sangue"}}, EquipmentSlot::Ring2},
        {{{"Ring1", "anel_de_sangue"}, {"Ring2", "anel_de_ferro"}}, EquipmentSlot::Ring1},
        {{{"Ring1", "anel_de_ferro"}, {"Ring2", "anel_de_ferro"}}, EquipmentSlot::Ring1},
    };
    for (const Case& each : cases) {
        // Owner is called anew for each case, so what one case wears does not leak into the next.
        // Three iron rings are owned, which leaves a spare copy even in the last case, where two
        // are worn.
        const Player::PlayerData& player = Owner(0, {{"anel_de_ferro", 3}, {"anel_de_sangue", 2}}, each.worn);
        EXPECT_EQ(GetPreferredEquipmentSlot(player, ring), each.expected);
    }
    const Player::PlayerData& player = Owner(0, {{"manto", 1}}, {{"Armor", "manto"}});
    EXPECT_EQ(GetPreferredEquipmentSlot(player, armor), EquipmentSlot::Armor);
    // An item that fits no slot and a null definition give the same answer, None, so a caller has
    // a single value to test before equipping.
    EXPECT_EQ(GetPreferredEquipmentSlot(player, tonic), EquipmentSlot::None);
    EXPECT_EQ(GetPreferredEquipmentSlot(player, nullptr), EquipmentSlot::None);
}

TEST_F(InventoryPageTest, ASecondCopyOfAWornRingGoesIntoTheOtherRingSlot) {
    Player::PlayerData& player = Owner(0, {{"anel_de_ferro", 2}, {"anel_de_sangue", 1}},
                                       {{"Ring1", "anel_de_ferro"}, {"Ring2", "anel_de_sangue"}});
    Open(LobbyPage::Inventory);
    // The x2 is the owned total and includes the worn copy; it is not the number still free.
    EXPECT_TRUE(RowShows(RowOf("Anel de Ferro"), "x2  •  1 equipado"));

    // Ring1 already holds this item, so the preferred slot is Ring2 and the blood ring there is
    // displaced.
    Click(ButtonIn(RowOf("Anel de Ferro"), 0));
    EXPECT_EQ(Toast(), "Anel de Ferro equipado em ANEL II.");
    EXPECT_EQ(player.GetEquippedItemId(EquipmentSlot::Ring1), "anel_de_ferro");
    EXPECT_EQ(player.GetEquippedItemId(EquipmentSlot::Ring2), "anel_de_ferro");
    EXPECT_EQ(player.GetEquippedCount("anel_de_sangue"), 0);
    // Both copies are worn now; the freed ring can be equipped again.
    Engine::Button& equip = ButtonIn(RowOf("Anel de Ferro"), 0);
    // Two owned and two worn leave no free copy, which is what disables the button.
    EXPECT_FALSE(equip.IsEnabled());
    EXPECT_EQ(equip.TooltipText(), "Todas as cópias deste item já estão equipadas.");
    EXPECT_TRUE(ButtonIn(RowOf("Anel de Sangue"), 0).IsEnabled());
    // The displaced ring's entry is replaced rather than kept beside the new one: two worn items,
    // two saved entries.
    EXPECT_EQ(Saved(player).equippedItems.size(), 2u);
}

// Three owned minus two worn leaves one free copy, so the click gets past the count check. The
// slot choice then falls back to Ring1, which holds the same item, and the equip is refused there.
TEST_F(InventoryPageTest, AFreeCopyWornInEverySlotItFitsIsRefusedWithoutAChange) {
    Player::PlayerData& player =
        Owner(0, {{"anel_de_ferro", 3}}, {{"Ring1", "anel_de_ferro"}, {"Ring2", "anel_de_ferro"}});
    Open(LobbyPage::Inventory);
    // Counted after the page is open, so that only a save queued by the click itself could change
    // the number.
    const std::size_t saves = session.queued.size();
    Click(ButtonIn(RowOf("Anel de Ferro"), 0));
    EXPECT_TRUE(ToastIsError());
    EXPECT_EQ(Toast(), "Este item já ocupa todos os slots compatíveis.");
    EXPECT_EQ(player.GetEquippedCount("anel_de_ferro"), 2);
    EXPECT_EQ(session.queued.size(), saves);
}

TEST_F(InventoryPageTest, TheSummaryListsTheSevenSlotsAndRemovesWhatOneHolds) {
    Player::PlayerData& player =
        Owner(0, {{"manto", 1}}, {{"Armor", "manto"}, {"Relic", "reliquia_perdida"}});
    Open(LobbyPage::Inventory);
    const std::vector<std::string> texts = PageTexts();
    for (const char* slot : {"ARMADURA", "ANEL I", "ANEL II", "AMULETO", "PEDRA I", "PEDRA II", "RELÍQUIA"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), slot), texts.end()) << slot;
    // The relic's id is unknown to the catalogue: it reads as empty but can still be taken off.
    const std::vector<std::string> buttons = PageButtonTexts();
    // One for the armour and one for the relic: the button depends on the slot holding an id, not
    // on the catalogue knowing it.
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "REMOVER"), 2);
    // Seven slots less the armour: five that hold nothing, plus the relic slot with its unknown
    // id.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Vazio"), 6);

    std::vector<Engine::Button*> removers;
    Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
        auto* button = dynamic_cast<Engine::Button*>(&e);
        if (button != nullptr && button->Text() == "REMOVER") removers.push_back(button);
    });
    // ForEach walks in tree order and the relic is the last slot, so the last button collected is
    // the relic's. Moving the relic up in the summary would make this click remove the armour.
    Click(*removers.back());
    EXPECT_EQ(Toast(), "Equipamento removido.");
    EXPECT_EQ(player.GetEquippedItemId(EquipmentSlot::Relic), "");
    EXPECT_EQ(player.GetEquippedItemId(EquipmentSlot::Armor), "manto");
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::Inventory);
}

TEST_F(InventoryPageTest, AnItemTheCatalogueLacksShowsItsIdWithoutAnEquipButton) {
    Owner(0, {{"pedra_esquecida", 4}, {"tonico", 2}});
    Open(LobbyPage::Inventory);
    Engine::Element& unknown = RowOf("pedra_esquecida");
    // The whole list is compared, so an extra line, such as a description, would fail as well.
    // Without a definition the id stands in for the name, and a fixed text replaces rarity and
    // kind.
    EXPECT_EQ(TextsIn(unknown), (std::vector<std::string>{"pedra_esquecida", "Item salvo", "x4"}));
    EXPECT_TRUE(In<Engine::Button>(unknown).empty());
    Engine::Element& known = RowOf("Tônico");
    EXPECT_EQ(TextsIn(known),
              (std::vector<std::string>{"Tônico", "Common  •  Consumable", "Descrição de Tônico.", "x2"}));
    // A known item can lack the button too: a consumable has no slot to go into.
    EXPECT_TRUE(In<Engine::Button>(known).empty());
}

TEST_F(InventoryPageTest, AnEmptyBackpackShowsTheEmptyState) {
    Owner(0);
    Open(LobbyPage::Inventory);
    EXPECT_TRUE(PageShows("Inventário vazio"));
    // The backpack heading goes away with its rows, while the equipment summary stays, since it
    // does not depend on owning items.
    EXPECT_FALSE(PageShows("ITENS NA MOCHILA"));
    EXPECT_TRUE(PageShows("EQUIPAMENTOS ATIVOS"));
}

}  // namespace
}  // namespace Velmo::UI::Testing
