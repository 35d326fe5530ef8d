#pragma once

// Records to and from JSON text. A record's Fields() list drives both directions (see record_fields.h);
// the templates here only walk it, and the JSON itself is written by the Writer of json_writer.h and read
// through the Value of json_reader.h, whose code lives in .cpp files.
//
// Field types: bool, integers up to 64 bits (uint64 excepted), float, double, std::string, enums (by name
// when EnumNames lists them, else by number), nested records, std::optional<T> and std::vector<T> of these,
// and any type written as one JSON text through a JsonTextCodec (below). A record that is only written may
// also point to a value, which is written as that value or, for nullptr, as null; it copies nothing.
//
// Writing gives compact JSON with the keys in declared order. Text that is not valid UTF-8 is repaired, a
// float or double is written in the shortest form that reads back to the same value and always with a
// fraction or exponent ("1.0"), a NaN or infinity as 0.0, and an empty optional as null.
//
// Reading keeps the record's value for every absent key and for a null (an optional is emptied by null),
// skips null list entries and, unless ReadOptions says otherwise, unknown keys. Integers must be whole and
// fit their width; a float is rounded once, from the decimal text. A failure names its place, as a line and
// column for broken JSON or as a path such as "$.inventory[2].quantity", and never quotes the input.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/json_reader.h"
#include "engine/core/json_writer.h"
#include "engine/core/record_fields.h"
#include "engine/core/result.h"

namespace Velmo::Engine {

// A value type that JSON holds as a single text (an asset path, a reference by id, a set of flags by name).
// Specialise beside the type, in this namespace:
//
//     template <>
//     struct Velmo::Engine::JsonTextCodec<AssetPath> {
//         static std::string Write(const AssetPath& value);
//         // Empty when the text was read into `out`, else what is wrong with it (never quoting it).
//         static std::string Read(std::string_view text, AssetPath& out);
//     };
template <typename T>
struct JsonTextCodec {};

template <typename T>
concept JsonText = requires(const T& value, std::string_view text, T& out) {
    { JsonTextCodec<T>::Write(value) } -> std::convertible_to<std::string>;
    { JsonTextCodec<T>::Read(text, out) } -> std::convertible_to<std::string>;
};

namespace JsonDetail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
inline constexpr bool kUnsupported = false;

template <typename T>
void WriteValue(Writer& out, const T& value);

// Each field gets a small function of its own and a record is a loop over a table of them, so a record of
// a hundred fields compiles to a hundred small functions rather than one huge one, which optimisers and
// sanitisers take minutes over.
template <Record T>
inline constexpr auto kFields = T::Fields();

// Printable ASCII other than the quote and the backslash stands for itself in JSON.
constexpr bool NeedsNoEscape(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    }
    return true;
}

template <Record T, std::size_t Index>
void WriteField(Writer& out, const T& record) {
    constexpr const auto& field = FieldAt<Index>(kFields<T>);
    if constexpr (NeedsNoEscape(field.name)) {
        out.PlainKey(field.name);
    } else {
        out.Key(field.name);
    }
    WriteValue(out, record.*field.member);
}

template <Record T, std::size_t... Index>
constexpr auto MakeWriteTable(std::index_sequence<Index...>) {
    return std::array<void (*)(Writer&, const T&), sizeof...(Index)>{&WriteField<T, Index>...};
}

template <Record T>
void WriteRecord(Writer& out, const T& record) {
    static_assert(FieldNamesAreUnique<T>(), "two fields of the record share a name");
    static constexpr auto table = MakeWriteTable<T>(std::make_index_sequence<kFields<T>.size>());
    out.BeginObject();
    for (const auto write : table) write(out, record);
    out.EndObject();
}

template <typename T>
void WriteValue(Writer& out, const T& value) {
    if constexpr (JsonText<T>) {
        out.String(JsonTextCodec<T>::Write(value));
    } else if constexpr (Record<T>) {
        WriteRecord(out, value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            WriteValue(out, *value);
        } else {
            out.Null();
        }
    } else if constexpr (std::is_pointer_v<T>) {
        static_assert(!std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>,
                      "text is written from std::string");
        if (value != nullptr) {
            WriteValue(out, *value);
        } else {
            out.Null();
        }
    } else if constexpr (IsVector<T>::value) {
        out.BeginArray();
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            for (const bool element : value) out.Bool(element);
        } else if constexpr (std::is_same_v<typename T::value_type, std::int32_t>) {
            out.Integers(value.data(), value.size());
        } else {
            for (const auto& element : value) WriteValue(out, element);
        }
        out.EndArray();
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (auto name = NameOf(value)) return out.String(*name);
        }
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned fields are not supported");
        out.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        out.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value);
    } else {
        static_assert(kUnsupported<T>, "this field type cannot be written as JSON");
    }
}

template <typename T>
bool ReadValue(const Value& in, T& out);

// A member or list entry that may be null: null keeps the value, or empties an optional.
template <typename T>
bool ReadNullable(const Value& in, T& out) {
    if (in.IsNull()) {
        if constexpr (IsOptional<T>::value) out.reset();
        return true;
    }
    return ReadValue(in, out);
}

