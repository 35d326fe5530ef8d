/*
 * Converts a set of omen flags to comma-joined text and parses such text back into flags.
 */
#include "game/definitions/rift_omen_type.h"

#include <algorithm>
#include <optional>

#include "engine/core/text.h"

namespace Velmo::Rifts {

std::string OmenNames(RiftOmenType omens) {
    std::string names;
    for (const auto& entry : Engine::EnumNames<RiftOmenType>::values) {
        // None shares no bit with any set, so it is skipped here and serves only as the fallback
        // below; a set of 5 gives "Terror, Loucura".
        if (entry.value == RiftOmenType::None || (omens & entry.value) == RiftOmenType::None) continue;
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names.empty() ? "None" : names;
}

}  // namespace Velmo::Rifts

std::string Velmo::Engine::JsonTextCodec<Velmo::Rifts::RiftOmenType>::Read(std::string_view text,
                                                                           Velmo::Rifts::RiftOmenType& out) {
    using Velmo::Rifts::RiftOmenType;
    RiftOmenType omens = RiftOmenType::None;
    if (!IsBlank(text)) {
        std::size_t start = 0;
        // The bound is inclusive, so a trailing comma leaves an empty last piece to look up; the
        // final piece moves start past the size and ends the loop.
        while (start <= text.size()) {
            const std::size_t comma = std::min(text.find(',', start), text.size());
            const std::optional<RiftOmenType> omen =
                ValueOfName<RiftOmenType>(Trim(text.substr(start, comma - start)));
            if (!omen) return "unknown name";
            omens = omens | *omen;
            start = comma + 1;
        }
    }
    // Assigned only after every piece has parsed, so an unknown name leaves out as it was.
    out = omens;
    return {};
}
