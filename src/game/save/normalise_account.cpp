#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/guid.h"
#include "game/save/normalise_steps.h"
#include "game/save/player_save_data.h"

namespace Velmo::Save::Normalise {
namespace {

constexpr std::array<std::int32_t, 11> kCombatSpeeds = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};

constexpr std::size_t kSlotHistoryLength = 12;

// A random GUID as 32 lower-case hexadecimal digits, the form account ids of documents made on the device
// take.
std::string NewAccountId() {
    std::string id = Engine::NewGuid();
    std::erase(id, '-');
    return id;
}

}  // namespace

void Account(PlayerSaveData& save) {
    // Only a document without an id gets one here; a signed-in save is stamped with the server's id.
    if (Engine::IsBlank(save.accountId)) save.accountId = NewAccountId();

    RaiseTo(save.playerLevel, 1);
    RaiseTo(save.playerExperience, 0);
    RaiseTo(save.gold, 0);
    RaiseTo(save.baseMaxHealth, 100);
    ClampTo(save.dodgeAttribute, 1, 100);
    ClampTo(save.counterAttackAttribute, 1, 100);
    if (std::find(kCombatSpeeds.begin(), kCombatSpeeds.end(), save.riftSpeedMultiplier) ==
        kCombatSpeeds.end())
        save.riftSpeedMultiplier = 1;

    for (std::int32_t* count : {&save.battlePoints, &save.slotTickets, &save.soulEssence,
                                &save.skillFragments, &save.slotSpinsSinceSoulEssence, &save.d4Count,
                                &save.d20Count, &save.guaranteedDamage, &save.purchasedD4Count})
        RaiseTo(*count, 0);
}

void SlotHistory(PlayerSaveData& save) {
    std::vector<std::string> kept;
    for (const std::string& line : save.slotHistory) {
        if (kept.size() == kSlotHistoryLength) break;
        if (!Engine::IsBlank(line)) kept.push_back(Engine::Trim(line));
    }
    save.slotHistory = std::move(kept);
}

}  // namespace Velmo::Save::Normalise
