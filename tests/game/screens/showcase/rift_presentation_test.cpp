// The hero presentation: its captions for what a frame changed, and the director staging a run on a real
// combat screen.

#include <gtest/gtest.h>

#include "engine/core/scripted_random.h"
#include "engine/scene/transform.h"
#include "engine/ui/event.h"
#include "game/screens/screen_document.h"
#include "game/screens/showcase/rift_presentation_captions.h"
#include "game/screens/showcase/rift_theme_music_player.h"
#include "staging_fixture.h"

namespace Velmo::RiftAAA::Testing {
namespace {

using Combat::RiftCombatPhase;
using RiftPresentation::CaptionFor;
using RiftPresentation::PresentationSnapshot;
using RiftPresentation::RiftPresentationProfile;

// The captions are checked first as a plain function of two snapshots and a combat phase, with no
// scene. The other tests stage a run, advance it with Frames and compare the banner in the panel's
// tree with the director's auras, sounds and music. The hero and the resource catalogue are read
// when the run starts, so a test changes them before StartStagedRun. The last test builds its
// scene by hand, because it needs a presentation without a combat screen.
TEST(RiftPresentationCaptionsTest, ACriticalBeatsAKillBeatsAHitAndABossBeatsThemAll) {
    const RiftPresentationProfile profile;
    // Each row is compared with this state. Set against the rows, the fields are the enemy's
    // health, the criticals, the kills and whether a boss is present.
    const PresentationSnapshot before{50, 0, 0, false};
    struct Case {
        PresentationSnapshot now;
        RiftCombatPhase phase;
        const char* caption;  // null: none
        double seconds;
    };
    // The rows overlap on purpose to show the precedence: the first has a critical and a kill and
    // gives the critical's caption, the second a kill and a lost 10 health and gives the kill's,
    // and the last has everything and gives the boss's.
    const Case cases[] = {
        {{0, 1, 1, false}, RiftCombatPhase::ResolvingPlayerTurn, "OVERDRIVE", 0.9},
        {{40, 0, 1, false}, RiftCombatPhase::ResolvingPlayerTurn, "FINALIZAÇÃO", 0.9},
        {{40, 0, 0, false}, RiftCombatPhase::ResolvingPlayerTurn, "RUPTURA", 0.55},
        // A hit shows only in the player's resolving turn and on a living enemy.
        {{40, 0, 0, false}, RiftCombatPhase::EnemyTurn, nullptr, 0.0},
        {{0, 0, 0, false}, RiftCombatPhase::ResolvingPlayerTurn, nullptr, 0.0},
        {{0, 1, 1, true}, RiftCombatPhase::ResolvingPlayerTurn, "AMEAÇA DETECTADA", 1.3},
    };
    for (const Case& c : cases) {
        auto caption = CaptionFor(profile, before, c.now, c.phase);
        // Leaving here also keeps a null pointer out of the string comparison below.
        if (c.caption == nullptr) {
            EXPECT_FALSE(caption.has_value());
            continue;
        }
        ASSERT_TRUE(caption.has_value()) << c.caption;
        EXPECT_EQ(caption->text, c.caption);
        EXPECT_DOUBLE_EQ(caption->seconds, c.seconds);
    }
    // The boss caption belongs to the change, not the state: a boss present both before and after
    // gives none.
    EXPECT_FALSE(CaptionFor(profile, {50, 0, 0, true}, {50, 0, 0, true}, RiftCombatPhase::PlayerTurn));
}

class PresentationTest : public StagingFixture {
protected:
    // Null when no banner was ever put into this panel, which the legendary hero's test relies on.
    Engine::Element* Banner() { return panel.Root().Q(RiftPresentation::RiftPresentationBanner::kName); }
    std::string BannerText(const char* label) {
        auto* text = panel.Root().Q<Engine::TextElement>(label);
        // A missing label reads as empty text, so a comparison fails instead of crashing.
        return text != nullptr ? text->Text() : "";
    }
    float BannerOpacity() {
        const Engine::StyleValue* value = Banner()->CodeStyle().Find(Engine::StyleProperty::Opacity);
        // Opacity never set from code counts as fully opaque.
        return value != nullptr ? std::get<float>(*value) : 1.0f;
    }
};

TEST_F(PresentationTest, TheBannerStandsBetweenTheHerosPanelAndTheActionBarAtEverySize) {
    const auto overlap = [](Engine::Rect a, Engine::Rect b) {
        // The comparisons are strict, so boxes that only touch do not overlap: one ending at 10
        // and one starting at 10 pass.
        return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
    };
    StartStagedRun();
    ASSERT_NE(Banner(), nullptr);
    // The first two sizes share the 16:9 shape; 2400x1080 is wider, at 20:9.
    for (const auto& [width, height] : {std::pair{1600, 900}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        panel.SetWindowSize(static_cast<float>(width), static_cast<float>(height));
        // Time for the new window size to reach the layout before any bounds are read.
        Frames(2.0 / 60.0);
        ASSERT_TRUE(Banner()->DisplayedInHierarchy());
        const Engine::Rect banner = Banner()->WorldBound();
        // A banner squeezed flat could keep clear of its neighbours too, so its height is checked
        // as well.
        EXPECT_GE(banner.height, 70.0f);
        for (const char* neighbour : {"player-panel", "rift-action-bar"})
            EXPECT_FALSE(overlap(banner, Named(neighbour).WorldBound())) << neighbour;
    }
}

TEST_F(PresentationTest, ARiftHeroEntersWithItsTitleAurasAndSprite) {
    // Only the three asset paths are replaced; the titles and colours expected below are those of
    // the fallback profile.
    RiftPresentationProfile own = RiftPresentation::RiftProfileResolver::Fallback("vaeltriz");
    own.battleSprite = Engine::AssetPath("art/heroes/vaeltriz_battle.svg");
    own.introStinger = Engine::AssetPath("audio/sfx/intro.ogg");
    own.themeMusic = Engine::AssetPath("audio/music/theme.ogg");
    resources.catalog.emplace().profiles = {own};
    StartStagedRun();
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->Presenting());
    ASSERT_NE(Banner(), nullptr);
    // The banner hangs directly from the panel's root, not inside an element of the combat screen.
    EXPECT_EQ(Banner()->Parent(), &panel.Root());
    EXPECT_EQ(BannerText("rift-presentation-title"), "VAELTRIZ  /  O FIM DO CONFLITO");
    EXPECT_EQ(BannerText("rift-presentation-subtitle"), "NÃO QUERO LUTAR. VAMOS TERMINAR.");
    Engine::SpriteRenderer* sprite = manager->RiftPresentationFighter()->SpriteRenderer();
    EXPECT_EQ(sprite->sprite, "art/heroes/vaeltriz_battle.svg");
    Engine::SpriteRenderer* glow = director->Auras().Glow();
    Engine::SpriteRenderer* ring = director->Auras().Ring();
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(glow->Object().Name(), "Rift Primary Aura");
    // One step below the fighter's sprite, so the glow is drawn behind it.
    EXPECT_EQ(glow->sortingOrder, sprite->sortingOrder - 1);
    EXPECT_EQ(glow->tint.r, own.primaryColor.r);
    EXPECT_EQ(director->StingSource()->TakeOneShots().size(), 1u);
    EXPECT_EQ(director->MusicPlayer()->Playing()->clip, "audio/music/theme.ogg");

    // Vaeltriz's ring turns the other way, slowly.
    const float before = ring->Object().GetComponent<Engine::Transform>()->localRotation;
    Frames(1.0);
    const float after = ring->Object().GetComponent<Engine::Transform>()->localRotation;
    // One second of frames turns the ring by about -13, and the sign carries the direction.
    EXPECT_NEAR(after - before, -13.0f, 0.5f);
    // The title shows 2.35 s and fades over its last third of a second.
    EXPECT_FLOAT_EQ(BannerOpacity(), 1.0f);
    // 2.2 s have now been run. The fade covers roughly 2.02 s to 2.35 s, so the opacity must lie
    // strictly between 0 and 1.
    Frames(1.2);
    EXPECT_GT(BannerOpacity(), 0.0f);
    EXPECT_LT(BannerOpacity(), 1.0f);
    // 2.4 s in all, just past the title's end.
    Frames(0.2);
    EXPECT_FALSE(Displayed(RiftPresentation::RiftPresentationBanner::kName));
}

TEST_F(PresentationTest, ALegendaryHeroIsNotPresentedEvenUnderARiftName) {
    // Changed before the run starts. The rarity decides here, whatever the class is called.
    hero.classId = "voiden";
    hero.rarity = RPG::CharacterRarity::Legendary;
    StartStagedRun();
    EXPECT_FALSE(director->Presenting());
    EXPECT_EQ(Banner(), nullptr);
    // The auras were never made, unlike after a finished run, where they exist but are inactive.
    EXPECT_EQ(director->Auras().Glow(), nullptr);
}

TEST_F(PresentationTest, AHitIsCaptionedAndTheEndOfTheRunPutsEverythingAway) {
    StartStagedRun();
    // Longer than the 2.35 s of the entrance title, so the title is gone before the hit.
    Frames(2.5);
    Engine::ScriptedRandom dice({5});
    // Declared after `dice` and so destroyed before it: the scripted numbers outlive the scope
    // that uses them.
    Engine::ScopedRandom loaded(dice);
    Named<Engine::Button>("roll-dice-button").Send(Engine::EventType::Click);
    bool captioned = false;
    // A hit's caption is short, 0.55 s in the default profile, so the text is read after every
    // single frame. The loop stops at the first match or after 3 s.
    for (double t = 0.0; t < 3.0 && !captioned; t += 1.0 / 60.0) {
        Frames(1.0 / 60.0);
        // Not the default profile's "RUPTURA": a hero's profile brings its own wording for a hit.
        captioned = BannerText("rift-presentation-title") == "JULGAMENTO SERENO";
    }
    EXPECT_TRUE(captioned);
    manager->AbandonRun();
    Frames(1.0);
    EXPECT_FALSE(director->Presenting());
    EXPECT_FALSE(Displayed(RiftPresentation::RiftPresentationBanner::kName));
    // The aura objects are switched off and not destroyed, so they can still be reached here.
    EXPECT_FALSE(director->Auras().Glow()->Object().ActiveSelf());
    EXPECT_FALSE(director->Auras().Ring()->Object().ActiveSelf());
    EXPECT_EQ(director->MusicPlayer()->Playing(), nullptr);
}

// A screen that shows a document of its own but is no combat screen, as the lobby is.
class LobbyLikeScreen final : public Engine::Component, public Screens::ScreenDocument {
public:
    explicit LobbyLikeScreen(Engine::Element* root) : root_(root) {}
    Engine::Element* DocumentRoot() const override { return root_; }

private:
    // Not owned: the panel that holds this element must outlive the screen.
    Engine::Element* root_;
};

TEST_F(PresentationTest, WithoutACombatScreenNoOtherScreenCarriesTheBanner) {
    Engine::Panel lobby;
    Engine::GameObject& lobbyObject = scene.CreateObject("lobby");
    lobbyObject.AddComponent<LobbyLikeScreen>(&lobby.Root());
    Player();
    Manager();
    // The installer works on managers that already exist, so the player and the manager are made
    // first.
    RiftPresentation::RiftPresentationAutoInstaller::InstallOnExistingManagers(scene);
    director = root->GetComponent<RiftPresentation::RiftPresentationDirector>();
    manager->EnterRift();
    Frames(2.0 / 60.0);
    // The presentation runs even though it has no screen for its banner, so the missing banner
    // below is not just a run that never started.
    ASSERT_TRUE(director->Presenting());
    EXPECT_EQ(lobby.Root().Q(RiftPresentation::RiftPresentationBanner::kName), nullptr);
    // The object points into `lobby`, which ends with this test body while the scene belongs to
    // the fixture, so it has to go first.
    scene.Destroy(lobbyObject);
}

}  // namespace
}  // namespace Velmo::RiftAAA::Testing