// Reads one member if present; false when it could not be read.
template <Record T, std::size_t Index>
bool ReadField(const Value& object, T& record) {
    constexpr const auto& field = FieldAt<Index>(kFields<T>);
    const Value member = object.Member(field.name);
    return member.Absent() || ReadNullable(member, record.*field.member);
}

template <Record T, std::size_t... Index>
constexpr auto MakeReadTable(std::index_sequence<Index...>) {
    return std::array<bool (*)(const Value&, T&), sizeof...(Index)>{&ReadField<T, Index>...};
}

template <Record T, std::size_t... Index>
constexpr auto MakeNameTable(std::index_sequence<Index...>) {
    return std::array<std::string_view, sizeof...(Index)>{FieldAt<Index>(kFields<T>).name...};
}

template <Record T>
bool ReadRecord(const Value& in, T& record) {
    static_assert(FieldNamesAreUnique<T>(), "two fields of the record share a name");
    static constexpr auto table = MakeReadTable<T>(std::make_index_sequence<kFields<T>.size>());
    static constexpr auto names = MakeNameTable<T>(std::make_index_sequence<kFields<T>.size>());
    if (!in.ExpectObject()) return false;
    bool ok = true;
    for (std::size_t i = 0; i < table.size() && !in.Stopped(); ++i) {
        if (!table[i](in, record)) ok = false;
    }
    if (in.RejectsUnknownKeys() && !in.Stopped() && !in.CheckKeys(names.data(), names.size())) ok = false;
    return ok;
}

template <typename T>
bool ReadValue(const Value& in, T& out) {
    if constexpr (JsonText<T>) {
        std::string text;
        if (!in.Read(text)) return false;
        const std::string problem = JsonTextCodec<T>::Read(text, out);
        return problem.empty() || in.Fail(problem);
    } else if constexpr (Record<T>) {
        return ReadRecord(in, out);
    } else if constexpr (IsOptional<T>::value) {
        if (!out) out.emplace();
        return ReadValue(in, *out);
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (!in.ExpectArray()) return false;
        T list;
        list.reserve(in.Size());
        bool ok = true;
        for (std::size_t i = 0; i < in.Size() && !in.Stopped(); ++i) {
            const Value entry = in.Element(i);
            if (entry.IsNull()) {
                if constexpr (IsOptional<Element>::value) list.emplace_back();
                continue;
            }
            Element element{};
            if (ReadValue(entry, element)) {
                list.push_back(std::move(element));
            } else {
                ok = false;
            }
        }
        if (ok) out = std::move(list);
        return ok;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string>) {
        // Ahead of the integral branch, which would otherwise take bool.
        return in.Read(out);
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        if constexpr (NamedEnum<T>) {
            if (in.IsString()) {
                std::string name;
                if (!in.Read(name)) return false;
                const std::optional<T> value = ValueOfName<T>(name);
                if (!value) return in.Fail("unknown name");
                out = *value;
                return true;
            }
            if (!in.IsNumber()) return in.Fail("expected a name or a number");
        }
        Underlying number{};
        if (!ReadValue(in, number)) return false;
        if constexpr (NamedEnum<T>) {
            if (!NameOf(static_cast<T>(number))) return in.Fail("not a known value");
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned fields are not supported");
        std::int64_t number = 0;
        if (!in.ReadInteger(number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(number);
        return true;
    } else {
        static_assert(kUnsupported<T>, "this field type cannot be read from JSON");
    }
}

}  // namespace JsonDetail

// Compact JSON of the record, keys in declared order. A good guess of its size spares the copies a growing
// buffer makes.
template <Record T>
std::string ToJson(const T& record, std::size_t expectedSize = 0) {
    JsonDetail::Writer out(expectedSize);
    JsonDetail::WriteRecord(out, record);
    return std::move(out).Take();
}

// Reads the document over the record: absent keys keep the record's values. All or nothing: on failure
// the record is left as it was and the message names the first problem.
template <Record T>
Status ReadJson(std::string_view text, T& record, const ReadOptions& options = {}) {
    JsonDetail::Document document(text, options, false);
    // Whether a document reads depends on the document alone, so a trial read into a scratch record
    // decides, and the record itself is only touched by a read that will succeed.
    if (const JsonDetail::Value root = document.Root(); !root.Absent()) {
        T scratch{};
        JsonDetail::ReadRecord(root, scratch);
    }
    if (!document.Issues().empty()) return Fail(document.Issues().front().Describe());
    JsonDetail::ReadRecord(document.Root(), record);
    return Status::Success();
}

// Reads a record of default values from the document.
template <Record T>
Result<T> FromJson(std::string_view text, const ReadOptions& options = {}) {
    T record{};
    if (Status status = ReadJson(text, record, options); !status) return Fail(status.Error());
    return record;
}

// Reads every field it can and reports every problem of the document, each with its place, for content
// checks that show them all at once. The record takes what could be read.
template <Record T>
std::vector<JsonIssue> ReadJsonReportingAll(std::string_view text, T& record,
                                            const ReadOptions& options = {}) {
    JsonDetail::Document document(text, options, true);
    const JsonDetail::Value root = document.Root();
    if (!root.Absent()) JsonDetail::ReadRecord(root, record);
    return std::move(document.Issues());
}

}  // namespace Velmo::Engine
