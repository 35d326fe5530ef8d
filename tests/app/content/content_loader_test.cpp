/*
 * Writes small content folders and checks loading from end to end: files become records by kind,
 * ids come from file names, references are bound to the loaded records, and problems are listed
 * with file and place. The tests start from one valid set, which they use as it is, overwrite with
 * broken files or extend with a kind of their own. Problem lists are compared whole, so an extra,
 * missing or reordered line fails.
 */
#include "app/content/content_loader.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/content/game_definition_kinds.h"
#include "content_folder_fixture.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/reward_bundle.h"
#include "game/definitions/shop_catalog_data.h"

namespace Velmo::App {
namespace {

// The valid set is written in the constructor, when the base's temporary folder already exists. A
// test that writes to the same path replaces the file.
class ContentLoaderTest : public Testing::ContentFolderTest {
protected:
    ContentLoaderTest() {
        Write("definitions/items/pocao.json",
              R"({"displayName":"Poção","itemType":"Consumable","maxStack":99})");
        Write("definitions/items/anel.json",
              R"({"displayName":"Anel","itemType":"Ring","icon":"art/anel.svg",
                  "effects":[{"effectType":"HealOnKill","amount":5}]})");
        Write("definitions/heroes/ferreiro.json",
              R"({"className":"Ferreiro","rarity":"Common","supportedOmens":"Ordem","dodge":26})");
        // "POCAO" differs in case from the file name pocao and must still find it.
        Write("definitions/shop.json", R"({"entries":[{"item":"POCAO"},{"item":"anel","priceOverride":0}]})");
        Write("art/anel.svg", "<svg/>");
    }
};

TEST_F(ContentLoaderTest, LoadsDefinitionsByKindAndBindsTheirReferences) {
    const ContentLoad load = LoadContent(Root(), GameDefinitionKinds());
    ASSERT_EQ(Problems(load), std::vector<std::string>{});

    // Lookup ignores blanks around the id and its case, so " Anel " finds anel.
    const auto* ring = load.database.Find<RPG::ItemData>(" Anel ");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->itemId, "anel") << "the id comes from the file name";
    EXPECT_EQ(ring->icon.Text(), "art/anel.svg");
    const auto* hero = load.database.Find<UI::CharacterClassData>("ferreiro");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Dodge(), 26);
    EXPECT_EQ(hero->supportedOmens, Rifts::RiftOmenType::Ordem);

    const auto* shop = load.database.Single<RPG::ShopCatalogData>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->entries.size(), 2u);
    // The same object, not an equal copy: the entry points at the record the database hands out.
    EXPECT_EQ(shop->entries[0].item.Get(), load.database.Find<RPG::ItemData>("pocao"));
    // Neither the entry nor the potion's file names a price, so 50 comes from defaults. The ring's
    // override of 0 is a real price, not a sign that none was given.
    EXPECT_EQ(shop->entries[0].GetPrice(), 50);
    EXPECT_EQ(shop->entries[1].item.Get(), ring);
    EXPECT_EQ(shop->entries[1].GetPrice(), 0);

    EXPECT_EQ(load.database.Items().GetById("POCAO"), load.database.Find<RPG::ItemData>("pocao"));
    EXPECT_EQ(load.database.Items().Items().size(), 2u);
    // Two items, one hero and the shop; the art file is not counted.
    EXPECT_EQ(load.database.Count(), 4u);
}

