/*
 * Finds a hero's staging profile by id, ignoring letter case and surrounding blanks, and reports
 * profiles with a blank id or with numbers outside their ranges. The check changes nothing in the
 * catalog.
 */
#include "game/definitions/rift_presentation_profile.h"

#include "engine/core/text.h"

namespace Velmo::RiftPresentation {

std::string RiftPresentationProfile::Normalize(std::string_view value) {
    return Engine::ToLowerInvariant(Engine::Trim(value));
}

// The result points into the profiles vector, so adding or removing entries can leave it dangling.
const RiftPresentationProfile* RiftPresentationCatalog::Find(std::string_view id) const {
    const std::string wanted = RiftPresentationProfile::Normalize(id);
    // Without this, a blank id would match the first profile whose characterId is still blank, as
    // it is by default.
    if (wanted.empty()) return nullptr;
    for (const RiftPresentationProfile& profile : profiles) {
        // Stored ids keep the form they were written in and are normalised at each comparison, so
        // " Voiden" is found by "voiden".
        if (RiftPresentationProfile::Normalize(profile.characterId) == wanted) return &profile;
    }
    return nullptr;
}

namespace {

void CheckColor(const Engine::Color& color, RPG::DefinitionIssues& issues,
                const RPG::DefinitionIssues::Place& where) {
    // Alpha is held to the same 0..1 as the colour channels.
    issues.InRanges(where, {{"r", color.r, 0.0f, 1.0f},
                            {"g", color.g, 0.0f, 1.0f},
                            {"b", color.b, 0.0f, 1.0f},
                            {"a", color.a, 0.0f, 1.0f}});
}

}  // namespace

void CheckRiftPresentationCatalog(const RiftPresentationCatalog& catalog, RPG::DefinitionIssues& issues) {
    const auto list = RPG::DefinitionIssues::Root().At("profiles");
    for (std::size_t i = 0; i < catalog.profiles.size(); ++i) {
        const RiftPresentationProfile& profile = catalog.profiles[i];
        const auto where = list.Index(i);
        // A profile with a blank id is one Find can never return.
        issues.NotBlank(where.At("characterId"), profile.characterId);
        CheckColor(profile.primaryColor, issues, where.At("primaryColor"));
        CheckColor(profile.secondaryColor, issues, where.At("secondaryColor"));
        // The ranges the editor's sliders offer.
        issues.InRanges(where,
                        {{"auraIntensity", profile.auraIntensity, 0.0f, 2.0f},
                         {"impactIntensity", profile.impactIntensity, 0.0f, 2.0f},
                         {"alternateAtHealth01", profile.alternateAtHealth01, 0.0f, 1.0f},
                         {"musicVolume", profile.musicVolume, 0.0f, 1.0f},
                         {"executionHealthThreshold01", profile.executionHealthThreshold01, 0.0f, 0.5f}});
    }
}

}  // namespace Velmo::RiftPresentation
