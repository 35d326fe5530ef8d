// The inventory and the market played from a prepared save: a second copy of a worn ring goes into the
// other ring slot, and near the gold limit the market refuses a sale it could not pay and sells a bulk
// lot only as far as gold can take it; a purchase and the dice forge. The save afterwards holds what the
// pages did.

#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "game_run.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;

bool IsEnabled(const json::object& dump, std::string_view name) {
    const json::object* element = Element(dump, name);
    EXPECT_NE(element, nullptr) << name;
    return element != nullptr && element->at("enabled").as_bool();
}

std::int64_t Quantity(const json::object& save, std::string_view id) {
    for (const json::value& entry : save.at("inventory").as_array()) {
        if (entry.at("itemId").as_string() == id) return entry.at("quantity").to_number<std::int64_t>();
    }
    return 0;
}

TEST(MarketPlay, ASecondRingAndTradesAtTheGoldLimitLandInTheSave) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "market.json");
    const GameRun run = PlayGame("market.play", folder);
    ExpectClean(run, "market.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 4u);

    EXPECT_EQ(TextOf(*dumps[0], "feedback-label"), "Anel de Ferro Velho equipado em ANEL II.");
    // Both copies are worn now.
    EXPECT_FALSE(IsEnabled(*dumps[0], "equip-anel_de_ferro_velho"));

    // 27 gold of room: the cloak's 45 does not fit, two potions at 12 do.
    EXPECT_FALSE(IsEnabled(*dumps[1], "sell-manto_do_vigia_noturno"));
    EXPECT_EQ(TextOf(*dumps[1], "sell-pocao_de_cura"), "VENDER x2");
    EXPECT_EQ(TextOf(*dumps[2], "feedback-label"), "2x Poção de Cura vendido(s) por 24 ouro.");
    EXPECT_FALSE(IsEnabled(*dumps[2], "sell-pocao_de_cura"));

    // The evolution core leads to the transcendence tree.
    EXPECT_FALSE(Shows(*dumps[3], "NÚCLEO DE EVOLUÇÃO"));
    EXPECT_TRUE(Element(*dumps[3], "modal-window"));

    const json::object& save = run.answers.back().at("save").as_object();
    EXPECT_EQ(save.at("gold").to_number<std::int64_t>(), 2147483620 + 24);
    EXPECT_EQ(Quantity(save, "pocao_de_cura"), 3);
    EXPECT_EQ(Quantity(save, "manto_do_vigia_noturno"), 1);
    const json::array& worn = save.at("equippedItems").as_array();
    ASSERT_EQ(worn.size(), 2u);
    for (const json::value& entry : worn) EXPECT_EQ(entry.at("itemId").as_string(), "anel_de_ferro_velho");
}

// A single purchase, then the dice forge: five D4 bought with battle points, each 10 % dearer than the one
// before (rounded up), and the five turned into a D20.
TEST(MarketPlay, ABuyAndTheDiceForgeLandInTheSave) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "forge.json");
    const GameRun run = PlayGame("forge.play", folder);
    ExpectClean(run, "forge.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(TextOf(*dumps[0], "feedback-label"), "Anel de Ferro Velho comprado por 90 ouro.");

    const json::object& save = run.answers.back().at("save").as_object();
    EXPECT_EQ(save.at("gold").to_number<std::int64_t>(), 500 - 90);
    EXPECT_EQ(Quantity(save, "anel_de_ferro_velho"), 1);
    EXPECT_EQ(save.at("purchasedD4Count").to_number<int>(), 5);
    EXPECT_EQ(save.at("battlePoints").to_number<int>(), 20000 - (1000 + 1100 + 1211 + 1332 + 1465));
    EXPECT_EQ(save.at("d4Count").to_number<int>(), 0);
    EXPECT_EQ(save.at("d20Count").to_number<int>(), 2);
}

}  // namespace
}  // namespace Velmo::App
