/*
 * Builds a small, fixed market for the lobby tests and gives them short ways to drive it. SetUp
 * creates the items and lists them in the shop; a test then describes a player with Owner, builds
 * the lobby and opens a page with Open, and reads or clicks the result through the row helpers.
 * The rows are found by the text they show, so a test depends on names and button order instead of
 * element ids. Items, shop and database stay in the fixture, and the lobby settings only carry
 * their addresses.
 */
#pragma once

// The lobby with an item catalogue and a shop: two rings, an armour and a potion, each with a price, and
// a player whose gold, level, stacks and worn items a test chooses.

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/ui/dropdown.h"
#include "game/definitions/shop_catalog_data.h"
#include "lobby_fixture.h"

namespace Velmo::UI::Testing {

class MarketFixture : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ring = &Item("anel_de_ferro", RPG::ItemType::Ring, "Anel de Ferro", 120, 40, 3);
        otherRing = &Item("anel_de_sangue", RPG::ItemType::Ring, "Anel de Sangue", 200, 80, 3);
        armor = &Item("manto", RPG::ItemType::Armor, "Manto", 150, 50, 2);
        tonic = &Item("tonico", RPG::ItemType::Consumable, "Tônico", 10, 4, 999);
        // The second ring is the entry with a level of its own, 3; the purchase test charges its
        // buyPrice of 200 for it.
        shop.entries = {{ring}, {otherRing, -1, 3}, {armor}, {tonic}};
    }

    RPG::ItemData& Item(std::string id, RPG::ItemType type, std::string name, std::int32_t buy,
                        std::int32_t sell, std::int32_t stack) {
        AddItem(std::move(id), type, {});
        // Relies on AddItem appending. The reference is to the object behind the stored pointer,
        // so the addresses SetUp keeps stay good while items grows.
        RPG::ItemData& item = *items.back();
        item.displayName = std::move(name);
        item.buyPrice = buy;
        item.sellPrice = sell;
        item.maxStack = stack;
        item.description = "Descrição de " + item.displayName + ".";
        return item;
    }

    // A player with the gold and level, holding the stacks and wearing (slot, id) pairs.
    Player::PlayerData& Owner(std::int32_t gold,
                              std::initializer_list<std::pair<const char*, int>> stacks = {},
                              std::initializer_list<std::pair<const char*, const char*>> worn = {},
                              std::int32_t level = 1) {
        Save::PlayerSaveData save = AccountDocument();
        save.gold = gold;
        save.playerLevel = level;
        for (const auto& [id, quantity] : stacks) save.inventory.emplace_back(id, quantity);
        // Wearing an item does not add a copy: a worn item must also be counted in stacks, as in
        // one iron ring held and the same ring worn.
        for (const auto& [slot, id] : worn) save.equippedItems.emplace_back(slot, id);
        return Player(save);
    }

    CityRPGMenu& Open(LobbyPage page, bool withShop = true) {
        CityRPGMenu::Settings settings;
        settings.itemDatabase = &database;
        if (withShop) settings.shopCatalog = &shop;
        Lobby(std::move(settings));
        lobby->OpenPage(page);
        return *lobby;
    }

    // The shop row or backpack row whose name label reads the text.
    Engine::Element& RowOf(std::string_view name) {
        Engine::Element* found = nullptr;
        Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
            auto* label = dynamic_cast<Engine::Label*>(&e);
            // The label must match exactly. A matching label outside any list-row leaves found
            // null, so the search goes on to the next one.
            if (found != nullptr || label == nullptr || label->Text() != name) return;
            Engine::Element* row = label->Parent();
            while (row != nullptr && !row->HasClass("list-row")) row = row->Parent();
            found = row;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    template <typename T>
    std::vector<T*> In(Engine::Element& within) {
        std::vector<T*> found;
        within.ForEach([&](Engine::Element& e) {
            if (auto* each = dynamic_cast<T*>(&e)) found.push_back(each);
        });
        return found;
    }
    Engine::Button& ButtonIn(Engine::Element& row, std::size_t index) {
        // The shop rows put buying at 0 and selling at 1. A missing button makes at() throw, which
        // fails the test at once.
        return *In<Engine::Button>(row).at(index);
    }
    std::vector<std::string> TextsIn(Engine::Element& row) {
        std::vector<std::string> texts;
        for (auto* text : In<Engine::TextElement>(row)) texts.push_back(text->Text());
        return texts;
    }
    bool RowShows(Engine::Element& row, std::string_view text) {
        for (const std::string& shown : TextsIn(row)) {
            if (shown == text) return true;
        }
        return false;
    }
    // Selects an amount by its text and runs one frame. Text that matches no choice leaves the
    // selection as it was. Look the row up again afterwards.
    void Choose(std::string_view rowName, std::string_view amount) {
        Engine::DropDown& choice = *In<Engine::DropDown>(RowOf(rowName)).at(0);
        for (std::size_t i = 0; i < choice.Choices().size(); ++i) {
            if (choice.Choices()[i] == amount) choice.SetIndex(static_cast<int>(i));
        }
        Frames(1);
    }
    std::string Toast() { return TextOf("feedback-label"); }
    bool ToastIsError() { return Named("feedback-toast").HasClass("feedback-error"); }

    // Borrowed from items and filled by SetUp, so they are null until it has run.
    const RPG::ItemData* ring = nullptr;
    const RPG::ItemData* otherRing = nullptr;
    const RPG::ItemData* armor = nullptr;
    const RPG::ItemData* tonic = nullptr;
    RPG::ShopCatalogData shop;
};

}  // namespace Velmo::UI::Testing
