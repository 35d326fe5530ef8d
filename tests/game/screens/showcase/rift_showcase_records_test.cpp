// The showcase's reading of a hero's definition and the built-in texts behind it, and the presentation
// profile a Rift hero resolves to.

#include <gtest/gtest.h>

#include "game/definitions/character_class_data.h"
#include "game/screens/showcase/rift_persona_defaults.h"
#include "game/screens/showcase/rift_profile_resolver.h"
#include "game/screens/showcase/rift_showcase_reading.h"
#include "staging_fixture.h"

namespace Velmo::RiftAAA::Testing {
namespace {

using RiftPresentation::RiftPresentationProfile;
using RiftPresentation::RiftProfileResolver;
using RiftPresentation::RiftSignatureStyle;
using S = RiftShowcaseSignature;

TEST(RiftPersonaTest, BlankQuotesFallBackOnThePersonaOfTheIdOrSignature) {
    struct Case {
        const char* id;
        S signature;
        RiftCue cue;
        const char* quote;
    };
    const Case cases[] = {
        {"  VoIDEN ", S::Universal, RiftCue::Attack, "EAT THIS RIFF!"},
        {"nova", S::Voiden, RiftCue::Overdrive,
         "SCREW THE RULES! CRANK IT TO ELEVEN! LET THE WHOLE DAMN WORLD BURN!"},
        {"nova", S::Custom, RiftCue::Boss, "A GREATER PRESENCE APPROACHES."},
        {"nova", S::Custom, RiftCue::Overdrive, "RIFT OVERDRIVE."},
        {"vaeltriz", S::Universal, RiftCue::Finish, "Forgive me... I know what it means to suffer."},
        {"nova", S::Vaeltriz, RiftCue::Entrance, "Please... don't make me witness another tragedy."},
        // Voiden's test comes first, whatever the signature says.
        {"voiden", S::Vaeltriz, RiftCue::Dodge, "TOO SLOW, JACKASS!"},
        // A value past the cues falls through every table to the shared line.
        {"voiden", S::Voiden, static_cast<RiftCue>(9), "RIFT OVERDRIVE."},
        {"vaeltriz", S::Vaeltriz, static_cast<RiftCue>(-1), "RIFT OVERDRIVE."},
    };
    for (const Case& c : cases) {
        RiftShowcaseDefinition definition;
        definition.signature = c.signature;
        definition.attackQuote = "   ";
        EXPECT_EQ(Quote(definition, c.cue, c.id), c.quote) << c.id << " " << static_cast<int>(c.cue);
    }
    RiftShowcaseDefinition own;
    own.bossQuote = "Chegou a hora.";
    EXPECT_EQ(Quote(own, RiftCue::Boss, "voiden"), "Chegou a hora.");
}

TEST(RiftPersonaTest, EventTitlesBelongToVaeltrizThenVoidenThenTheCueName) {
    EXPECT_EQ(RiftPersonaDefaults::EventTitle("VAELTRIZ", S::Universal, RiftCue::Entrance),
              "VAELTRIZ // REQUIEM");
    EXPECT_EQ(RiftPersonaDefaults::EventTitle("voiden", S::Vaeltriz, RiftCue::Boss), "THE FINAL PRAYER");
    EXPECT_EQ(RiftPersonaDefaults::EventTitle("nova", S::Voiden, RiftCue::Critical), "CRITICAL // OVERCLOCK");
    // Ids are compared without trimming.
    EXPECT_EQ(RiftPersonaDefaults::EventTitle(" voiden", S::Universal, RiftCue::Dodge), "RIFT // DODGE");
    EXPECT_EQ(RiftPersonaDefaults::EventTitle("nova", S::Custom, RiftCue::Overdrive), "RIFT // OVERDRIVE");
}

TEST(RiftShowcaseReadingTest, ColoursFollowCustomThenVoidenThenVaeltriz) {
    RiftShowcaseDefinition definition;
    definition.signature = S::Voiden;
    auto [first, second] = GetColors(definition, "vaeltriz");
    EXPECT_EQ(first, (Engine::Color{0.12f, 0.76f, 1.0f, 1.0f}));
    EXPECT_EQ(second, (Engine::Color{0.35f, 1.0f, 0.63f, 1.0f}));
    definition.signature = S::Universal;
    EXPECT_EQ(GetColors(definition, " Vaeltriz ").first, (Engine::Color{1.0f, 0.97f, 0.86f, 1.0f}));
    EXPECT_EQ(GetColors(definition, "nova").first, definition.primary);
    definition.useCustomColors = true;
    definition.signature = S::Vaeltriz;
    definition.primary = {0.1f, 0.2f, 0.3f, 1.0f};
    EXPECT_EQ(GetColors(definition, "voiden").first, definition.primary);
    EXPECT_EQ(GetColors(definition, "voiden").second, definition.secondary);
}

TEST(RiftShowcaseReadingTest, MusicAndVoicesComeFromTheirFields) {
    RiftShowcaseDefinition definition;
    definition.combatTheme = Engine::AssetPath("audio/music/a.ogg");
    EXPECT_EQ(MusicForCombat(definition, true).Text(), "audio/music/a.ogg");
    definition.bossTheme = Engine::AssetPath("audio/music/b.ogg");
    EXPECT_EQ(MusicForCombat(definition, true).Text(), "audio/music/b.ogg");
    EXPECT_EQ(MusicForCombat(definition, false).Text(), "audio/music/a.ogg");
    definition.playMusicInCombat = false;
    EXPECT_TRUE(MusicForCombat(definition, true).Empty());
    definition.dodgeVoice = Engine::AssetPath("audio/sfx/d.ogg");
    EXPECT_EQ(Voice(definition, RiftCue::Dodge).Text(), "audio/sfx/d.ogg");
    EXPECT_TRUE(Voice(definition, RiftCue::Attack).Empty());
    EXPECT_TRUE(Voice(definition, static_cast<RiftCue>(7)).Empty());
}

TEST(RiftShowcaseReadingTest, TemplatesAreLookedForOnTheHeroThenByIdThenShared) {
    InstalledResources installed;
    FakeResources& resources = installed.resources;
    RiftShowcaseDefinition definition;
    EXPECT_EQ(CombatTemplate(definition, " Nova "), nullptr);
    EXPECT_EQ(resources.asked, (std::vector<std::string>{"ui/RiftShowcase/nova/Combat.xml",
                                                         "ui/RiftShowcase/Universal/Combat.xml"}));
    resources.documents["ui/RiftShowcase/Universal/Combat.xml"].fileName = "universal";
    EXPECT_EQ(CombatTemplate(definition, "nova")->fileName, "universal");
    resources.documents["ui/RiftShowcase/nova/Combat.xml"].fileName = "nova";
    EXPECT_EQ(CombatTemplate(definition, "NOVA")->fileName, "nova");
    definition.combatTemplateAsset = Engine::AssetPath("ui/own.xml");
    resources.documents["ui/own.xml"].fileName = "own";
    EXPECT_EQ(CombatTemplate(definition, "nova")->fileName, "own");

    auto shared = std::make_shared<const Engine::StyleSheet>();
    resources.styles["ui/RiftShowcase/Universal/Combat.css"] = shared;
    EXPECT_EQ(CombatStyle(definition, "nova"), shared);
    RiftBuiltInResources::Install(nullptr);
    EXPECT_EQ(CombatStyle(definition, "nova"), nullptr);
}

TEST(RiftProfileResolverTest, RiftHeroesGetTheCatalogueProfileOrTheirFallback) {
    InstalledResources installed;
    UI::CharacterClassData voiden;
    voiden.classId = "  VOIDEN ";
    voiden.rarity = RPG::CharacterRarity::Legendary;
    EXPECT_EQ(RiftProfileResolver::Resolve(&voiden, "voiden"), nullptr);

    voiden.rarity = RPG::CharacterRarity::Rift;
    const RiftPresentationProfile* profile = RiftProfileResolver::Resolve(&voiden, "");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->displayTitle, "VØIDEN  /  HACK THE RIFT");
    EXPECT_EQ(profile->signatureStyle, RiftSignatureStyle::VoidenCyberRock);
    // One fallback an id, made once.
    EXPECT_EQ(RiftProfileResolver::Resolve(nullptr, "Voiden"), profile);

