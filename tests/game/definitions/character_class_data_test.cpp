/*
 * Checks how hero data is repaired on reading, filled in from a live source and carried through
 * JSON. Stored fields may hold out-of-range values; the readers clamp them or fall back, while
 * ConfigureLive clamps before storing. Omen sets are bit flags in memory and a comma-separated
 * list of names in JSON, and the tests cover both forms. The last test writes a hero, reads it
 * back and writes it again to show that nothing set on it is lost.
 */
#include "game/definitions/character_class_data.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace Velmo::UI {
namespace {

using Rifts::RiftOmenType;
using RPG::CharacterRarity;

TEST(CharacterClassData, AttributesReadWithinOneToHundred) {
    struct Case {
        std::int32_t stored;
        std::int32_t read;
    };
    // The same stored value goes into both attributes, so one table proves that they share the
    // range 1 to 100.
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{1, 1}, Case{57, 57}, Case{100, 100}, Case{250, 100}}) {
        CharacterClassData hero;
        hero.dodge = c.stored;
        hero.counterAttack = c.stored;
        EXPECT_EQ(hero.Dodge(), c.read) << c.stored;
        EXPECT_EQ(hero.CounterAttack(), c.read) << c.stored;
    }
}

TEST(CharacterClassData, RarityNamesFallBackToComum) {
    struct Case {
        std::int32_t rarity;
        std::string name;
    };
    // Values outside the known rarities, such as 9 and -1, take the name of the lowest rarity.
    const Case cases[] = {{0, "Comum"},    {1, "Incomum"}, {2, "Raro"},  {3, "Épico"},
                          {4, "Lendário"}, {5, "Fenda"},   {9, "Comum"}, {-1, "Comum"}};
    for (const Case& c : cases) {
        CharacterClassData hero;
        hero.rarity = static_cast<CharacterRarity>(c.rarity);
        EXPECT_EQ(hero.RarityDisplayName(), c.name) << c.rarity;
    }
}

TEST(CharacterClassData, RiftSpriteFallsBackToPortraitThenIcon) {
    const Engine::AssetPath icon("art/heroes/icon.svg");
    const Engine::AssetPath portrait("art/heroes/portrait.svg");
    const Engine::AssetPath rift("art/heroes/rift.svg");
    // Each row leaves out one more image than the row before, walking the fallback chain from the
    // rift sprite to the portrait, then the icon, then an empty path.
    struct Case {
        Engine::AssetPath icon, portrait, rift, expected;
    };
    const Case cases[] = {
        {icon, portrait, rift, rift}, {icon, portrait, {}, portrait}, {icon, {}, {}, icon}, {{}, {}, {}, {}}};
    for (const Case& c : cases) {
        CharacterClassData hero;
        hero.icon = c.icon;
        hero.lobbyPortrait = c.portrait;
        hero.riftSprite = c.rift;
        EXPECT_EQ(hero.RiftSprite(), c.expected) << c.expected.Text();
    }
}

TEST(CharacterClassData, SupportsAllOmensOnlyWhenNoneIsMissing) {
    CharacterClassData hero;
    hero.supportedOmens = RiftOmenType::Terror | RiftOmenType::Luz;
    // Asking for no omens succeeds, because nothing can be missing from an empty request. Having
    // just one of the requested omens is not enough: Luz is supported but Vazio is not, so the
    // pair fails.
    EXPECT_TRUE(hero.SupportsAllOmens(RiftOmenType::None));
    EXPECT_TRUE(hero.SupportsAllOmens(RiftOmenType::Luz));
    EXPECT_TRUE(hero.SupportsAllOmens(RiftOmenType::Terror | RiftOmenType::Luz));
    EXPECT_FALSE(hero.SupportsAllOmens(RiftOmenType::Luz | RiftOmenType::Vazio));

    CharacterClassData live;
    live.ConfigureLive("x", "X", "", "", 5, 50, 50, true);
    EXPECT_TRUE(live.SupportsAllOmens(RiftOmenType::None));
    EXPECT_FALSE(live.SupportsAllOmens(RiftOmenType::Ruina));
}

