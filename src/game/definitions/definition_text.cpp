/*
 * Cleans up ids and display names; blank text is caught first, giving an empty id or the caller's
 * fallback.
 */
#include "game/definitions/definition_text.h"

#include "engine/core/text.h"

namespace Velmo::RPG {

std::string NormalizedId(std::string_view text) {
    if (Engine::IsBlank(text)) return {};
    return Engine::ToLowerInvariant(Engine::Trim(text));
}

std::string TrimmedOr(std::string_view text, std::string_view fallback) {
    if (Engine::IsBlank(text)) return std::string(fallback);
    return Engine::Trim(text);
}

}  // namespace Velmo::RPG
