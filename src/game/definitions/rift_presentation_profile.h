#pragma once

// How a Rift hero is staged during a run: the banner's title and captions, the battle sprites, the two
// aura colours, the theme music and stingers. The finishing-execution fields after musicVolume are kept
// with the profile for the designers; nothing in the game applies them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"

namespace Velmo::RiftPresentation {

enum class RiftSignatureStyle : std::int32_t {
    Universal = 0,
    VoidenCyberRock = 1,
    VaeltrizSilentPeace = 2,
    Custom = 3
};

struct RiftPresentationProfile {
    std::string characterId;
    RiftSignatureStyle signatureStyle = RiftSignatureStyle::Universal;
    std::string displayTitle = "RIFT";
    std::string introLine = "A FENDA RESPONDE.";
    std::string attackLine = "RUPTURA";
    std::string criticalLine = "OVERDRIVE";
    std::string finishLine = "FINALIZAÇÃO";
    std::string bossLine = "AMEAÇA DETECTADA";
    Engine::AssetPath battleSprite;
    Engine::AssetPath alternateBattleSprite;
    Engine::Color primaryColor{0.56f, 0.35f, 1.0f, 1.0f};
    Engine::Color secondaryColor{0.25f, 0.85f, 1.0f, 1.0f};
    float auraIntensity = 1.0f;
    float impactIntensity = 1.0f;
    float alternateAtHealth01 = 0.3f;
    Engine::AssetPath themeMusic;
    Engine::AssetPath bossOrOverdriveMusic;
    Engine::AssetPath introStinger;
    Engine::AssetPath executionStinger;
    float musicVolume = 0.62f;
    bool executionEnabled = false;
    float executionHealthThreshold01 = 0.12f;
    bool canExecuteBosses = false;

    // A blank id gives the empty string; any other is trimmed and lower-cased.
    static std::string Normalize(std::string_view value);

    static constexpr auto Fields() {
        using P = RiftPresentationProfile;
        return Engine::RecordFields(
            Engine::Field("characterId", &P::characterId),
            Engine::Field("signatureStyle", &P::signatureStyle),
            Engine::Field("displayTitle", &P::displayTitle), Engine::Field("introLine", &P::introLine),
            Engine::Field("attackLine", &P::attackLine), Engine::Field("criticalLine", &P::criticalLine),
            Engine::Field("finishLine", &P::finishLine), Engine::Field("bossLine", &P::bossLine),
            Engine::Field("battleSprite", &P::battleSprite),
            Engine::Field("alternateBattleSprite", &P::alternateBattleSprite),
            Engine::Field("primaryColor", &P::primaryColor),
            Engine::Field("secondaryColor", &P::secondaryColor),
            Engine::Field("auraIntensity", &P::auraIntensity),
            Engine::Field("impactIntensity", &P::impactIntensity),
            Engine::Field("alternateAtHealth01", &P::alternateAtHealth01),
            Engine::Field("themeMusic", &P::themeMusic),
            Engine::Field("bossOrOverdriveMusic", &P::bossOrOverdriveMusic),
            Engine::Field("introStinger", &P::introStinger),
            Engine::Field("executionStinger", &P::executionStinger),
            Engine::Field("musicVolume", &P::musicVolume),
            Engine::Field("executionEnabled", &P::executionEnabled),
            Engine::Field("executionHealthThreshold01", &P::executionHealthThreshold01),
            Engine::Field("canExecuteBosses", &P::canExecuteBosses));
    }
};

// The presentation profiles of the heroes; the game reads it once, from content, when it is there.
struct RiftPresentationCatalog {
    std::vector<RiftPresentationProfile> profiles;

    // The first profile whose normalised id is the normalised id; null for an empty id or no match.
    const RiftPresentationProfile* Find(std::string_view id) const;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("profiles", &RiftPresentationCatalog::profiles));
    }
};

// An id for each profile, colours within 0..1 and the editor's ranges.
void CheckRiftPresentationCatalog(const RiftPresentationCatalog& catalog, RPG::DefinitionIssues& issues);

}  // namespace Velmo::RiftPresentation

template <>
struct Velmo::Engine::EnumNames<Velmo::RiftPresentation::RiftSignatureStyle> {
    using E = Velmo::RiftPresentation::RiftSignatureStyle;
    static constexpr EnumName<E> values[] = {{E::Universal, "Universal"},
                                             {E::VoidenCyberRock, "VoidenCyberRock"},
                                             {E::VaeltrizSilentPeace, "VaeltrizSilentPeace"},
                                             {E::Custom, "Custom"}};
};
