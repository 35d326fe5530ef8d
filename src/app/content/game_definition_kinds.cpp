#include "app/content/game_definition_kinds.h"

#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/shop_catalog_data.h"

namespace Velmo::App {

DefinitionKinds GameDefinitionKinds() {
    DefinitionKinds kinds;
    kinds.Folder("hero", "heroes", &UI::CharacterClassData::classId, UI::CheckCharacterClass);
    kinds.Folder("item", "items", &RPG::ItemData::itemId, RPG::CheckItem);
    kinds.File("shop", "shop.json", RPG::CheckShopCatalog);
    return kinds;
}

}  // namespace Velmo::App
