/*
 * Compares two snapshots of a run without keeping state of its own; the order of the checks is the
 * priority, from a kill down to plain damage.
 */
#include "game/screens/showcase/rift_showcase_cues.h"

namespace Velmo::RiftAAA {

std::optional<ShowcaseCueRequest> ObserveCue(const RiftShowcaseDefinition& definition,
                                             const ShowcaseRunSnapshot& before,
                                             const ShowcaseRunSnapshot& now, bool jumpActive) {
    const float cut = definition.CutDuration();
    // Another power level or another name under a boss is another boss, even with no floor between.
    const bool newBoss =
        now.boss && (!before.boss || now.power != before.power || now.enemyName != before.enemyName);

    // Two kills in one observation mean a jump went by: nothing to stage.
    if (now.kills == before.kills + 1 && !jumpActive)
        return ShowcaseCueRequest{RiftCue::Finish, 1.8f * cut, true, 0.0f, ShowcaseStinger::Finish};
    // A kill that brings in a boss at once has already returned Finish above. This rule and those
    // down to dodges ignore jumpActive.
    if (newBoss) return ShowcaseCueRequest{RiftCue::Boss, 1.7f * cut, true, 0.0f, ShowcaseStinger::None};
    if (now.crits > before.crits)
        return ShowcaseCueRequest{RiftCue::Critical, 1.4f * cut, true, 0.0f, ShowcaseStinger::Critical};
    // Only the change into overdrive counts; staying in it raises nothing more.
    if (now.overdrive && !before.overdrive)
        return ShowcaseCueRequest{RiftCue::Overdrive, 1.5f * cut, true, 0.0f, ShowcaseStinger::None};
    // Borrows the critical cue in a weaker form: with a cut of 0.5 s it lasts 0.5 s instead of 0.7
    // s, has no stinger and must roll for its voice.
    if (now.counters > before.counters || now.barriers > before.barriers) {
        return ShowcaseCueRequest{RiftCue::Critical, cut, false, definition.CounterVoiceChance(),
                                  ShowcaseStinger::None};
    }
    if (now.dodges > before.dodges) {
        return ShowcaseCueRequest{RiftCue::Dodge, 0.8f * cut, false, definition.DodgeVoiceChance(),
                                  ShowcaseStinger::None};
    }
    // Equal kills are required, so a step from 3 to 5 kills, passed over by the finish rule, does
    // not end up as an ordinary attack.
    if (now.damageDealt > before.damageDealt && !jumpActive && now.kills == before.kills) {
        return ShowcaseCueRequest{RiftCue::Attack, 0.7f * cut, false, definition.AttackVoiceChance(),
                                  ShowcaseStinger::None};
    }
    return std::nullopt;
}

}  // namespace Velmo::RiftAAA
