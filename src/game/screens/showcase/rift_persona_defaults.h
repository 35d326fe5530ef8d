#pragma once

// The lines a Rift hero says when its showcase definition leaves a quote blank, and the event titles the
// overlay shows on each cue: Voiden's and Vaeltriz's own, and a universal set for every other hero.

#include <string>
#include <string_view>

#include "game/definitions/rift_showcase_definition.h"

namespace Velmo::RiftAAA {

class RiftPersonaDefaults {
public:
    // Voiden's table for its signature or the id "voiden" (cues 0..6), else Vaeltriz's for its signature or
    // the id "vaeltriz", else the universal one; "RIFT OVERDRIVE." for a cue beyond the tables.
    static std::string_view Quote(std::string_view classId, RiftShowcaseSignature signature, RiftCue cue);

    // "VAELTRIZ // REQUIEM", "VØIDEN // SYSTEM OVERRIDE" and so on; "RIFT // " and the cue's name in
    // capitals for any other hero. Ids are compared ignoring case but not trimmed.
    static std::string EventTitle(std::string_view classId, RiftShowcaseSignature signature, RiftCue cue);

    // Vaeltriz by id (case ignored, untrimmed) or by signature: her slower orbs and scan line, her kills.
    static bool IsVaeltriz(std::string_view classId, RiftShowcaseSignature signature);
};

// A blank, empty or null id gives the empty string; any other is trimmed and lower-cased.
std::string NormalizeShowcaseId(std::string_view id);

}  // namespace Velmo::RiftAAA