TEST_F(ContentLoaderTest, ReportsEveryProblemOfEveryFileWithItsPlace) {
    Write("definitions/items/pocao.json", R"({"displayName":"Poção",
"maxStack":99,,})");
    // The unknown key peso is reported by its position, as member 2 of the object.
    Write("definitions/items/anel.json",
          R"({"displayName":"Anel","peso":3,"itemType":"Anel","icon":"art/falta.svg",
              "effects":[{"effectType":"HealOnKill","amount":5},{"effectType":"Curar"},{"effectType":"MinimumD20Roll","chancePercent":140}]})");
    Write(
        "definitions/items/pedra.json",
        R"({"itemType":"Stone","effects":[{"effectType":"None"},{"effectType":"MinimumD20Roll","chancePercent":140}]})");
    // The itemId disagrees with the file name, 0 is below the smallest stack of 1, and the sell
    // price of 30 exceeds the buy price of 10.
    Write("definitions/items/amuleto.json",
          R"({"itemId":"colar","maxStack":0,"buyPrice":10,"sellPrice":30})");
    Write("definitions/items/Capa.json", "{}");
    Write("definitions/items/notas.txt", "");
    Write("definitions/heroes/ferreiro.json", R"({"className":" ","dodge":101,"counterAttack":0,
        "supportedOmens":"Ordem, Sombra","lobbyPortrait":"/art/x.svg","riftShowcase":{"musicVolume":2}})");
    // Entry 0 names an item that does not exist, entry 2 repeats the anel of entry 1, and entry 3
    // has no item and a price below -1. The anel references are not dangling, although that item's
    // own file has problems.
    Write(
        "definitions/shop.json",
        R"({"entries":[{"item":"espada"},{"item":"anel","minPlayerLevel":0},{"item":"anel"},{"priceOverride":-2}]})");
    // The folder belongs to no registered kind and is reported once; the file in it adds no line
    // of its own.
    Write("definitions/rotas/cripta.json", "{}");

    const ContentLoad load = LoadContent(Root(), GameDefinitionKinds());
    // The lines follow the paths in byte order, so Capa comes before amuleto. Within the hero's
    // file, names that cannot be read precede values that fail a check. The dangling reference
    // comes last, after the problems of the files themselves.
    EXPECT_EQ(
        Problems(load),
        (std::vector<std::string>{
            "content/definitions/heroes/ferreiro.json: $.lobbyPortrait: the asset path is absolute",
            "content/definitions/heroes/ferreiro.json: $.supportedOmens: unknown name",
            "content/definitions/heroes/ferreiro.json: $.className: is blank",
            "content/definitions/heroes/ferreiro.json: $.dodge: out of range (1 to 100)",
            "content/definitions/heroes/ferreiro.json: $.counterAttack: out of range (1 to 100)",
            "content/definitions/heroes/ferreiro.json: $.riftShowcase.musicVolume: out of range (0 to 1)",
            "content/definitions/items/Capa.json: the file name must be the id, in lower case",
            "content/definitions/items/amuleto.json: $.itemId: differs from the file name",
            "content/definitions/items/amuleto.json: $.maxStack: out of range (1 to 99999)",
            "content/definitions/items/amuleto.json: $.sellPrice: higher than the buy price",
            "content/definitions/items/anel.json: $.itemType: unknown name",
            "content/definitions/items/anel.json: $.effects[1].effectType: unknown name",
            "content/definitions/items/anel.json: $: unknown key (member 2 of the object)",
            "content/definitions/items/anel.json: $.icon: missing asset (the asset file cannot be "
            "found: No such file or directory)",
            "content/definitions/items/notas.txt: not a .json file",
            "content/definitions/items/pedra.json: $.effects[0].effectType: an effect needs a kind",
            "content/definitions/items/pedra.json: $.effects[1].chancePercent: out of range (0 to 100)",
            "content/definitions/items/pocao.json: line 2, column 15: invalid JSON (syntax error)",
            "content/definitions/rotas: no kind of definition lives here",
            "content/definitions/shop.json: $.entries[1].minPlayerLevel: out of range (1 to 2147483647)",
            "content/definitions/shop.json: $.entries[2].item: the item is already in stock",
            "content/definitions/shop.json: $.entries[3].item: an entry needs an item",
            "content/definitions/shop.json: $.entries[3].priceOverride: out of range (-1 to 100000000)",
            "content/definitions/shop.json: $.entries[0].item: dangling reference: no item has this id",
        }));
    EXPECT_FALSE(load.Ok());
}

