#pragma once

// The rifts the lobby offers, in the order it lists them.

#include <string_view>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/rift_definition.h"

namespace Velmo::Rifts {

struct RiftCatalog {
    std::vector<RPG::DefinitionRef<RiftDefinition>> rifts;

    const std::vector<RPG::DefinitionRef<RiftDefinition>>& Rifts() const { return rifts; }

    // The first rift in list order whose id equals the given one ignoring case; the given id is not
    // trimmed. nullptr for a blank id or when none matches.
    const RiftDefinition* FindById(std::string_view id) const;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("rifts", &RiftCatalog::rifts));
    }
};

// At least one rift, each named once.
void CheckRiftCatalog(const RiftCatalog& catalog, RPG::DefinitionIssues& issues);

}  // namespace Velmo::Rifts
