#pragma once

// How the showcase reads a hero's definition: its two overlay colours, the voice and music of a moment,
// its quote for a cue, and the overlay template and style sheet, each with the built-in fallbacks a
// definition left blank falls back on.

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/style_sheet.h"
#include "game/definitions/rift_showcase_definition.h"

namespace Velmo::RiftAAA {

// First and second colour: the definition's own with useCustomColors, else Voiden's (signature or id
// first), else Vaeltriz's, else the definition's own.
std::pair<Engine::Color, Engine::Color> GetColors(const RiftShowcaseDefinition& definition,
                                                  std::string_view classId);
// The voice clip of the cue; empty for a value outside the cues.
const Engine::AssetPath& Voice(const RiftShowcaseDefinition& definition, RiftCue cue);
// Empty with music in combat off; the boss theme when intense and set; else the combat theme.
const Engine::AssetPath& MusicForCombat(const RiftShowcaseDefinition& definition, bool intense);
// The definition's quote for the cue, or the persona's when it is blank.
std::string Quote(const RiftShowcaseDefinition& definition, RiftCue cue, std::string_view classId);

// The definition's template, else "RiftShowcase/<id>/Combat", else "RiftShowcase/Universal/Combat" from
// the installed resources; null when none of them is there.
const Engine::LayoutDocument* CombatTemplate(const RiftShowcaseDefinition& definition,
                                             std::string_view classId);
std::shared_ptr<const Engine::StyleSheet> CombatStyle(const RiftShowcaseDefinition& definition,
                                                      std::string_view classId);

}  // namespace Velmo::RiftAAA
