#pragma once

// The omens of the rifts, as a set of flags: a rift imposes some, a hero supports some. Content files and
// screens write a set as the names of its flags in ascending order joined by ", " ("Terror, Luz"), and the
// empty set as "None".

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"

namespace Velmo::Rifts {

enum class RiftOmenType : std::int32_t {
    None = 0,
    Terror = 1,
    Conhecimento = 2,
    Loucura = 4,
    Escuridao = 8,
    Luz = 16,
    Morte = 32,
    Caos = 64,
    Ordem = 128,
    Sangue = 256,
    Tempo = 512,
    Vazio = 1024,
    Ruina = 2048,
};

constexpr RiftOmenType operator|(RiftOmenType a, RiftOmenType b) {
    return static_cast<RiftOmenType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr RiftOmenType operator&(RiftOmenType a, RiftOmenType b) {
    return static_cast<RiftOmenType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr RiftOmenType operator~(RiftOmenType a) {
    return static_cast<RiftOmenType>(~static_cast<std::int32_t>(a));
}

// "None" for the empty set, else the set flags' names in ascending bit order joined by ", ". Bits that
// name no omen are left out.
std::string OmenNames(RiftOmenType omens);

}  // namespace Velmo::Rifts

template <>
struct Velmo::Engine::EnumNames<Velmo::Rifts::RiftOmenType> {
    using E = Velmo::Rifts::RiftOmenType;
    static constexpr EnumName<E> values[] = {
        {E::None, "None"},       {E::Terror, "Terror"},       {E::Conhecimento, "Conhecimento"},
        {E::Loucura, "Loucura"}, {E::Escuridao, "Escuridao"}, {E::Luz, "Luz"},
        {E::Morte, "Morte"},     {E::Caos, "Caos"},           {E::Ordem, "Ordem"},
        {E::Sangue, "Sangue"},   {E::Tempo, "Tempo"},         {E::Vazio, "Vazio"},
        {E::Ruina, "Ruina"},
    };
};

template <>
struct Velmo::Engine::JsonTextCodec<Velmo::Rifts::RiftOmenType> {
    static std::string Write(Velmo::Rifts::RiftOmenType omens) { return Velmo::Rifts::OmenNames(omens); }
    // Names separated by commas, any letter case; "None" or an empty text is the empty set.
    static std::string Read(std::string_view text, Velmo::Rifts::RiftOmenType& out);
};
