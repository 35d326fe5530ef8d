/*
 * Maps a hero to a presentation profile: Resolve filters the hero, normalises the id, asks the
 * catalogue and only then turns to Fallback. The catalogue pointer and the fallbacks made sit in
 * one process-wide state, filled on demand and emptied by Reset. Callers get pointers they do not
 * own, and the director compares them to notice a change, so an id has to keep giving the same
 * address.
 */
#include "game/screens/showcase/rift_profile_resolver.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/text.h"
#include "game/definitions/character_class_data.h"
#include "game/screens/showcase/rift_builtin_resources.h"

namespace Velmo::RiftPresentation {

namespace {

struct ResolverState {
    const RiftPresentationCatalog* catalog = nullptr;
    // Set by the first lookup even when it finds no resources, so a null `catalog` then stands
    // until Reset.
    bool loaded = false;
    // Keyed by the normalised id, so case never makes a second one; the profiles never move.
    std::map<std::string, std::unique_ptr<RiftPresentationProfile>> fallbacks;
};

ResolverState& State() {
    static ResolverState state;
    return state;
}

}  // namespace

// Matches exactly, so the id must already be normalised: "Voiden" with a capital would get the
// plain defaults.
RiftPresentationProfile RiftProfileResolver::Fallback(std::string_view normalizedId) {
    RiftPresentationProfile profile;
    profile.characterId = std::string(normalizedId);
    if (normalizedId == "voiden") {
        profile.displayTitle = "VØIDEN  /  HACK THE RIFT";
        profile.signatureStyle = RiftSignatureStyle::VoidenCyberRock;
        profile.introLine = "SYSTEM OVERRIDE. SEU DEUS ESTÁ OFFLINE.";
        profile.attackLine = "DUAL GUITAR RIFF";
        profile.criticalLine = "SYSTEM COLLAPSE";
        profile.finishLine = "NO SIGNAL";
        profile.bossLine = "OVERRIDE // BOSS";
        profile.primaryColor = {0.08f, 0.68f, 1.0f, 1.0f};
        profile.secondaryColor = {0.29f, 1.0f, 0.53f, 1.0f};
    } else if (normalizedId == "vaeltriz") {
        profile.displayTitle = "VAELTRIZ  /  O FIM DO CONFLITO";
        profile.signatureStyle = RiftSignatureStyle::VaeltrizSilentPeace;
        profile.introLine = "NÃO QUERO LUTAR. VAMOS TERMINAR.";
        profile.attackLine = "JULGAMENTO SERENO";
        profile.criticalLine = "UM ÚNICO MOVIMENTO";
        profile.finishLine = "SILÊNCIO ABSOLUTO";
        profile.bossLine = "QUE HAJA PAZ.";
        profile.primaryColor = {1.0f, 0.85f, 0.49f, 1.0f};
        profile.secondaryColor = {0.9f, 0.98f, 1.0f, 1.0f};
        // Set for this id alone; other fallbacks keep the profile type's own values for execution.
        profile.executionEnabled = true;
        profile.executionHealthThreshold01 = 0.12f;
        profile.canExecuteBosses = false;
    }
    return profile;
}

const RiftPresentationProfile* RiftProfileResolver::Resolve(const UI::CharacterClassData* selectedClass,
                                                            std::string_view activeId) {
    // A given class decides alone: its rarity is checked first and its own id is used. `activeId`
    // counts only without a class.
    if (selectedClass != nullptr && selectedClass->Rarity() != RPG::CharacterRarity::Rift) return nullptr;
    const std::string id =
        RiftPresentationProfile::Normalize(selectedClass != nullptr ? selectedClass->ClassId() : activeId);
    if (id.empty()) return nullptr;

    ResolverState& state = State();
    if (!state.loaded) {
        state.loaded = true;
        if (auto* resources = RiftAAA::RiftBuiltInResources::Current())
            state.catalog = resources->PresentationCatalog();
    }
    if (state.catalog != nullptr) {
        if (const RiftPresentationProfile* found = state.catalog->Find(id)) return found;
    }
    // Without a class there is no rarity to check, so an unknown id gets no fallback.
    if (selectedClass == nullptr && id != "voiden" && id != "vaeltriz") return nullptr;

    // The first use of an id inserts an empty slot and fills it; later calls return the same
    // object, which stays put as the map grows.
    auto& slot = state.fallbacks[id];
    if (!slot) slot = std::make_unique<RiftPresentationProfile>(Fallback(id));
    return slot.get();
}

// Destroys the fallbacks, so pointers to them from earlier Resolve calls must not be used
// afterwards.
void RiftProfileResolver::Reset() {
    ResolverState& state = State();
    state.catalog = nullptr;
    state.loaded = false;
    state.fallbacks.clear();
}

}  // namespace Velmo::RiftPresentation
