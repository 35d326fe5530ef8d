/*
 * Applies the showcase limits in two ways: the readers return a value brought into range, and the
 * check reports a stored value that is out of it. The readers never write to the fields, so the
 * check sees the raw numbers whether or not a reader ran before it.
 */
#include "game/definitions/rift_showcase_definition.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace Velmo::RiftAAA {

using Engine::Clamp;

// The floor is above zero: a stored 0 reads as 0.1, and a stored 5 as 2.
float RiftShowcaseDefinition::Intensity() const { return Clamp(visualIntensity, 0.1f, 2.0f); }
float RiftShowcaseDefinition::MusicVolume() const { return Clamp(musicVolume, 0.0f, 1.0f); }
float RiftShowcaseDefinition::SfxVolume() const { return Clamp(sfxVolume, 0.0f, 1.0f); }
// Only a floor: a stored 0 reads as 0.1, while 10 is returned unchanged even though the check
// below applies an upper limit of 3.
float RiftShowcaseDefinition::CrossfadeSeconds() const { return std::max(0.1f, crossfadeSeconds); }
// Kept away from both ends, so 0 reads as 0.05 and 1 as 0.8.
float RiftShowcaseDefinition::OverdriveHealthFraction() const {
    return Clamp(overdriveHealthFraction, 0.05f, 0.8f);
}
// Like the crossfade, this and CutDuration have a floor and no ceiling.
float RiftShowcaseDefinition::EntranceDuration() const { return std::max(0.5f, entranceDuration); }
float RiftShowcaseDefinition::CutDuration() const { return std::max(0.25f, cutDuration); }
float RiftShowcaseDefinition::MinAttackCueInterval() const { return Clamp(minAttackCueInterval, 0.1f, 3.0f); }
// The voice chances are fractions of 1, unlike RPGEffect::chancePercent, which runs to 100.
float RiftShowcaseDefinition::AttackVoiceChance() const { return Clamp(attackVoiceChance, 0.0f, 1.0f); }
float RiftShowcaseDefinition::CounterVoiceChance() const { return Clamp(counterVoiceChance, 0.0f, 1.0f); }
float RiftShowcaseDefinition::DodgeVoiceChance() const { return Clamp(dodgeVoiceChance, 0.0f, 1.0f); }
float RiftShowcaseDefinition::CommonVoiceCooldown() const { return Clamp(commonVoiceCooldown, 1.0f, 20.0f); }

namespace {

void CheckColor(const Engine::Color& color, RPG::DefinitionIssues& issues,
                const RPG::DefinitionIssues::Place& where) {
    // Each channel is checked at its own place, so an issue points at the channel and not just at
    // the colour.
    issues.InRange(where.At("r"), color.r, 0.0f, 1.0f);
    issues.InRange(where.At("g"), color.g, 0.0f, 1.0f);
    issues.InRange(where.At("b"), color.b, 0.0f, 1.0f);
    issues.InRange(where.At("a"), color.a, 0.0f, 1.0f);
}

}  // namespace

void CheckRiftShowcase(const RiftShowcaseDefinition& showcase, RPG::DefinitionIssues& issues,
                       const RPG::DefinitionIssues::Place& where) {
    // The colours are checked even when useCustomColors is off. The lower limits that follow
    // repeat those in the readers by hand, so a change to one belongs in the other too.
    CheckColor(showcase.primary, issues, where.At("primary"));
    CheckColor(showcase.secondary, issues, where.At("secondary"));
    // The ranges the editor's sliders offer.
    issues.InRanges(where, {
                               {"visualIntensity", showcase.visualIntensity, 0.1f, 2.0f},
                               {"musicVolume", showcase.musicVolume, 0.0f, 1.0f},
                               {"sfxVolume", showcase.sfxVolume, 0.0f, 1.0f},
                               {"crossfadeSeconds", showcase.crossfadeSeconds, 0.1f, 3.0f},
                               {"overdriveHealthFraction", showcase.overdriveHealthFraction, 0.05f, 0.8f},
                               {"entranceDuration", showcase.entranceDuration, 0.5f, 5.0f},
                               {"cutDuration", showcase.cutDuration, 0.25f, 4.0f},
                               {"minAttackCueInterval", showcase.minAttackCueInterval, 0.1f, 3.0f},
                               {"attackVoiceChance", showcase.attackVoiceChance, 0.0f, 1.0f},
                               {"counterVoiceChance", showcase.counterVoiceChance, 0.0f, 1.0f},
                               {"dodgeVoiceChance", showcase.dodgeVoiceChance, 0.0f, 1.0f},
                               {"commonVoiceCooldown", showcase.commonVoiceCooldown, 1.0f, 20.0f},
                           });
}

}  // namespace Velmo::RiftAAA
