#include "game/definitions/definition_ref.h"

#include "engine/core/text.h"

namespace Velmo::RPG {

std::string NormalizeId(std::string_view id) {
    // Ids read from saves and content are mostly in this form already.
    if (Engine::IsLowerTrimmedAscii(id)) return std::string(id);
    return Engine::ToLowerInvariant(Engine::Trim(id));
}

}  // namespace Velmo::RPG
