/*
 * Tests values against their limits and records each failure with its place and a readable
 * message. A value that passes leaves no trace, and a failure does not stop the checks after it.
 */
#include "game/definitions/definition_checks.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace Velmo::RPG {

bool DefinitionIssues::IntegerInRange(const Place& where, std::int64_t value, std::int64_t low,
                                      std::int64_t high) {
    if (value >= low && value <= high) return true;
    Add(where, fmt::format("out of range ({} to {})", low, high));
    return false;
}

bool DefinitionIssues::InRange(const Place& where, float value, float low, float high) {
    if (value >= low && value <= high) return true;  // false for NaN as well
    Add(where, fmt::format("out of range ({} to {})", low, high));
    return false;
}

// Ignores the single answers so that every entry is tested, and one call may add several issues.
void DefinitionIssues::InRanges(const Place& where, std::initializer_list<FloatRange> ranges) {
    for (const FloatRange& range : ranges) InRange(where.At(range.field), range.value, range.low, range.high);
}

bool DefinitionIssues::NotBlank(const Place& where, std::string_view text) {
    if (!Engine::IsBlank(text)) return true;
    Add(where, "is blank");
    return false;
}

}  // namespace Velmo::RPG
