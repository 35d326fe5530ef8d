/*
 * Declares the record of showcase settings, the two enumerations that go with it, and the tables
 * that give their values names. A setting exists twice: as a public field with a default, and as
 * an entry in Fields() that ties its key to that field, so a new one needs both. Numbers are meant
 * to be read through the capitalised methods, which apply the limits, while CheckRiftShowcase
 * looks at the raw fields.
 */
#pragma once

// The signature-showcase settings every hero carries: colours, overlay template, music, stingers, voices,
// quotes and cue timings. Only heroes of rarity Rift are staged with it. The readers clamp every number to
// the range the presentation works in; the presentation itself (colours by signature, persona quotes,
// templates from built-in resources) lives with the showcase.

#include <cstdint>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"

namespace Velmo::RiftAAA {

// Numbered like RiftPresentation::RiftSignatureStyle but a separate type with other names for 1
// and 2: the text "Voiden" belongs here and "VoidenCyberRock" there, so the names cannot be
// swapped between the two records.
enum class RiftShowcaseSignature : std::int32_t { Universal = 0, Voiden = 1, Vaeltriz = 2, Custom = 3 };

// The moments a showcase reacts to. Each one has a voice and a quote field in the record below,
// but only Entrance, Critical and Finish have a stinger.
enum class RiftCue : std::int32_t {
    Entrance = 0,
    Attack = 1,
    Critical = 2,
    Finish = 3,
    Dodge = 4,
    Boss = 5,
    Overdrive = 6,
};

// Every numeric default lies inside the range that CheckRiftShowcase applies, so an untouched
// record is within its limits.
struct RiftShowcaseDefinition {
    RiftShowcaseSignature signature = RiftShowcaseSignature::Universal;
    bool useCustomColors = false;
    Engine::Color primary{0.4f, 0.65f, 1.0f, 1.0f};
    Engine::Color secondary{0.7f, 0.4f, 1.0f, 1.0f};
    // Read through Intensity(), which holds it to 0.1..2.
    float visualIntensity = 1.0f;
    // CheckRiftShowcase looks at none of the asset paths from here to overdriveVoice, so one left
    // unset is not reported.
    Engine::AssetPath lobbyTemplateAsset;
    Engine::AssetPath lobbyStyleAsset;
    Engine::AssetPath combatTemplateAsset;
    Engine::AssetPath combatStyleAsset;
    Engine::AssetPath lobbyTheme;
    Engine::AssetPath combatTheme;
    Engine::AssetPath bossTheme;
    Engine::AssetPath entranceStinger;
    Engine::AssetPath criticalStinger;
    Engine::AssetPath finishStinger;
    Engine::AssetPath entranceVoice;
    Engine::AssetPath attackVoice;
    Engine::AssetPath criticalVoice;
    Engine::AssetPath finishVoice;
    Engine::AssetPath dodgeVoice;
    Engine::AssetPath bossVoice;
    Engine::AssetPath overdriveVoice;
    // Starts at the same 0.62 as RiftPresentationProfile::musicVolume, yet the two are independent
    // settings.
    float musicVolume = 0.62f;
    float sfxVolume = 0.85f;
    float crossfadeSeconds = 0.8f;
    // These two flags have no reader method, unlike the animation and voice flags further down;
    // they are read as plain fields.
    bool playMusicInLobby = true;
    bool playMusicInCombat = true;
    // The quotes start empty and are not checked, so an empty one is accepted.
    std::string entranceQuote;
    std::string attackQuote;
    std::string criticalQuote;
    std::string finishQuote;
    std::string dodgeQuote;
    std::string bossQuote;
    std::string overdriveQuote;
    // A fraction, not a percentage: 0.28 is 28 percent, and a 28 stored here would read back as
    // 0.8.
    float overdriveHealthFraction = 0.28f;
    float entranceDuration = 2.35f;
    float cutDuration = 0.85f;
    bool enableAmbientAnimation = true;
    bool enableVoicePlayback = true;
    // Bounded on both sides by its reader: 0 reads as 0.1 and 10 as 3.
    float minAttackCueInterval = 0.48f;
    // A percentage written here by mistake, such as 25, reads back as 1.
    float attackVoiceChance = 0.25f;
    float counterVoiceChance = 0.3f;
    float dodgeVoiceChance = 0.25f;
    // The reader's floor of 1 means that storing 0 does not switch the cooldown off.
    float commonVoiceCooldown = 5.0f;

    RiftShowcaseSignature Signature() const { return signature; }
    // The limits are applied anew at each call, so a field changed later shows in the next
    // reading.
    float Intensity() const;
    float MusicVolume() const;
    float SfxVolume() const;
    float CrossfadeSeconds() const;
    float OverdriveHealthFraction() const;
    float EntranceDuration() const;
    float CutDuration() const;
    float MinAttackCueInterval() const;
    float AttackVoiceChance() const;
    float CounterVoiceChance() const;
    float DodgeVoiceChance() const;
    float CommonVoiceCooldown() const;
    bool EnableAmbientAnimation() const { return enableAmbientAnimation; }
    bool EnableVoicePlayback() const { return enableVoicePlayback; }
    // The stinger readers return references to the record's own members, so the record must
    // outlive their use.
    const Engine::AssetPath& EntranceStinger() const { return entranceStinger; }
    const Engine::AssetPath& CriticalStinger() const { return criticalStinger; }
    const Engine::AssetPath& FinishStinger() const { return finishStinger; }

