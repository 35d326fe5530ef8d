/*
 * Looks up a rift by id in list order, and reports an empty catalogue, entries without an id and
 * repeated ids.
 */
#include "game/definitions/rift_catalog.h"

#include <set>
#include <string>

#include "engine/core/text.h"

namespace Velmo::Rifts {

const RiftDefinition* RiftCatalog::FindById(std::string_view id) const {
    if (Engine::IsBlank(id)) return nullptr;
    for (const RPG::DefinitionRef<RiftDefinition>& ref : rifts) {
        const RiftDefinition* rift = ref.Get();
        // An entry whose reference yields no rift is skipped and the search goes on. The
        // comparison uses RiftId(), so a rift with a blank id can be found by its asset name.
        if (rift != nullptr && Engine::EqualsIgnoreCase(rift->RiftId(), id)) return rift;
    }
    return nullptr;
}

void CheckRiftCatalog(const RiftCatalog& catalog, RPG::DefinitionIssues& issues) {
    const auto root = RPG::DefinitionIssues::Root();
    if (catalog.rifts.empty()) issues.Add(root.At("rifts"), "the catalogue offers no rift");
    std::set<std::string> listed;
    for (std::size_t i = 0; i < catalog.rifts.size(); ++i) {
        const std::string& id = catalog.rifts[i].Id();
        // Empty ids stay out of the set, so several of them are each reported as lacking a rift,
        // not as repeats.
        if (id.empty()) {
            issues.Add(root.At("rifts").Index(i), "an entry needs a rift");
        } else if (!listed.insert(id).second) {
            issues.Add(root.At("rifts").Index(i), "the rift is already listed");
        }
    }
}

}  // namespace Velmo::Rifts
