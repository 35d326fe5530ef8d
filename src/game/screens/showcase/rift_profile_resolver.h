#pragma once

// Which presentation profile stages the active hero: the catalogue's, when the built-in resources hold one
// for the hero, else a fallback made once per id and kept for the rest of the process (Voiden's and
// Vaeltriz's own texts and colours, the defaults for any other Rift hero).

#include <string_view>

#include "game/definitions/rift_presentation_profile.h"

namespace Velmo::UI {
class CharacterClassData;
}

namespace Velmo::RiftPresentation {

class RiftProfileResolver {
public:
    // Null for a given hero that is not of rarity Rift, for a blank id, and, without a hero, for an id
    // other than "voiden" and "vaeltriz" that the catalogue does not know.
    static const RiftPresentationProfile* Resolve(const UI::CharacterClassData* selectedClass,
                                                  std::string_view activeId);

    // The built-in profile of an id, as Resolve makes it.
    static RiftPresentationProfile Fallback(std::string_view normalizedId);

    // Forgets the catalogue and the fallbacks made, so the next Resolve looks again (tests, content swaps).
    static void Reset();
};

}  // namespace Velmo::RiftPresentation
