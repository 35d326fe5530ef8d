/*
 * Stateless lookups that settle what a hero's showcase looks, sounds and reads like, taking the
 * definition's own value first and a built-in one after it. Clips come back as references into the
 * definition, so they must not outlive it. Templates and styles come from the current built-in
 * resources and are null without them.
 */
#include "game/screens/showcase/rift_showcase_reading.h"

#include <string>

#include "engine/core/text.h"
#include "game/screens/showcase/rift_builtin_resources.h"
#include "game/screens/showcase/rift_persona_defaults.h"

namespace Velmo::RiftAAA {

namespace {

// One lasting empty path, so that functions returning a reference have something to refer to when
// there is no clip.
const Engine::AssetPath kNoClip;

constexpr Engine::Color kVoidenFirst{0.12f, 0.76f, 1.0f, 1.0f};
constexpr Engine::Color kVoidenSecond{0.35f, 1.0f, 0.63f, 1.0f};
constexpr Engine::Color kVaeltrizFirst{1.0f, 0.97f, 0.86f, 1.0f};
constexpr Engine::Color kVaeltrizSecond{0.94f, 0.79f, 0.53f, 1.0f};

// Null for a value outside the cues, which Quote treats like a blank field. With no default case,
// a compiler can warn when a new cue is not handled.
const std::string* QuoteField(const RiftShowcaseDefinition& d, RiftCue cue) {
    switch (cue) {
        case RiftCue::Entrance:
            return &d.entranceQuote;
        case RiftCue::Attack:
            return &d.attackQuote;
        case RiftCue::Critical:
            return &d.criticalQuote;
        case RiftCue::Finish:
            return &d.finishQuote;
        case RiftCue::Dodge:
            return &d.dodgeQuote;
        case RiftCue::Boss:
            return &d.bossQuote;
        case RiftCue::Overdrive:
            return &d.overdriveQuote;
    }
    return nullptr;
}

// The per-hero path, then the shared one; the resource names are the fixed part of the contract.
std::string HeroResourceName(std::string_view classId) {
    // Template and style share this base name; the callers turn it into the path of one or the
    // other.
    return "RiftShowcase/" + NormalizeShowcaseId(classId) + "/Combat";
}
constexpr const char* kUniversalResource = "RiftShowcase/Universal/Combat";

}  // namespace

std::pair<Engine::Color, Engine::Color> GetColors(const RiftShowcaseDefinition& definition,
                                                  std::string_view classId) {
    // Comes before the signature, so even a Voiden or Vaeltriz hero can have colours of its own.
    if (definition.useCustomColors) return {definition.primary, definition.secondary};
    const std::string id = NormalizeShowcaseId(classId);
    // The order matters when the two disagree: a definition signed Vaeltriz with the id "voiden"
    // gets the Voiden colours.
    if (definition.signature == RiftShowcaseSignature::Voiden || id == "voiden")
        return {kVoidenFirst, kVoidenSecond};
    if (definition.signature == RiftShowcaseSignature::Vaeltriz || id == "vaeltriz")
        return {kVaeltrizFirst, kVaeltrizSecond};
    return {definition.primary, definition.secondary};
}

const Engine::AssetPath& Voice(const RiftShowcaseDefinition& d, RiftCue cue) {
    switch (cue) {
        case RiftCue::Entrance:
            return d.entranceVoice;
        case RiftCue::Attack:
            return d.attackVoice;
        case RiftCue::Critical:
            return d.criticalVoice;
        case RiftCue::Finish:
            return d.finishVoice;
        case RiftCue::Dodge:
            return d.dodgeVoice;
        case RiftCue::Boss:
            return d.bossVoice;
        case RiftCue::Overdrive:
            return d.overdriveVoice;
    }
    return kNoClip;
}

const Engine::AssetPath& MusicForCombat(const RiftShowcaseDefinition& definition, bool intense) {
    // Handed to SetTheme, the empty clip fades the music out.
    if (!definition.playMusicInCombat) return kNoClip;
    // Without a boss theme the combat theme is returned again, and SetTheme lets it play on
    // without a restart.
    if (intense && !definition.bossTheme.Empty()) return definition.bossTheme;
    return definition.combatTheme;
}

std::string Quote(const RiftShowcaseDefinition& definition, RiftCue cue, std::string_view classId) {
    const std::string* own = QuoteField(definition, cue);
    // A quote of nothing but spaces counts as not written.
    if (own != nullptr && !Engine::IsBlank(*own)) return *own;
    return std::string(RiftPersonaDefaults::Quote(classId, definition.signature, cue));
}

const Engine::LayoutDocument* CombatTemplate(const RiftShowcaseDefinition& definition,
                                             std::string_view classId) {
    RiftBuiltInResources* resources = RiftBuiltInResources::Current();
    // The overlay then builds its plate in code.
    if (resources == nullptr) return nullptr;
    if (!definition.combatTemplateAsset.Empty()) {
        // An asset that is named but not found does not end the search; the hero's and the shared
        // template still get their turn.
        if (const auto* own = resources->Document(definition.combatTemplateAsset.Text())) return own;
    }
    if (const auto* hero = resources->Document(TemplatePathOf(HeroResourceName(classId)))) return hero;
    return resources->Document(TemplatePathOf(kUniversalResource));
}

// Resolved apart from the template, so a hero with its own template but no style of its own gets
// the shared sheet.
std::shared_ptr<const Engine::StyleSheet> CombatStyle(const RiftShowcaseDefinition& definition,
                                                      std::string_view classId) {
    RiftBuiltInResources* resources = RiftBuiltInResources::Current();
    if (resources == nullptr) return nullptr;
    if (!definition.combatStyleAsset.Empty()) {
        if (auto own = resources->Style(definition.combatStyleAsset.Text())) return own;
    }
    if (auto hero = resources->Style(StylePathOf(HeroResourceName(classId)))) return hero;
    return resources->Style(StylePathOf(kUniversalResource));
}

}  // namespace Velmo::RiftAAA
