#pragma once

// Walks a record's fields, nested records, lists and optionals included, and hands every reference to
// another definition and every asset path to a visitor together with its place ("$.entries[2].item"). The
// loader checks and binds them all this way, so a new kind of definition needs no code of its own for it.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/json.h"
#include "engine/core/record_fields.h"
#include "game/definitions/definition_ref.h"

namespace Velmo::App {

namespace ReferenceDetail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
inline constexpr bool kMayHoldReferences =
    !std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_same_v<T, std::string>;

}  // namespace ReferenceDetail

// visit(DefinitionRef<U>& or AssetPath&, const std::string& place) for each one in the value.
template <typename T, typename Visit>
void VisitReferences(T& value, std::string& place, Visit& visit) {
    if constexpr (RPG::IsDefinitionRef<T>::value || std::is_same_v<T, Engine::AssetPath>) {
        visit(value, static_cast<const std::string&>(place));
    } else if constexpr (Engine::Record<T>) {
        static constexpr auto fields = T::Fields();
        fields.ForEach([&](const auto& field) {
            using Member = typename std::remove_cvref_t<decltype(field)>::MemberType;
            if constexpr (ReferenceDetail::kMayHoldReferences<Member>) {
                const std::size_t length = place.size();
                place += '.';
                place += field.name;
                VisitReferences(value.*field.member, place, visit);
                place.resize(length);
            }
            return true;
        });
    } else if constexpr (ReferenceDetail::IsVector<T>::value) {
        if constexpr (ReferenceDetail::kMayHoldReferences<typename T::value_type>) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                const std::size_t length = place.size();
                place += '[' + std::to_string(i) + ']';
                VisitReferences(value[i], place, visit);
                place.resize(length);
            }
        }
    } else if constexpr (ReferenceDetail::IsOptional<T>::value) {
        if (value) VisitReferences(*value, place, visit);
    }
}

}  // namespace Velmo::App
