/*
 * Compares two snapshots of the run's counters and gives at most one caption, whose strength and
 * seconds the director hands to its Impact.
 */
#include "game/screens/showcase/rift_presentation_captions.h"

namespace Velmo::RiftPresentation {

std::optional<PresentationCaption> CaptionFor(const RiftPresentationProfile& profile,
                                              const PresentationSnapshot& before,
                                              const PresentationSnapshot& now,
                                              Combat::RiftCombatPhase phase) {
    std::optional<PresentationCaption> caption;
    // A natural 20 that kills raises both counters and gets the critical line alone.
    if (now.naturalTwenties > before.naturalTwenties) {
        caption = PresentationCaption{profile.criticalLine, true, 0.9};
    } else if (now.kills > before.kills) {
        caption = PresentationCaption{profile.finishLine, false, 0.9};
    } else if (now.enemyHealth < before.enemyHealth && now.enemyHealth >= 1 &&
               phase == Combat::RiftCombatPhase::ResolvingPlayerTurn) {
        // The enemy must survive and the player's turn be resolving: 40 to 31 counts as a hit, 9
        // to 0 does not.
        caption = PresentationCaption{profile.attackLine, false, 0.55};
    }
    // A boss entering wins over whatever else the frame brought.
    if (now.boss && !before.boss) caption = PresentationCaption{profile.bossLine, true, 1.3};
    return caption;
}

}  // namespace Velmo::RiftPresentation