TEST(CharacterClassData, DefaultAttributesFollowTheFirstKeywordFound) {
    // The keyword may sit in the id, the name or the origin, and surrounding blanks and letter
    // case do not matter.
    struct Case {
        std::string id, name, origin;
        std::int32_t dodge, counter;
    };
    // Dodge and counter-attack each settle on a keyword of their own. In "mensageiro_ferreiro" the
    // dodge is 64, not the 26 that "ferreiro" gives in the first row, while the counter-attack is
    // 66 in both rows. Reordering the keywords of one lookup can therefore change mixed ids
    // without touching plain ones.
    const Case cases[] = {
        {"ferreiro_da_forja", "", "", 26, 66},
        {"mensageiro_ferreiro", "", "", 64, 66},
        {"nova", "Nova", "", 40, 40},
        {"", "  Estudante  ", "", 44, 50},
        {"x", "", "CATEDRAL", 34, 56},
        {"dono_da_taverna", "", "", 56, 38},
        {"", "", "guilda", 48, 48},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterClassData::GetDefaultDodge(c.id, c.name, c.origin), c.dodge) << c.id << c.name;
        EXPECT_EQ(CharacterClassData::GetDefaultCounterAttack(c.id, c.name, c.origin), c.counter)
            << c.id << c.name;
    }
}

TEST(CharacterClassData, ConfigureLiveHoldsValuesToTheLiveRanges) {
    CharacterClassData hero;
    hero.supportedOmens = RiftOmenType::None;
    // Live attributes are held to 1 to 99, tighter than the 1 to 100 of the readers: 100 is stored
    // as 99 and 0 as 1. The id is trimmed and lowercased, and rarity 9 drops to the highest known
    // one. The fields are checked directly, since the getters would hide a value stored out of
    // range.
    hero.ConfigureLive("  Nova_Heroina ", "Nova", "HERÓI DO SERVIDOR", "lore", 9, 100, 0, false);
    EXPECT_EQ(hero.classId, "nova_heroina");
    EXPECT_EQ(hero.className, "Nova");
    EXPECT_EQ(hero.shortTitle, "HERÓI DO SERVIDOR");
    EXPECT_EQ(hero.description, "lore");
    EXPECT_EQ(hero.rarity, CharacterRarity::Rift);
    EXPECT_EQ(hero.dodge, 99);
    EXPECT_EQ(hero.counterAttack, 1);
    EXPECT_FALSE(hero.obtainableByGacha);
    EXPECT_TRUE(hero.combatAttributesInitialized);
    // No image was passed and none was set before, so the whole fallback chain ends in an empty
    // path.
    EXPECT_TRUE(hero.RiftSprite().Empty());

    // A second call on the same hero overwrites the first. The single image passed here fills the
    // icon, the portrait and the rift sprite alike.
    hero.ConfigureLive("nova_heroina", "Nova", "", "", -3, 40, 40, true,
                       Engine::AssetPath("art/live/nova.png"));
    EXPECT_EQ(hero.rarity, CharacterRarity::Common);
    EXPECT_EQ(hero.icon.Text(), "art/live/nova.png");
    EXPECT_EQ(hero.lobbyPortrait, hero.icon);
    EXPECT_EQ(hero.riftSprite, hero.icon);
}

TEST(RiftShowcaseDefinition, ReadersClampToThePresentationRanges) {
    // Each field is set below its minimum, and the reader must return the bound itself. Exact
    // float comparison works because a clamped value is the very constant of the bound, not the
    // result of arithmetic.
    RiftAAA::RiftShowcaseDefinition low;
    low.visualIntensity = 0.0f;
    low.musicVolume = -1.0f;
    low.crossfadeSeconds = 0.0f;
    low.overdriveHealthFraction = 0.0f;
    low.entranceDuration = 0.0f;
    low.cutDuration = 0.0f;
    low.minAttackCueInterval = 0.0f;
    low.commonVoiceCooldown = 0.0f;
    EXPECT_EQ(low.Intensity(), 0.1f);
    EXPECT_EQ(low.MusicVolume(), 0.0f);
    EXPECT_EQ(low.CrossfadeSeconds(), 0.1f);
    EXPECT_EQ(low.OverdriveHealthFraction(), 0.05f);
    EXPECT_EQ(low.EntranceDuration(), 0.5f);
    EXPECT_EQ(low.CutDuration(), 0.25f);
    EXPECT_EQ(low.MinAttackCueInterval(), 0.1f);
    EXPECT_EQ(low.CommonVoiceCooldown(), 1.0f);

    // Fields with an upper bound are pushed past it. The crossfade has only a minimum, so 60
    // seconds comes back unchanged.
    RiftAAA::RiftShowcaseDefinition high;
    high.visualIntensity = 9.0f;
    high.sfxVolume = 3.0f;
    high.crossfadeSeconds = 60.0f;  // "at least" only
    high.overdriveHealthFraction = 1.0f;
    high.attackVoiceChance = 2.0f;
    high.commonVoiceCooldown = 99.0f;
    EXPECT_EQ(high.Intensity(), 2.0f);
    EXPECT_EQ(high.SfxVolume(), 1.0f);
    EXPECT_EQ(high.CrossfadeSeconds(), 60.0f);
    EXPECT_EQ(high.OverdriveHealthFraction(), 0.8f);
    EXPECT_EQ(high.AttackVoiceChance(), 1.0f);
    EXPECT_EQ(high.CommonVoiceCooldown(), 20.0f);
}

