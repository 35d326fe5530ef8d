#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/save/normalise_steps.h"
#include "game/save/player_save_data.h"

namespace Velmo::Save::Normalise {
namespace {

// Below one whole point, so a carried fraction never adds up to a point by itself.
constexpr float kMaxPenaltyRemainder = 0.9999f;

}  // namespace

void Transcendence(PlayerSaveData& save) {
    RaiseTo(save.transcendencePoints, 0);
    // After the points, so that lifetime earnings cover what is held.
    RaiseTo(save.totalTranscendencePointsEarned, save.transcendencePoints);
    RaiseTo(save.jumpLostPermanentHealth, 0);

    float& remainder = save.jumpHealthPenaltyRemainder;
    remainder = std::isnan(remainder) ? 0.0f : std::clamp(remainder, 0.0f, kMaxPenaltyRemainder);

    // One entry per skill, at the highest level any duplicate held, in the order skills first appeared.
    std::vector<TranscendenceSkillLevelSave> merged;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (const TranscendenceSkillLevelSave& entry : save.transcendenceSkills) {
        if (Engine::IsBlank(entry.id)) continue;
        std::string key = NormalizeId(entry.id);
        const auto [found, added] = indexOf.try_emplace(key, merged.size());
        if (added) {
            merged.push_back({std::move(key), std::max(entry.level, 0)});
        } else if (entry.level > merged[found->second].level) {
            merged[found->second].level = entry.level;
        }
    }
    save.transcendenceSkills = std::move(merged);
}

}  // namespace Velmo::Save::Normalise
