/*
 * Fills the text column of an item row from a catalogue item, or from the bare saved id when there
 * is none.
 */
#include "game/screens/lobby/item_row.h"

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/ui/text_element.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;

// A value without a declared name leaves its side empty, while the separator stays.
std::string ItemMetaText(const RPG::ItemData& item) {
    return std::string(Engine::NameOf(item.Rarity()).value_or("")) + "  •  " +
           std::string(Engine::NameOf(item.ItemType()).value_or(""));
}

// Appends the column to row, which owns it, and returns a reference so the caller can add more
// below. item may be null: savedId then becomes the title and the function returns before anything
// reads the item, so metaSuffix is not shown either.
Engine::Element& AddItemInfo(Engine::Element& row, const RPG::ItemData* item, std::string_view savedId,
                             const ItemInfoLook& look) {
    Engine::Element& info = row.Add(std::make_unique<Engine::Element>())
                                .Class("item-info")
                                .Column()
                                .FlexGrow(1.0f)
                                .MarginLeft(look.marginLeft);
    info.Add(CreateLabel(item != nullptr ? item->DisplayName() : std::string(savedId), look.nameSize, CIvory,
                         true))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal);
    if (item == nullptr) {
        info.Add(CreateLabel("Item salvo", 10, CMuted, true)).MarginTop(2.0f);
        return info;
    }
    info.Add(CreateLabel(ItemMetaText(*item) + look.metaSuffix, 10, GetItemRarityColor(item->Rarity()), true))
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .MarginTop(2.0f);
    // A blank description adds no label, so it leaves no gap.
    if (!Engine::IsBlank(item->Description())) {
        info.Add(CreateLabel(item->Description(), 11, CMuted, false))
            .WhiteSpaceMode(Engine::WhiteSpace::Normal)
            .MarginTop(look.descriptionMarginTop);
    }
    return info;
}

}  // namespace Velmo::UI