    UI::CharacterClassData nova;
    nova.classId = "nova";
    nova.rarity = RPG::CharacterRarity::Rift;
    const RiftPresentationProfile* universal = RiftProfileResolver::Resolve(&nova, "");
    ASSERT_NE(universal, nullptr);
    EXPECT_EQ(universal->characterId, "nova");
    EXPECT_EQ(universal->displayTitle, "RIFT");
    EXPECT_EQ(universal->introLine, "A FENDA RESPONDE.");
    EXPECT_EQ(universal->attackLine, "RUPTURA");
    EXPECT_EQ(universal->criticalLine, "OVERDRIVE");
    EXPECT_EQ(universal->finishLine, "FINALIZAÇÃO");
    EXPECT_EQ(universal->bossLine, "AMEAÇA DETECTADA");
    EXPECT_TRUE(universal->themeMusic.Empty());
    // Without a hero only the two named heroes have a fallback.
    EXPECT_EQ(RiftProfileResolver::Resolve(nullptr, "nova"), nullptr);
    EXPECT_EQ(RiftProfileResolver::Resolve(nullptr, "   "), nullptr);

    const RiftPresentationProfile vaeltriz = RiftProfileResolver::Fallback("vaeltriz");
    EXPECT_EQ(vaeltriz.bossLine, "QUE HAJA PAZ.");
    EXPECT_TRUE(vaeltriz.executionEnabled);
    EXPECT_FALSE(vaeltriz.canExecuteBosses);
}

TEST(RiftProfileResolverTest, TheCatalogueIsReadOnceAndWinsOverTheFallback) {
    InstalledResources installed;
    RiftPresentationProfile own;
    own.characterId = " Vaeltriz";
    own.displayTitle = "VAELTRIZ";
    installed.resources.catalog.emplace().profiles = {own};
    const RiftPresentationProfile* profile = RiftProfileResolver::Resolve(nullptr, "vaeltriz");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->displayTitle, "VAELTRIZ");
    EXPECT_EQ(installed.resources.catalog->Find("VAELTRIZ "), profile);
    EXPECT_EQ(installed.resources.catalog->Find(""), nullptr);
    // The answer is the catalogue's own profile, not a copy.
    installed.resources.catalog->profiles.front().displayTitle = "CHANGED";
    EXPECT_EQ(RiftProfileResolver::Resolve(nullptr, "vaeltriz")->displayTitle, "CHANGED");
}

}  // namespace
}  // namespace Velmo::RiftAAA::Testing
