// The signature showcase: which cue a change raises, and the service framing a run on a real combat
// screen, from its entrance to the end of the run.

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/ui/layout_document.h"
#include "game/player/player_data.h"
#include "game/screens/showcase/rift_showcase_cues.h"
#include "staging_fixture.h"

namespace Velmo::RiftAAA::Testing {
namespace {

TEST(RiftShowcaseCuesTest, TheFirstRuleThatAppliesRaisesTheOnlyCue) {
    RiftShowcaseDefinition definition;
    definition.cutDuration = 1.0f;
    const ShowcaseRunSnapshot before{3, 1, 100, 0, 0, 0, 4, false, false, "Lobo"};
    struct Case {
        const char* what;
        ShowcaseRunSnapshot now;
        bool jump;
        std::optional<RiftCue> cue;
        float length;
        bool important;
    };
    auto with = [&before](auto change) {
        ShowcaseRunSnapshot now = before;
        change(now);
        return now;
    };
    const Case cases[] = {
        {"a kill by a natural 20", with([](auto& s) { s.kills = 4, s.crits = 2, s.damageDealt = 200; }),
         false, RiftCue::Finish, 1.8f, true},
        {"two kills at once", with([](auto& s) { s.kills = 5, s.damageDealt = 300; }), false, std::nullopt, 0,
         false},
        {"a kill in a jump", with([](auto& s) { s.kills = 4; }), true, std::nullopt, 0, false},
        {"a boss", with([](auto& s) { s.boss = true; }), false, RiftCue::Boss, 1.7f, true},
        {"a natural 20", with([](auto& s) { s.crits = 2, s.damageDealt = 150; }), false, RiftCue::Critical,
         1.4f, true},
        {"overdrive", with([](auto& s) { s.overdrive = true; }), false, RiftCue::Overdrive, 1.5f, true},
        {"a barrier break", with([](auto& s) { s.barriers = 1; }), false, RiftCue::Critical, 1.0f, false},
        {"a dodge", with([](auto& s) { s.dodges = 1; }), false, RiftCue::Dodge, 0.8f, false},
        {"a hit", with([](auto& s) { s.damageDealt = 120; }), false, RiftCue::Attack, 0.7f, false},
        {"a hit in a jump", with([](auto& s) { s.damageDealt = 120; }), true, std::nullopt, 0, false},
        {"nothing", before, false, std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        auto request = ObserveCue(definition, before, c.now, c.jump);
        ASSERT_EQ(request.has_value(), c.cue.has_value()) << c.what;
        if (!request) continue;
        EXPECT_EQ(request->cue, *c.cue) << c.what;
        EXPECT_FLOAT_EQ(request->length, c.length) << c.what;
        EXPECT_EQ(request->important, c.important) << c.what;
    }
    // A boss of the same name on a higher floor is a new boss; the same one seen again is not.
    ShowcaseRunSnapshot boss = with([](auto& s) { s.boss = true; });
    ShowcaseRunSnapshot next = boss;
    next.power = 5;
    EXPECT_EQ(ObserveCue(definition, boss, next, false)->cue, RiftCue::Boss);
    EXPECT_FALSE(ObserveCue(definition, boss, boss, false));
    // Rising above the line and falling again raises overdrive again.
    ShowcaseRunSnapshot low = before;
    low.overdrive = true;
    EXPECT_FALSE(ObserveCue(definition, low, low, false));
    EXPECT_EQ(ObserveCue(definition, before, low, false)->cue, RiftCue::Overdrive);
}

constexpr const char* kTemplate = R"(<document>
  <element name="rift-title-plate"><label name="rift-name"/><label name="rift-event"/><label name="rift-quote"/></element>
  <element name="rift-cut-a"/><element name="rift-cut-b"/><element name="rift-cut-c"/>
  <element name="rift-orb-a"/><element name="rift-orb-b"/><element name="rift-scanline"/>
  <element class="rzv-wave-1"/><element class="rzv-wave-2"/><element class="rzv-wave-3"/>
  <element class="rzv-wave-4"/><element class="rzv-wave-5"/>
</document>)";

class ShowcaseServiceTest : public StagingFixture {
protected:
    Engine::Element* Overlay() { return panel.Root().Q(RiftShowcaseOverlay::kOverlayName); }
    std::string Text(const char* name) {
        auto* label = Overlay() != nullptr ? Overlay()->Q<Engine::TextElement>(name) : nullptr;
        return label != nullptr ? label->Text() : "<none>";
    }
    float Opacity(const char* name) {
        const Engine::StyleValue* value =
            Overlay()->Q(name)->CodeStyle().Find(Engine::StyleProperty::Opacity);
        return value != nullptr ? std::get<float>(*value) : 1.0f;
    }
    void UseTemplate() {
        auto parsed = Engine::ParseLayoutDocument(kTemplate, "template.xml");
        ASSERT_TRUE(parsed) << parsed.Error();
        resources.documents["ui/RiftShowcase/Universal/Combat.xml"] = std::move(*parsed);
    }
};

TEST_F(ShowcaseServiceTest, ARiftHeroIsFramedByTheFallbackPlateAndItsEntrance) {
    hero.riftShowcase.entranceStinger = Engine::AssetPath("audio/sfx/entrance.ogg");
    StartStagedRun();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->Parent(), &panel.Root());
    EXPECT_TRUE(Overlay()->HasClass("rzu-root"));
    EXPECT_EQ(Overlay()->Picking(), Engine::PickingMode::Ignore);
    EXPECT_EQ(Overlay()->Q("rift-title-plate")->Picking(), Engine::PickingMode::Ignore);
    EXPECT_EQ(Text("rift-name"), "VAELTRIZ");
    EXPECT_EQ(Text("rift-event"), "VAELTRIZ // REQUIEM");
    EXPECT_EQ(Text("rift-quote"), "Please... don't make me witness another tragedy.");
    EXPECT_GT(Opacity("rift-title-plate"), 0.0f);
    EXPECT_EQ(service->Audio()->StingerSource()->TakeOneShots().size(), 1u);
    // The entrance lasts its 2.35 s, then the plate rests unseen.
    Frames(2.4);
    EXPECT_FALSE(service->CueActive());
    EXPECT_FLOAT_EQ(Opacity("rift-title-plate"), 0.0f);
    // Without music set, the showcase stays silent.
    EXPECT_EQ(service->Audio()->Incoming(), nullptr);
}

TEST_F(ShowcaseServiceTest, AHeroLeftAtItsDefaultsGetsTheUniversalTexts) {
    hero.classId = "nova";
    hero.className = "Nova";
    hero.riftShowcase = {};
    StartStagedRun();
    EXPECT_EQ(Text("rift-event"), "RIFT // ENTRANCE");
    EXPECT_EQ(Text("rift-quote"), "THE RIFT AWAKENS.");
}

TEST_F(ShowcaseServiceTest, ALegendaryHeroNeverGetsAnOverlay) {
    hero.rarity = RPG::CharacterRarity::Legendary;
    StartStagedRun();
    Frames(0.5);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(service->Started());
}

TEST_F(ShowcaseServiceTest, ATemplateIsLitInTheHerosColoursAndBreathesAtThePresetsIntensity) {
    UseTemplate();
    hero.riftShowcase.visualIntensity = 2.0f;
    StartStagedRun();
    Player::PlayerData::Instance()->SetV20VfxPreset(0, false);
    ASSERT_NE(Overlay(), nullptr);
    const Engine::StyleValue* cutC =
        Overlay()->Q("rift-cut-c")->CodeStyle().Find(Engine::StyleProperty::BackgroundColor);
    ASSERT_NE(cutC, nullptr);
    // Vaeltriz's first colour moved three quarters toward white.
    const auto colour = std::get<Engine::Color>(*cutC);
    EXPECT_FLOAT_EQ(colour.b, 0.86f + 0.75f * (1.0f - 0.86f));
    Frames(2.5);
    // Reduced (0.45) times 2 is 0.9: the orbs' resting glow is 0.19 × 0.9.
    EXPECT_NEAR(Opacity("rift-orb-a"), 0.171f, 1e-5f);
    EXPECT_NEAR(Opacity("rift-scanline"), 0.53f * 0.9f, 1e-5f);
    EXPECT_NEAR(Opacity("rift-cut-a"), 0.0f, 1e-6f);
}

TEST_F(ShowcaseServiceTest, WithoutAmbientAnimationOnlyCuesMoveTheOverlay) {
    UseTemplate();
    hero.riftShowcase.enableAmbientAnimation = false;
    StartStagedRun();
    Frames(2.5);
    EXPECT_FLOAT_EQ(Opacity("rift-orb-a"), 0.0f);
    EXPECT_FLOAT_EQ(Opacity("rift-scanline"), 0.0f);
    const Engine::StyleValue* height =
        Overlay()->QClass<Engine::Element>("rzv-wave-3")->CodeStyle().Find(Engine::StyleProperty::Height);
    ASSERT_NE(height, nullptr);
    EXPECT_FLOAT_EQ(std::get<Engine::Length>(*height).value, 14.0f);
}

TEST_F(ShowcaseServiceTest, ARebuiltScreenGetsANewOverlayAndEntrance) {
    hero.riftShowcase.entranceStinger = Engine::AssetPath("audio/sfx/entrance.ogg");
    StartStagedRun();
    Frames(2.5);
    service->Audio()->StingerSource()->TakeOneShots();
    ui->SetEnabled(false);
    ui->SetEnabled(true);
    Frames(0.05);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(service->CueActive());
    EXPECT_EQ(Text("rift-event"), "VAELTRIZ // REQUIEM");
    EXPECT_EQ(service->Audio()->StingerSource()->TakeOneShots().size(), 1u);
}

TEST_F(ShowcaseServiceTest, EndingTheRunMidCueLeavesNoElementNoRoutineAndNoSound) {
    for (bool abandon : {true, false}) {
        hero.riftShowcase.combatTheme = Engine::AssetPath("audio/music/combat.ogg");
        hero.riftShowcase.entranceStinger = Engine::AssetPath("audio/sfx/entrance.ogg");
        RiftPresentation::RiftPresentationProfile own =
            RiftPresentation::RiftProfileResolver::Fallback("vaeltriz");
        own.themeMusic = Engine::AssetPath("audio/music/theme.ogg");
        resources.catalog.emplace().profiles = {own};
        RiftPresentation::RiftProfileResolver::Reset();
        StartStagedRun();
        Frames(0.5);
        ASSERT_TRUE(service->CueActive());
        // What the sound layer took up to here has sounded already; what is asked from now on counts.
        SoundingSources();
        const std::size_t routines = scene.RunningRoutineCount();
        if (abandon) {
            manager->AbandonRun();
        } else {
            // The screen leaves with the rift's root, as going back to the lobby does.
            root->SetActive(false);
        }
        Frames(1.0);
        EXPECT_EQ(Overlay(), nullptr) << abandon;
        EXPECT_EQ(panel.Root().Q(RiftPresentation::RiftPresentationBanner::kName) != nullptr &&
                      panel.Root().Q(RiftPresentation::RiftPresentationBanner::kName)->DisplayedInHierarchy(),
                  false);
        EXPECT_FALSE(service->Started());
        EXPECT_LE(scene.RunningRoutineCount(), routines);
        EXPECT_EQ(SoundingSources(), std::vector<std::string>{}) << abandon;
        if (Engine::SpriteRenderer* glow = director->Auras().Glow()) {
            EXPECT_FALSE(glow->Object().ActiveInHierarchy());
        }
        scene.Destroy(*serviceObject);
        scene.Destroy(*screenObject);
        serviceObject = nullptr;
        screenObject = nullptr;
        scene.Tick(0.0);
    }
}

// The staging only watches: one seed plays the same fight with or without it, at every effect preset.
TEST_F(ShowcaseServiceTest, TheStagingNeverChangesARoll) {
    auto play = [this](bool staged, std::int32_t preset) {
        Player().SetV20VfxPreset(preset, false);
        Manager();
        Screen();
        manager->SetCombatScreen(ui);
        if (staged) {
            RiftPresentation::RiftPresentationAutoInstaller::InstallOnExistingManagers(scene);
            serviceObject = &scene.CreateObject("showcase");
            service = serviceObject->AddComponent<RiftShowcaseService>();
        }
        Engine::SeedGlobalRandom(7);
        manager->EnterRift();
        for (double t = 0.0; t < 40.0 && manager->RunActive(); t += 1.0 / 60.0) {
            if (manager->Phase() == Combat::RiftCombatPhase::PlayerTurn) manager->RollDice();
            Frames(1.0 / 60.0);
        }
        std::vector<std::int64_t> outcome{manager->RunEnemiesDefeated(), manager->RunNaturalTwenties(),
                                          manager->RiftAAAReadOnlyDamageDealt(),
                                          manager->PlayerCurrentHealth(), manager->PowerLevel()};
        manager->AbandonRun();
        Frames(0.1);
        if (serviceObject != nullptr) scene.Destroy(*serviceObject);
        serviceObject = nullptr;
        scene.Destroy(*screenObject);
        screenObject = nullptr;
        scene.Tick(0.0);
        return outcome;
    };
    const auto bare = play(false, 2);
    ASSERT_GT(bare[2], 0);
    for (std::int32_t preset = 0; preset <= 3; ++preset) EXPECT_EQ(play(true, preset), bare) << preset;
}

}  // namespace
}  // namespace Velmo::RiftAAA::Testing
