#pragma once

// Which rotating missions a period offers. The draw is the same on every device for one account and period
// and differs between accounts: the configured missions of the pool are sorted, shuffled by a generator
// seeded from the account id, the period key and the category's name, and the first ones are offered.
// Nothing here keeps state; the player state decides when a period has turned and calls these.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "game/definitions/mission_board_definition.h"
#include "game/definitions/mission_category.h"
#include "game/definitions/mission_definition.h"
#include "game/definitions/subtractive_random.h"

namespace Velmo::RPG {

// The sort order of candidate and active mission lists: a missing mission after a present one, then
// SortOrder ascending, then MissionId by UTF-16 code units. Negative, 0 or positive.
int CompareMissions(const MissionDefinition* a, const MissionDefinition* b);

// The configured missions of the category in the list, the first of each id (ignoring case) only, sorted.
std::vector<const MissionDefinition*> GetConfiguredMissions(const std::vector<MissionDefinition>& source,
                                                            MissionCategory category);

// 32-bit FNV-1a over the UTF-16 code units of the parts, with 0x9E after each part, read as signed.
std::int32_t BuildStableSeed(std::span<const std::string_view> parts);
inline std::int32_t BuildStableSeed(std::initializer_list<std::string_view> parts) {
    return BuildStableSeed(std::span<const std::string_view>(parts.begin(), parts.size()));
}

// The seed of a category's draw for an account (empty when none is loaded) and a period key.
std::int32_t RotationSeed(std::string_view accountId, std::string_view periodKey, MissionCategory category);

// Fisher-Yates from the back with the seeded generator. Fewer than two entries are left alone, and then
// no generator is made.
template <typename T>
void DeterministicShuffle(std::vector<T>& list, std::int32_t seed) {
    if (list.size() < 2) return;
    SubtractiveRandom random(seed);
    for (std::size_t i = list.size() - 1; i >= 1; --i) {
        const auto j = static_cast<std::size_t>(random.NextBelow(static_cast<std::int32_t>(i + 1)));
        using std::swap;
        swap(list[i], list[j]);
    }
}

// The missions a period offers, in their drawn order: at most the category's active count. Empty for Story.
std::vector<const MissionDefinition*> DrawPeriodMissions(const MissionBoardDefinition& board,
                                                         MissionCategory category, std::string_view accountId,
                                                         std::string_view periodKey);

}  // namespace Velmo::RPG
