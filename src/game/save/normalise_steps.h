#pragma once

// The steps of PlayerSaveData::EnsureDefaults, one group of fields each, in the order EnsureDefaults runs
// them. Later steps rely on earlier ones only where a comment says so. Private to the save library.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace Velmo::Save {

struct PlayerSaveData;

namespace Normalise {

// Transcendence points, earned points, jump health loss and the bought skill levels.
void Transcendence(PlayerSaveData& save);
// Account id, player level, health, hero attributes, combat speed, currencies and dice.
void Account(PlayerSaveData& save);
// Battle-pass seasons merged per season and sorted.
void BattlePassSeasons(PlayerSaveData& save);
// Hero attribute upgrades merged per hero and sorted.
void HeroUpgrades(PlayerSaveData& save);
// The recent slot results, at most twelve.
void SlotHistory(PlayerSaveData& save);
// Owned heroes, the selected class and the active hero.
void Heroes(PlayerSaveData& save);
// The lifetime counters.
void Statistics(PlayerSaveData& save);
// Mission level and the four progress lists.
void Missions(PlayerSaveData& save);
// The automatic-battle and effect settings block and its records.
void AutoBattleSettings(PlayerSaveData& save);
// The rift and torment tier last chosen in the lobby.
void RiftChoice(PlayerSaveData& save);

template <typename Int>
void RaiseTo(Int& value, Int minimum) {
    value = std::max(value, minimum);
}

template <typename Int>
void ClampTo(Int& value, Int low, Int high) {
    value = std::clamp(value, low, high);
}

// The id form of the whole save: trimmed and lower-cased, so a blank id is the empty id.
inline std::string NormalizeId(std::string_view text) { return Engine::ToLowerInvariant(Engine::Trim(text)); }

// NormalizeId over the id itself, which is left untouched when it already has that form, as ids saved
// before do.
inline void NormalizeIdInPlace(std::string& id) {
    if (!Engine::IsLowerTrimmedAscii(id)) id = NormalizeId(id);
}

// The key under which ids that are equal ignoring case meet.
inline std::string CaseFoldKey(std::string_view id) { return Engine::ToUpperInvariant(id); }

// Sorts records by an id in ascending UTF-16 code-unit order.
template <typename List, typename Member>
void SortByOrdinal(List& list, Member member) {
    std::stable_sort(list.begin(), list.end(), [member](const auto& a, const auto& b) {
        return Engine::CompareOrdinal(a.*member, b.*member) < 0;
    });
}

// Whether merging the records by id and sorting them would leave the list as it is: every id non-empty,
// in its normal ASCII form and greater than the one before, so that no two meet ignoring case. Lists the
// game saved itself are such lists, and merging one would only cost time.
template <typename List, typename Member>
bool IsMergedById(const List& list, Member member) {
    const std::string* previous = nullptr;
    for (const auto& record : list) {
        const std::string& id = record.*member;
        if (id.empty() || !Engine::IsLowerTrimmedAscii(id) || (previous != nullptr && !(*previous < id)))
            return false;
        previous = &id;
    }
    return true;
}

}  // namespace Normalise
}  // namespace Velmo::Save
