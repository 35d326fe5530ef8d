#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/shop_catalog_data.h"

namespace Velmo::App {
namespace {

std::filesystem::path ShippedContent() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

TEST(ShippedContent, LoadsCleanWithAPotionAnItemForEverySlotAndAStockedShop) {
    const ContentLoad load = LoadContent(ShippedContent(), GameDefinitionKinds());
    for (const ContentIssue& issue : load.issues) ADD_FAILURE() << issue.Describe();

    const auto heroes = load.database.All<UI::CharacterClassData>();
    std::set<RPG::CharacterRarity> rarities;
    for (const auto* hero : heroes) rarities.insert(hero->rarity);
    EXPECT_GE(rarities.size(), 4u) << "heroes of several rarities";

    std::set<RPG::EquipmentSlot> slots;
    bool potion = false;
    for (const RPG::ItemData* item : load.database.Items().Items()) {
        potion = potion || item->IsConsumable();
        for (std::int32_t slot = 1; slot <= 7; ++slot) {
            if (item->SupportsSlot(static_cast<RPG::EquipmentSlot>(slot))) {
                slots.insert(static_cast<RPG::EquipmentSlot>(slot));
            }
        }
    }
    EXPECT_TRUE(potion);
    EXPECT_EQ(slots.size(), 7u);

    const auto* shop = load.database.Single<RPG::ShopCatalogData>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->entries.empty());
    for (const RPG::ShopCatalogEntry& entry : shop->entries)
        EXPECT_NE(entry.item.Get(), nullptr) << entry.item.Id();
}

}  // namespace
}  // namespace Velmo::App
