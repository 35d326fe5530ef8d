#pragma once

// A signed-in player state wearing items from a small catalogue, for the rules that read the player's
// build. The items live as long as the fixture; a test may destroy one to see it drop out.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/definitions/item_data.h"
#include "game/definitions/item_database.h"
#include "game/definitions/rpg_effect.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Combat::Testing {

class RiftBuildFixture : public Player::Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("7d2e0b4a-player", "Caio");
    }

    // An item of the kind with the effects, listed in the catalogue.
    const RPG::ItemData& AddItem(std::string id, RPG::ItemType type, std::vector<RPG::RPGEffect> effects) {
        auto item = std::make_unique<RPG::ItemData>();
        item->itemId = std::move(id);
        item->itemType = type;
        item->effects = std::move(effects);
        items.push_back(std::move(item));
        RebuildDatabase();
        return *items.back();
    }

    void RebuildDatabase() {
        std::vector<const RPG::ItemData*> listed;
        for (const auto& item : items) listed.push_back(item.get());
        database = RPG::ItemDatabase(listed);
    }

    // A player owning and wearing each (slot, item id) pair.
    Player::PlayerData& Wear(std::initializer_list<std::pair<const char*, const char*>> equipment,
                             std::vector<Save::TranscendenceSkillLevelSave> skills = {}) {
        Save::PlayerSaveData save = AccountDocument();
        for (const auto& [slot, id] : equipment) {
            save.inventory.emplace_back(id, 2);
            save.equippedItems.emplace_back(slot, id);
        }
        save.transcendenceSkills = std::move(skills);
        return Load(save);
    }

    std::vector<std::unique_ptr<RPG::ItemData>> items;
    RPG::ItemDatabase database;
};

inline RPG::RPGEffect Effect(RPG::RPGEffectType type, float amount, float chance = 100.0f,
                             std::int32_t threshold = 0) {
    return RPG::RPGEffect{type, amount, threshold, chance};
}

}  // namespace Velmo::Combat::Testing