TEST_F(ContentLoaderTest, AContentFolderWithoutDefinitionsIsOneProblem) {
    // The art stays in place, so the missing definitions folder is the sole thing wrong, and it
    // gives one line rather than one per kind.
    std::filesystem::remove_all(Root() / "definitions");
    const ContentLoad load = LoadContent(Root(), GameDefinitionKinds());
    EXPECT_EQ(Problems(load),
              std::vector<std::string>{"content/definitions: the content folder has no definitions folder"});
}

// A kind registered in one line has its references found and bound wherever they sit in its record.
struct ChestDefinition {
    // Taken from the file name when the file leaves it out: bau.json has no chestId and is still
    // found as "bau".
    std::string chestId;
    std::vector<RPG::RewardBundle> tiers;
    std::optional<RPG::MetaReward> bonus;

    // Ties JSON keys to members. The loader reads the record through this list, and reaches the
    // references inside tiers and bonus through it too.
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("chestId", &ChestDefinition::chestId),
                                    Engine::Field("tiers", &ChestDefinition::tiers),
                                    Engine::Field("bonus", &ChestDefinition::bonus));
    }
};

// The index goes into the path, so a problem in the second tier reads $.tiers[1] and can be found
// in the file.
void CheckChest(const ChestDefinition& chest, RPG::DefinitionIssues& issues) {
    for (std::size_t i = 0; i < chest.tiers.size(); ++i) {
        RPG::CheckRewardBundle(chest.tiers[i], issues, RPG::DefinitionIssues::Root().At("tiers").Index(i));
    }
}

TEST_F(ContentLoaderTest, ANewKindNeedsOneLineToLoadAndResolve) {
    // The second tier mixes sound and broken rewards: anel and ferreiro exist, capa does not, and
    // the last has an amount below 1 and no item. A reward without a rewardType counts as an item,
    // which is why that one is told it needs an item. The bonus names an unknown hero.
    Write("definitions/chests/bau.json", R"({"tiers":[{"rewards":[{"rewardType":"Gold","amount":10}]},
        {"rewards":[{"item":"anel","amount":2},{"rewardType":"Hero","hero":"ferreiro"},{"item":"capa"},{"amount":0}]}],
        "bonus":{"rewardType":"Hero","hero":"bruxa"}})");
    DefinitionKinds kinds = GameDefinitionKinds();
    // Gives the kind's name, its folder under definitions, the member that holds the id, and the
    // check. Nothing here mentions the references; the loader has to find those itself.
    kinds.Folder("chest", "chests", &ChestDefinition::chestId, CheckChest);

    const ContentLoad load = LoadContent(Root(), kinds);
    EXPECT_EQ(Problems(load),
              (std::vector<std::string>{
                  "content/definitions/chests/bau.json: $.tiers[1].rewards[3].amount: out of range "
                  "(1 to 2147483647)",
                  "content/definitions/chests/bau.json: $.tiers[1].rewards[3].item: an item reward "
                  "needs an item",
                  "content/definitions/chests/bau.json: $.tiers[1].rewards[2].item: dangling "
                  "reference: no item has this id",
                  "content/definitions/chests/bau.json: $.bonus.hero: dangling reference: no hero has "
                  "this id",
              }));
    // The record is kept despite its problems, and its sound references are bound beside the
    // dangling ones.
    const ChestDefinition* chest = load.database.Find<ChestDefinition>("bau");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->tiers[1].rewards[0].Item(), load.database.Find<RPG::ItemData>("anel"));
    EXPECT_EQ(chest->tiers[1].rewards[1].Hero(), load.database.Find<UI::CharacterClassData>("ferreiro"));
    // The names are the display names of the bound records. The reward with the dangling item and
    // the one without an item leave no trace in the text, and the hero is shown without a count.
    EXPECT_EQ(chest->tiers[1].GetDisplayText(), "Anel x2  •  Ferreiro");
    EXPECT_EQ(load.database.CountsByKind().at("chest"), 1u);
}

}  // namespace
}  // namespace Velmo::App
