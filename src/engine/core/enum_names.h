#pragma once

// Names for an enum's values, given once and used by every reader and writer. Specialise EnumNames in this
// namespace, beside the enum:
//
//     template <>
//     struct Velmo::Engine::EnumNames<Velmo::Items::ItemType> {
//         static constexpr EnumName<Velmo::Items::ItemType> values[] = {
//             {Velmo::Items::ItemType::Weapon, "Weapon"},
//             {Velmo::Items::ItemType::Potion, "Potion"},
//         };
//     };
//
// An enum without names is read and written as its number.

#include <optional>
#include <string_view>
#include <type_traits>

namespace Velmo::Engine {

template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

template <typename E>
struct EnumNames {};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

// The name of a value, or nothing when it has none.
template <NamedEnum E>
constexpr std::optional<std::string_view> NameOf(E value) {
    for (const auto& entry : EnumNames<E>::values) {
        if (entry.value == value) return entry.name;
    }
    return std::nullopt;
}

// The value of a name, compared ignoring ASCII case.
template <NamedEnum E>
constexpr std::optional<E> ValueOfName(std::string_view name) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& entry : EnumNames<E>::values) {
        if (entry.name.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; same && i < name.size(); ++i) same = fold(entry.name[i]) == fold(name[i]);
        if (same) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Velmo::Engine
