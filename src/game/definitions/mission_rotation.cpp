/*
 * Draws a period's missions as a pure function of board, account, period key and category. The
 * pool is filtered, reduced to distinct ids and sorted, then shuffled from a hashed seed and cut
 * to the active count. Each step must give the same result everywhere, so a change to the sort
 * order, the hash or the shuffle changes which missions players see in a running period.
 */
#include "game/definitions/mission_rotation.h"

#include <algorithm>
#include <string>

#include "engine/core/text.h"

namespace Velmo::RPG {

namespace {

// Calls unit(c) for each UTF-16 code unit of UTF-8 text; a broken sequence counts as U+FFFD.
template <typename Unit>
void ForEachUtf16Unit(std::string_view text, Unit&& unit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length announced by the lead byte; 0 marks a byte that cannot start a
        // sequence, such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        std::uint32_t code = 0xFFFD;
        // A broken sequence uses up only its first byte and reading resumes at the next one, so E2
        // 82 at the end of the text counts as two U+FFFD.
        int used = 1;
        if (length == 1) {
            code = lead;
        } else if (length > 1 && i + static_cast<std::size_t>(length) <= text.size()) {
            // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths
            // 2, 3 and 4.
            std::uint32_t value = lead & (0x7F >> length);
            bool valid = true;
            for (int k = 1; k < length && valid; ++k) {
                const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
                valid = (next & 0xC0) == 0x80;
                value = (value << 6) | (next & 0x3F);
            }
            // Smallest code point that needs each length, indexed by length. It rejects overlong
            // forms: C0 80 decodes to 0, below 0x80. Surrogate values are refused as well.
            constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
            if (valid && value >= kLeast[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
                code = value;
                used = length;
            }
        }
        if (code >= 0x10000) {
            // Code points above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, giving D83D
            // and then DE00.
            unit(static_cast<std::uint16_t>(0xD800 + ((code - 0x10000) >> 10)));
            unit(static_cast<std::uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            unit(static_cast<std::uint16_t>(code));
        }
        i += static_cast<std::size_t>(used);
    }
}

}  // namespace

int CompareMissions(const MissionDefinition* a, const MissionDefinition* b) {
    // Also covers two null pointers, so the null checks below deal with exactly one missing
    // mission.
    if (a == b) return 0;
    if (a == nullptr) return 1;
    if (b == nullptr) return -1;
    if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder() ? -1 : 1;
    return Engine::CompareOrdinal(a->MissionId(), b->MissionId());
}

std::vector<const MissionDefinition*> GetConfiguredMissions(const std::vector<MissionDefinition>& source,
                                                            MissionCategory category) {
    std::vector<const MissionDefinition*> kept;
    std::vector<std::string> keptIds;
    for (const MissionDefinition& mission : source) {
        // Skipped before its id is recorded, so an unconfigured or misplaced mission does not
        // block a later valid one with the same id.
        if (!mission.IsConfigured() || mission.Category() != category) continue;
        std::string id = mission.MissionId();
        const bool seen = std::any_of(keptIds.begin(), keptIds.end(), [&](const std::string& other) {
            return Engine::EqualsIgnoreCase(other, id);
        });
        if (seen) continue;
        kept.push_back(&mission);
        keptIds.push_back(std::move(id));
    }
    // std::sort does not keep the order of equal elements, but the kept ids are distinct, so no
    // ties arise and the result is fully determined.
    std::sort(kept.begin(), kept.end(), [](const MissionDefinition* a, const MissionDefinition* b) {
        return CompareMissions(a, b) < 0;
    });
    return kept;
}

std::int32_t BuildStableSeed(std::span<const std::string_view> parts) {
    constexpr std::uint32_t kPrime = 16777619u;
    std::uint32_t hash = 2166136261u;
    for (const std::string_view part : parts) {
        ForEachUtf16Unit(part, [&](std::uint16_t unit) { hash = (hash ^ unit) * kPrime; });
        // Closes each part, so that {"ab", "c"} and {"a", "bc"} feed different sequences into the
        // hash. The unsigned arithmetic wraps by definition.
        hash = (hash ^ 0x9Eu) * kPrime;
    }
    return static_cast<std::int32_t>(hash);
}

std::int32_t RotationSeed(std::string_view accountId, std::string_view periodKey, MissionCategory category) {
    const std::string_view name = Engine::NameOf(category).value_or(std::string_view{});
    return BuildStableSeed({accountId, periodKey, name});
}

std::vector<const MissionDefinition*> DrawPeriodMissions(const MissionBoardDefinition& board,
                                                         MissionCategory category, std::string_view accountId,
                                                         std::string_view periodKey) {
    if (board.GetActiveCount(category) <= 0) return {};
    std::vector<const MissionDefinition*> missions = GetConfiguredMissions(board.GetPool(category), category);
    // The whole list is shuffled before the cut, so every configured mission can be drawn. Adding
    // or removing one alters the shuffle even when the seed stays the same.
    DeterministicShuffle(missions, RotationSeed(accountId, periodKey, category));
    const auto offered = static_cast<std::size_t>(board.GetActiveCount(category));
    // A pool no larger than the active count is offered whole, in shuffled order.
    if (missions.size() > offered) missions.resize(offered);
    return missions;
}

}  // namespace Velmo::RPG