    // The text is the key and the pointer is the member. A member can be renamed without touching
    // the key, whereas changing a text changes the key that is looked for.
    static constexpr auto Fields() {
        using D = RiftShowcaseDefinition;
        return Engine::RecordFields(
            Engine::Field("signature", &D::signature), Engine::Field("useCustomColors", &D::useCustomColors),
            Engine::Field("primary", &D::primary), Engine::Field("secondary", &D::secondary),
            Engine::Field("visualIntensity", &D::visualIntensity),
            Engine::Field("lobbyTemplateAsset", &D::lobbyTemplateAsset),
            Engine::Field("lobbyStyleAsset", &D::lobbyStyleAsset),
            Engine::Field("combatTemplateAsset", &D::combatTemplateAsset),
            Engine::Field("combatStyleAsset", &D::combatStyleAsset),
            Engine::Field("lobbyTheme", &D::lobbyTheme), Engine::Field("combatTheme", &D::combatTheme),
            Engine::Field("bossTheme", &D::bossTheme), Engine::Field("entranceStinger", &D::entranceStinger),
            Engine::Field("criticalStinger", &D::criticalStinger),
            Engine::Field("finishStinger", &D::finishStinger),
            Engine::Field("entranceVoice", &D::entranceVoice), Engine::Field("attackVoice", &D::attackVoice),
            Engine::Field("criticalVoice", &D::criticalVoice), Engine::Field("finishVoice", &D::finishVoice),
            Engine::Field("dodgeVoice", &D::dodgeVoice), Engine::Field("bossVoice", &D::bossVoice),
            Engine::Field("overdriveVoice", &D::overdriveVoice),
            Engine::Field("musicVolume", &D::musicVolume), Engine::Field("sfxVolume", &D::sfxVolume),
            Engine::Field("crossfadeSeconds", &D::crossfadeSeconds),
            Engine::Field("playMusicInLobby", &D::playMusicInLobby),
            Engine::Field("playMusicInCombat", &D::playMusicInCombat),
            Engine::Field("entranceQuote", &D::entranceQuote), Engine::Field("attackQuote", &D::attackQuote),
            Engine::Field("criticalQuote", &D::criticalQuote), Engine::Field("finishQuote", &D::finishQuote),
            Engine::Field("dodgeQuote", &D::dodgeQuote), Engine::Field("bossQuote", &D::bossQuote),
            Engine::Field("overdriveQuote", &D::overdriveQuote),
            Engine::Field("overdriveHealthFraction", &D::overdriveHealthFraction),
            Engine::Field("entranceDuration", &D::entranceDuration),
            Engine::Field("cutDuration", &D::cutDuration),
            Engine::Field("enableAmbientAnimation", &D::enableAmbientAnimation),
            Engine::Field("enableVoicePlayback", &D::enableVoicePlayback),
            Engine::Field("minAttackCueInterval", &D::minAttackCueInterval),
            Engine::Field("attackVoiceChance", &D::attackVoiceChance),
            Engine::Field("counterVoiceChance", &D::counterVoiceChance),
            Engine::Field("dodgeVoiceChance", &D::dodgeVoiceChance),
            Engine::Field("commonVoiceCooldown", &D::commonVoiceCooldown));
    }
};

// Reports values outside the editor's ranges, at the block's place in its hero's file.
void CheckRiftShowcase(const RiftShowcaseDefinition& showcase, RPG::DefinitionIssues& issues,
                       const RPG::DefinitionIssues::Place& where);

}  // namespace Velmo::RiftAAA

// A specialisation has to be declared before the first use that would instantiate the template for
// this type, which is why it sits in the header beside the enum.
template <>
struct Velmo::Engine::EnumNames<Velmo::RiftAAA::RiftShowcaseSignature> {
    using E = Velmo::RiftAAA::RiftShowcaseSignature;
    static constexpr EnumName<E> values[] = {
        {E::Universal, "Universal"}, {E::Voiden, "Voiden"}, {E::Vaeltriz, "Vaeltriz"}, {E::Custom, "Custom"}};
};

template <>
struct Velmo::Engine::EnumNames<Velmo::RiftAAA::RiftCue> {
    using E = Velmo::RiftAAA::RiftCue;
    // All seven cues have a row; a cue added to the enum needs one here as well, or it has no
    // name.
    static constexpr EnumName<E> values[] = {
        {E::Entrance, "Entrance"}, {E::Attack, "Attack"}, {E::Critical, "Critical"},  {E::Finish, "Finish"},
        {E::Dodge, "Dodge"},       {E::Boss, "Boss"},     {E::Overdrive, "Overdrive"}};
};
