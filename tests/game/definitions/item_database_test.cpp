/*
 * Checks the item catalogue's lookup by id and how live items join and leave it. The catalogue
 * holds pointers to items owned elsewhere, so the tests follow both an orderly withdrawal and a
 * plain destruction of the owner's item. Rewards and shop entries that still refer to a withdrawn
 * item must then read as having none, not follow a dead pointer.
 */
#include "game/definitions/item_database.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/definitions/meta_reward.h"
#include "game/definitions/shop_catalog_data.h"

namespace Velmo::RPG {
namespace {

ItemData MakeItem(std::string id, std::string name = "Item") {
    ItemData item;
    item.itemId = std::move(id);
    item.displayName = std::move(name);
    return item;
}

// Holds a small catalogue with a null, a repeated id and a blank id. The items are declared before
// the database because members are built in declaration order and the database takes their
// addresses.
class ItemDatabaseTest : public testing::Test {
protected:
    ItemData potion = MakeItem("pocao_de_cura", "Poção");
    ItemData ring = MakeItem("anel");
    ItemData laterRing = MakeItem("ANEL");
    ItemData unnamed = MakeItem("   ");
    ItemDatabase database{{&potion, &ring, nullptr, &laterRing, &unnamed}};
};

TEST_F(ItemDatabaseTest, FindsItemsByIdIgnoringCaseAndBlanks) {
    struct Case {
        std::string id;
        const ItemData* found;
    };
    // Of the two items whose ids differ only in case, the later one answers the lookup.
    const Case cases[] = {
        {"pocao_de_cura", &potion}, {"  POCAO_de_Cura\t", &potion},
        {"anel", &laterRing},       {"", nullptr},
        {"   ", nullptr},           {"espada", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(database.GetById(c.id), c.found) << "'" << c.id << "'";
    // The list is wider than the lookup: the null is gone, but the replaced ring and the item with
    // a blank id both remain.
    EXPECT_EQ(database.Items(), (std::vector<const ItemData*>{&potion, &ring, &laterRing, &unnamed}));
}

TEST_F(ItemDatabaseTest, TakesInLiveItemsOnceAndNeverOverAnotherItem) {
    auto live = std::make_unique<ItemData>(MakeItem("lamina_viva"));
    EXPECT_TRUE(database.RegisterLiveItem(live.get()));
    // Registering the same item again succeeds without adding a second entry: four items plus one
    // makes five.
    EXPECT_TRUE(database.RegisterLiveItem(live.get())) << "already registered";
    EXPECT_EQ(database.Items().size(), 5u);
    EXPECT_EQ(database.GetById("LAMINA_VIVA"), live.get());

    ItemData impostor = MakeItem(" Pocao_De_Cura ");
    EXPECT_FALSE(database.RegisterLiveItem(&impostor));
    EXPECT_EQ(database.GetById("pocao_de_cura"), &potion);
    ItemData blank = MakeItem(" ");
    EXPECT_FALSE(database.RegisterLiveItem(&blank));
    EXPECT_FALSE(database.RegisterLiveItem(nullptr));

    // Removal goes by the item itself and not just by its id; otherwise this call would take out
    // the potion.
    database.UnregisterLiveItem(&impostor);  // holds the id of another item
    EXPECT_EQ(database.GetById("pocao_de_cura"), &potion);
    database.UnregisterLiveItem(nullptr);

    database.UnregisterLiveItem(live.get());
    EXPECT_EQ(database.GetById("lamina_viva"), nullptr);
    EXPECT_EQ(database.Items().size(), 4u);
}

TEST_F(ItemDatabaseTest, AWithdrawnItemReadsAsNoneWhereverItIsHeld) {
    auto live = std::make_unique<ItemData>(MakeItem("lamina_viva", "Lâmina Viva"));
    live->buyPrice = 90;
    ASSERT_TRUE(database.RegisterLiveItem(live.get()));

    MetaReward reward;
    reward.rewardType = MetaRewardType::Item;
    reward.item = live.get();
    ShopCatalogEntry entry;
    entry.item = database.GetById("lamina_viva");
    // Both holders must first read the live item, or the empty results further down would prove
    // nothing.
    ASSERT_EQ(reward.GetDisplayText(2), "Lâmina Viva x2");
    ASSERT_EQ(entry.GetPrice(), 90);

    // The live catalogue withdraws the item: it leaves the catalogue and is destroyed.
    database.UnregisterLiveItem(live.get());
    live.reset();
    EXPECT_EQ(reward.Item(), nullptr);
    EXPECT_FALSE(reward.IsConfigured());
    // Without the item the text falls back to a general word, but the quantity is still shown.
    EXPECT_EQ(reward.GetDisplayText(2), "Item x2");
    EXPECT_EQ(entry.item.Get(), nullptr);
    EXPECT_EQ(entry.GetPrice(), 0);

    // Destroyed without being taken out first, it drops out of the catalogue all the same, and its id is
    // free again.
    auto other = std::make_unique<ItemData>(MakeItem("lamina_viva"));
    ASSERT_TRUE(database.RegisterLiveItem(other.get()));
    other.reset();
    EXPECT_EQ(database.GetById("lamina_viva"), nullptr);
    EXPECT_EQ(database.Items().size(), 4u);
    ItemData again = MakeItem("lamina_viva");
    EXPECT_TRUE(database.RegisterLiveItem(&again));
}

}  // namespace
}  // namespace Velmo::RPG
