/*
 * Builds the inventory page from the player's saved state and turns its button presses into equip
 * and remove calls on the player. Rows resolve saved ids through the item catalogue, so an id it
 * does not know still gets a row, with less on it. The free functions keep no state of their own:
 * each press fetches the player again from the lobby, asks for the change, shows the result as a
 * toast and, when equipping succeeds or a removal was tried, opens the page again so that its rows
 * are rebuilt.
 */
#include "game/screens/lobby/inventory_page.h"

#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/ui/text_element.h"
#include "game/definitions/item_data.h"
#include "game/definitions/item_database.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/item_row.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;
using RPG::EquipmentSlot;

namespace {

// Null means either that there is no catalogue or that it lacks the id; callers treat both alike
// and fall back to what the save holds.
const RPG::ItemData* Lookup(const LobbyView& lobby, std::string_view id) {
    const RPG::ItemDatabase* items = lobby.ItemDatabase();
    return items != nullptr ? items->GetById(id) : nullptr;
}

// The slot arrives by value and the lobby by reference to the view itself, so nothing here reads
// the button's handler once the page is being rebuilt.
void Unequip(LobbyView& lobby, EquipmentSlot slot) {
    Player::PlayerData* player = lobby.Player();
    if (player == nullptr) return;
    const bool removed = player->Unequip(slot);
    lobby.ShowFeedback(removed ? "Equipamento removido." : "Não foi possível remover o equipamento.",
                       removed);
    lobby.OpenPage(LobbyPage::Inventory);
    lobby.RefreshEverything();
}

// Adds one line in one of three states. A blank id shows "Vazio" and no button; a known item shows
// its name and the button; an id the catalogue lacks shows "Vazio" but keeps the button, so the
// slot can still be emptied.
void AddSlotLine(Element& card, LobbyView& lobby, const Player::PlayerData& player, EquipmentSlot slot) {
    Element& line = card.Add(std::make_unique<Element>())
                        .Class("equipment-slot-line")
                        .Row()
                        .AlignItems(Engine::Align::Center);
    // Every line is as tall as one with a button, so the seven keep one rhythm whether worn or empty.
    line.MarginTop(7.0f).MinHeight(kMinButtonHeight);
    line.Add(CreateLabel(std::string(GetSlotDisplayName(slot)), 10, CMuted, true))
        .Width(105.0f)
        .FlexShrink(0.0f);
    const std::string id = player.GetEquippedItemId(slot);
    const RPG::ItemData* item = Engine::IsBlank(id) ? nullptr : Lookup(lobby, id);
    if (item != nullptr) {
        line.Add(CreateLabel(item->DisplayName(), 11, CIvory, true)).FlexGrow(1.0f);
    } else {
        line.Add(CreateLabel("Vazio", 11, CMuted, false)).FlexGrow(1.0f);
    }
    // This tests the id and not the item, which is what keeps the button for an id that could not
    // be resolved.
    if (Engine::IsBlank(id)) return;
    line.Add(CreateStyledButton("REMOVER", CPanelSoft, CText, 9, 90.0f, 28.0f,
                                [&lobby, slot] { Unequip(lobby, slot); }))
        .Name("unequip-" + std::string(Engine::NameOf(slot).value_or("")))
        .FlexShrink(0.0f);
}

// Nothing added to the row keeps a reference to entry: the texts are copies and the handler holds
// only the lobby and a weak item, so the inventory may change while the row is on screen.
void AddBackpackRow(Element& content, LobbyView& lobby, const Player::PlayerData& player,
                    const Save::InventoryItemSaveData& entry) {
    const RPG::ItemData* item = Lookup(lobby, entry.itemId);
    Element& row = content.Add(CreateListRow()).Class("inventory-row");
    row.Add(CreateItemIcon(item != nullptr ? item->Icon().Text() : std::string(), 54.0f)).FlexShrink(0.0f);
    AddItemInfo(row, item, entry.itemId, {.nameSize = 15, .marginLeft = 12.0f, .descriptionMarginTop = 4.0f});

    // Equipped copies are still counted in entry.quantity, so the two numbers overlap: three
    // copies with one worn read "x3" and "1 equipado".
    const std::int32_t equipped = item != nullptr ? player.GetEquippedCount(item->ItemId()) : 0;
    std::string quantity = "x" + Num(entry.quantity);
    if (equipped > 0) quantity += "  •  " + Num(equipped) + " equipado";
    row.Add(CreateLabel(quantity, 13, CGoldSoft, true))
        .MinWidth(120.0f)
        .FlexShrink(0.0f)
        .AlignText(Engine::TextAlign::Right);
    if (item == nullptr || !item->CanEquip()) return;
    // With 2 copies and 1 worn, one is free and the button works; with both worn the difference is
    // 0, and the button stays visible but disabled, its tooltip giving the reason.
    const bool free = entry.quantity - equipped > 0;
    // If the item has been withdrawn by the time of the tap, weak.Get() yields null, which
    // EquipItemSmart answers with a toast.
    Engine::Button& equip =
        row.Add(CreateStyledButton("EQUIPAR", CPanelSoft, CIvory, 10, 100.0f, 32.0f,
                                   [&lobby, weak = WeakItem(item)] { EquipItemSmart(lobby, weak.Get()); }));
    equip.Name("equip-" + item->ItemId()).MarginLeft(10.0f).FlexShrink(0.0f);
    equip.Enabled(free).Tooltip(free ? "Equipe uma cópia disponível deste item."
                                     : "Todas as cópias deste item já estão equipadas.");
}

}  // namespace

