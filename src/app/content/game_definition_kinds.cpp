#include "app/content/game_definition_kinds.h"

#include "game/cloud/cloud_settings.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/combat_sounds.h"
#include "game/definitions/enemy_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/loot_table_data.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/player_rank_definition.h"
#include "game/definitions/rift_balance_config.h"
#include "game/definitions/rift_catalog.h"
#include "game/definitions/rift_definition.h"
#include "game/definitions/rift_presentation_profile.h"
#include "game/definitions/shop_catalog_data.h"
#include "game/definitions/slot_machine_definition.h"

namespace Velmo::App {

DefinitionKinds GameDefinitionKinds() {
    DefinitionKinds kinds;
    kinds.Folder("hero", "heroes", &UI::CharacterClassData::classId, UI::CheckCharacterClass);
    kinds.Folder("item", "items", &RPG::ItemData::itemId, RPG::CheckItem);
    kinds.File("shop", "shop.json", RPG::CheckShopCatalog);
    kinds.File("mission board", "mission_board.json", RPG::CheckMissionBoard);
    kinds.File("battle pass", "battle_pass.json", RPG::CheckBattlePass);
    kinds.File("slot machine", "slot_machine.json", RPG::CheckSlotMachine);
    // Optional: without the file the fight is silent.
    kinds.File<RPG::CombatSounds>("combat sounds", "combat_sounds.json");
    // Optional: without the file the built-in ranks apply.
    kinds.File("player ranks", "player_ranks.json", RPG::CheckPlayerRanks);
    kinds.Folder("rift", "rifts", &Rifts::RiftDefinition::riftId, Rifts::CheckRiftDefinition);
    kinds.Folder("enemy", "enemies", &RPG::EnemyData::enemyId, RPG::CheckEnemy);
    // A loot table has no id field: its file's name is its id.
    kinds.Folder<RPG::LootTableData>("loot table", "loot_tables", nullptr, RPG::CheckLootTable);
    kinds.File("rift catalogue", "rift_catalog.json", Rifts::CheckRiftCatalog);
    kinds.File("rift balance", "rift_balance.json", RPG::CheckRiftBalance);
    // Optional: without the file every Rift hero is staged with its built-in profile.
    kinds.File("rift presentation catalogue", "rift_presentation_catalog.json",
               RiftPresentation::CheckRiftPresentationCatalog);
    // Optional: without the file the session client runs on its defaults.
    kinds.File("cloud settings", "cloud_settings.json", Cloud::CheckCloudSettings);
    return kinds;
}

}  // namespace Velmo::App
