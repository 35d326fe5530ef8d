#include "game/definitions/definition_ref.h"

#include "engine/core/text.h"

namespace Velmo::RPG {

std::string NormalizeId(std::string_view id) { return Engine::ToLowerInvariant(Engine::Trim(id)); }

}  // namespace Velmo::RPG
