#pragma once

// Which caption the banner shows for what changed in the run since the last frame: a natural 20 before a
// kill before a hit, and a boss entering over all of them.

#include <cstdint>
#include <optional>
#include <string>

#include "game/definitions/rift_presentation_profile.h"
#include "game/rift/rift_combat_phase.h"

namespace Velmo::RiftPresentation {

// The run as the presentation last saw it.
struct PresentationSnapshot {
    std::int32_t enemyHealth = 0;
    std::int32_t naturalTwenties = 0;
    std::int32_t kills = 0;
    bool boss = false;
};

struct PresentationCaption {
    std::string text;
    bool strong = false;
    double seconds = 0.0;
};

// The caption for the change from `before` to `now` in `phase`, if any.
std::optional<PresentationCaption> CaptionFor(const RiftPresentationProfile& profile,
                                              const PresentationSnapshot& before,
                                              const PresentationSnapshot& now, Combat::RiftCombatPhase phase);

}  // namespace Velmo::RiftPresentation