TEST(RiftOmenType, SetsAreWrittenAndReadByName) {
    EXPECT_EQ(Rifts::OmenNames(RiftOmenType::None), "None");
    // Names come out in a fixed order, not in the order of the operands: a set of flags does not
    // remember how it was combined.
    EXPECT_EQ(Rifts::OmenNames(RiftOmenType::Ruina | RiftOmenType::Terror), "Terror, Ruina");

    struct Case {
        std::string text;
        bool reads;
        RiftOmenType omens;
    };
    // Names are read in any letter case and with extra blanks. One unknown name fails the whole
    // set, and a trailing comma leaves an empty name that fails too, although a wholly empty text
    // reads as no omens.
    const Case cases[] = {
        {"", true, RiftOmenType::None},
        {"None", true, RiftOmenType::None},
        {"luz,  TERROR", true, RiftOmenType::Terror | RiftOmenType::Luz},
        {"Luz, Sombra", false, RiftOmenType::None},
        {"Luz,", false, RiftOmenType::None},
    };
    for (const Case& c : cases) {
        CharacterClassData hero;
        // The raw string pieces close the JSON quotes around the text, giving for example
        // {"supportedOmens":"None"}.
        const std::string json = R"({"supportedOmens":")" + c.text + R"("})";
        const Engine::Status read = Engine::ReadJson(json, hero);
        EXPECT_EQ(read.Ok(), c.reads) << c.text;
        if (c.reads) {
            EXPECT_EQ(hero.supportedOmens, c.omens) << c.text;
        } else {
            // The error names the path of the field, so a bad entry can be found in a larger file.
            EXPECT_EQ(read.Error(), "$.supportedOmens: unknown name");
        }
    }
}

}  // namespace
}  // namespace Velmo::UI

namespace Velmo::UI {
namespace {

TEST(CharacterClassData, WritesWhatItReads) {
    CharacterClassData hero;
    hero.classId = "vaeltriz";
    hero.rarity = RPG::CharacterRarity::Rift;
    hero.icon = Engine::AssetPath("art/heroes/vaeltriz.svg");
    hero.supportedOmens = Rifts::RiftOmenType::Luz | Rifts::RiftOmenType::Vazio;
    hero.riftShowcase.primary = {0.12f, 0.76f, 1.0f, 1.0f};
    const std::string json = Engine::ToJson(hero);
    // The search text spans two neighbouring fields, so it also fixes their order and the lack of
    // spaces between them.
    EXPECT_NE(json.find(R"("rarity":"Rift","icon":"art/heroes/vaeltriz.svg")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("supportedOmens":"Luz, Vazio")"), std::string::npos) << json;

    const Engine::Result<CharacterClassData> read = Engine::FromJson<CharacterClassData>(json);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read->icon, hero.icon);
    EXPECT_EQ(read->supportedOmens, hero.supportedOmens);
    EXPECT_EQ(read->riftShowcase.primary, hero.riftShowcase.primary);
    // Writing the hero again must give the identical text, which also covers the fields not
    // compared one by one above.
    EXPECT_EQ(Engine::ToJson(*read), json);
}

}  // namespace
}  // namespace Velmo::UI
