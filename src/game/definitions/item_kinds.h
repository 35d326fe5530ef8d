/*
 * Declares the item enums with fixed numbers and gives each a table of names through EnumNames.
 * Code converts from the numbers, while text such as the save document uses the names, so both are
 * part of the data format.
 */
#pragma once

// What an item is, how rare it is, and the equipment slots a hero wears items in. The save document names a
// slot by its name here.

#include <cstdint>

#include "engine/core/enum_names.h"

namespace Velmo::RPG {

// ItemData::ConfigureLive clamps incoming numbers to 0..5 before casting, so a kind added here
// needs that bound raised and a case in SupportsSlot.
enum class ItemType : std::int32_t { Armor = 0, Ring = 1, Amulet = 2, Stone = 3, Relic = 4, Consumable = 5 };

enum class ItemRarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Rift = 5
};

// Not interchangeable with ItemType by number: an amulet is kind 2 but slot 4, because rings take
// two slots and None takes 0.
enum class EquipmentSlot : std::int32_t {
    None = 0,
    Armor = 1,
    Ring1 = 2,
    Ring2 = 3,
    Amulet = 4,
    Stone1 = 5,
    Stone2 = 6,
    Relic = 7,
};

}  // namespace Velmo::RPG

// Stands outside Velmo::RPG because a specialization must be declared in a namespace that encloses
// its template.
template <>
struct Velmo::Engine::EnumNames<Velmo::RPG::ItemType> {
    using E = Velmo::RPG::ItemType;
    static constexpr EnumName<E> values[] = {{E::Armor, "Armor"},   {E::Ring, "Ring"},
                                             {E::Amulet, "Amulet"}, {E::Stone, "Stone"},
                                             {E::Relic, "Relic"},   {E::Consumable, "Consumable"}};
};

template <>
struct Velmo::Engine::EnumNames<Velmo::RPG::ItemRarity> {
    using E = Velmo::RPG::ItemRarity;
    static constexpr EnumName<E> values[] = {{E::Common, "Common"},       {E::Uncommon, "Uncommon"},
                                             {E::Rare, "Rare"},           {E::Epic, "Epic"},
                                             {E::Legendary, "Legendary"}, {E::Rift, "Rift"}};
};

template <>
struct Velmo::Engine::EnumNames<Velmo::RPG::EquipmentSlot> {
    using E = Velmo::RPG::EquipmentSlot;
    // Changing a string here changes the slot name that saves are matched against.
    static constexpr EnumName<E> values[] = {
        {E::None, "None"},     {E::Armor, "Armor"},   {E::Ring1, "Ring1"},   {E::Ring2, "Ring2"},
        {E::Amulet, "Amulet"}, {E::Stone1, "Stone1"}, {E::Stone2, "Stone2"}, {E::Relic, "Relic"}};
};
