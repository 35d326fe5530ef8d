#pragma once

// How rare a hero is, from the common recruit to the heroes born of the rift.

#include <cstdint>

#include "engine/core/enum_names.h"

namespace Velmo::RPG {

enum class CharacterRarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Rift = 5
};

}  // namespace Velmo::RPG

template <>
struct Velmo::Engine::EnumNames<Velmo::RPG::CharacterRarity> {
    using E = Velmo::RPG::CharacterRarity;
    static constexpr EnumName<E> values[] = {{E::Common, "Common"},       {E::Uncommon, "Uncommon"},
                                             {E::Rare, "Rare"},           {E::Epic, "Epic"},
                                             {E::Legendary, "Legendary"}, {E::Rift, "Rift"}};
};
