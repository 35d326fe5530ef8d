#pragma once

// A record lists its fields once, in a static constexpr Fields() function, and every reader and writer of
// records walks that list:
//
//     struct InventoryItemSaveData {
//         std::string itemId;
//         std::int32_t quantity = 0;
//         static constexpr auto Fields() {
//             return RecordFields(Field("itemId", &InventoryItemSaveData::itemId),
//                                 Field("quantity", &InventoryItemSaveData::quantity));
//         }
//     };
//
// The list is a flat set of name and member-pointer pairs, held without recursion, so a record of a
// hundred fields costs little to compile, and this header is all a record's own header needs. A record of
// that size is best given special members declared in its header and defaulted in its .cpp, so that each
// file that copies or reads one does not compile its copy and destruction again.

#include <cstddef>
#include <string_view>
#include <utility>

namespace Velmo::Engine {

template <typename Record, typename Member>
struct FieldRef {
    using RecordType = Record;
    using MemberType = Member;
    std::string_view name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr FieldRef<Record, Member> Field(std::string_view name, Member Record::*member) {
    return {name, member};
}

namespace FieldDetail {

template <std::size_t Index, typename F>
struct Slot {
    F field;
};

template <typename Indices, typename... F>
class Slots;

template <std::size_t... Index, typename... F>
class Slots<std::index_sequence<Index...>, F...> : public Slot<Index, F>... {
public:
    constexpr explicit Slots(F... fields) : Slot<Index, F>{fields}... {}

    // Calls visit(field) in declared order while it returns true; false when a call stopped the walk.
    template <typename Visit>
    constexpr bool ForEach(Visit&& visit) const {
        return (visit(static_cast<const Slot<Index, F>&>(*this).field) && ...);
    }
};

template <std::size_t Index, typename F>
constexpr const F& SlotField(const Slot<Index, F>& slot) {
    return slot.field;
}

}  // namespace FieldDetail

template <typename... F>
class FieldList : public FieldDetail::Slots<std::index_sequence_for<F...>, F...> {
public:
    static constexpr std::size_t size = sizeof...(F);
    constexpr explicit FieldList(F... fields)
        : FieldDetail::Slots<std::index_sequence_for<F...>, F...>(fields...) {}
};

template <typename... F>
constexpr FieldList<F...> RecordFields(F... fields) {
    return FieldList<F...>(fields...);
}

// The field at an index of a field list, for walkers that give each field a function of its own.
template <std::size_t Index, typename... F>
constexpr const auto& FieldAt(const FieldList<F...>& fields) {
    return FieldDetail::SlotField<Index>(fields);
}

// A type whose fields are listed.
template <typename T>
concept Record = requires {
    T::Fields();
};

// True when no two fields share a name; the readers and writers assert it at compile time.
template <Record T>
constexpr bool FieldNamesAreUnique() {
    constexpr auto fields = T::Fields();
    std::string_view names[fields.size == 0 ? 1 : fields.size] = {};
    std::size_t count = 0;
    fields.ForEach([&](const auto& field) {
        names[count++] = field.name;
        return true;
    });
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (names[i] == names[j]) return false;
        }
    }
    return true;
}

}  // namespace Velmo::Engine