// There is no default label, so a compiler that checks enum switches can point out a new slot that
// lacks a name. The views refer to string literals and stay valid for the whole run.
std::string_view GetSlotDisplayName(EquipmentSlot slot) {
    switch (slot) {
        case EquipmentSlot::Armor:
            return "ARMADURA";
        case EquipmentSlot::Ring1:
            return "ANEL I";
        case EquipmentSlot::Ring2:
            return "ANEL II";
        case EquipmentSlot::Amulet:
            return "AMULETO";
        case EquipmentSlot::Stone1:
            return "PEDRA I";
        case EquipmentSlot::Stone2:
            return "PEDRA II";
        case EquipmentSlot::Relic:
            return "RELÍQUIA";
        case EquipmentSlot::None:
            break;
    }
    return "SLOT";
}

EquipmentSlot GetPreferredEquipmentSlot(const Player::PlayerData& player, const RPG::ItemData* item) {
    if (item == nullptr) return EquipmentSlot::None;
    // Occupants are compared with the normalized id, so a difference in spelling that normalizing
    // removes does not pass for another item.
    const std::string id = RPG::NormalizeId(item->ItemId());
    EquipmentSlot firstSupported = EquipmentSlot::None;
    EquipmentSlot firstOther = EquipmentSlot::None;
    for (EquipmentSlot slot : kEquipmentSlotOrder) {
        if (!item->SupportsSlot(slot)) continue;
        const std::string occupant = player.GetEquippedItemId(slot);
        // An empty slot ends the search at once, even after occupied ones, so nothing is replaced
        // while a fitting slot is free.
        if (occupant.empty()) return slot;
        if (firstSupported == EquipmentSlot::None) firstSupported = slot;
        // A second copy of a ring worn in the first ring slot belongs in the second, not on top of itself.
        if (firstOther == EquipmentSlot::None && occupant != id) firstOther = slot;
    }
    return firstOther != EquipmentSlot::None ? firstOther : firstSupported;
}

// Runs the refusals from general to specific so that each gets its own toast, and changes nothing
// until TryEquipItem. The null test also covers an item whose weak handle has expired.
void EquipItemSmart(LobbyView& lobby, const RPG::ItemData* item) {
    Player::PlayerData* player = lobby.Player();
    if (player == nullptr || item == nullptr || !item->CanEquip()) {
        lobby.ShowFeedback("Este item não pode ser equipado.", false);
        return;
    }
    const EquipmentSlot slot = GetPreferredEquipmentSlot(*player, item);
    if (slot == EquipmentSlot::None) {
        lobby.ShowFeedback("Nenhum slot compatível foi encontrado.", false);
        return;
    }
    // Every slot it fits holds it already: equipping would change nothing.
    if (player->GetEquippedItemId(slot) == RPG::NormalizeId(item->ItemId())) {
        lobby.ShowFeedback("Este item já ocupa todos os slots compatíveis.", false);
        return;
    }
    // Whether a free copy exists is decided here by the player, not by the button's state, which
    // dates from when the row was built.
    if (!player->TryEquipItem(item, slot)) {
        lobby.ShowFeedback("Não há uma cópia livre deste item para equipar.", false);
        return;
    }
    lobby.ShowFeedback(item->DisplayName() + " equipado em " + std::string(GetSlotDisplayName(slot)) + ".",
                       true);
    lobby.OpenPage(LobbyPage::Inventory);
    lobby.RefreshEverything();
}

void BuildEquipmentSummary(LobbyView& lobby) {
    const Player::PlayerData* player = lobby.Player();
    if (player == nullptr) return;
    Element& card = lobby.PageContent().Add(CreateWideInfoCard()).Class("equipment-summary");
    card.PaddingBottom(14.0f);
    card.Add(CreateLabel("EQUIPAMENTOS ATIVOS", 12, CGoldSoft, true));
    for (EquipmentSlot slot : kEquipmentSlotOrder) AddSlotLine(card, lobby, *player, slot);
}

void BuildInventoryPage(LobbyView& lobby) {
    lobby.SetPageHeading("INVENTÁRIO", "Gerencie itens, consumíveis e os sete slots de equipamento.");
    BuildEquipmentSummary(lobby);
    Element& content = lobby.PageContent();
    const Player::PlayerData* player = lobby.Player();
    // Without a player the summary above has added nothing, so this message is all the page shows;
    // with an empty backpack it appears below the slots.
    if (player == nullptr || player->Inventory().empty()) {
        content.Add(CreateEmptyState("Inventário vazio",
                                     "Explore a Fenda ou visite o Mercado para obter seus primeiros itens."));
        return;
    }
    content.Add(CreateLabel("ITENS NA MOCHILA", 12, CGoldSoft, true)).MarginTop(16.0f).MarginBottom(8.0f);
    for (const Save::InventoryItemSaveData& entry : player->Inventory()) {
        // Entries at zero or below are skipped, so a used-up stack left in the save gets no row.
        if (entry.quantity > 0) AddBackpackRow(content, lobby, *player, entry);
    }
}

}  // namespace Velmo::UI
