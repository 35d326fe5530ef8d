/*
 * Checks where the hero's and the enemy's pictures stand in a fight, first as plain box arithmetic
 * and then in a running combat at three window sizes. The second test projects each picture from
 * the world into panel units and compares it with the bounds of the HUD, the overdrive panel and
 * the popups. Each size builds its own camera, run and screen and destroys them at the end of its
 * pass. With ORVANDEL_SHOT_DIR set, the same pass also saves a screenshot.
 */
#include "game/screens/combat/rift_fighter_staging.h"

#include <cstdlib>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "combat_screen_fixture.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/texture_cache.h"
#include "engine/graphics/world_projection.h"
#include "engine/graphics/world_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/panel_painter.h"

namespace Velmo::UI::Testing {
namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap: {0, 0, 10, 10}
// and {10, 0, 5, 5} fail on 10 < 10.
bool Overlap(Engine::Rect a, Engine::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class FighterStagingTest : public CombatScreenFixture {
protected:
    // Where the picture lands on the screen, in panel units.
    Engine::Rect PictureOnScreen(const Engine::SpriteRenderer& picture) {
        const Engine::Rect bounds = panel.Root().WorldBound();
        auto projection = Engine::WorldProjection::For(*camera, {bounds.width, bounds.height});
        const Engine::Vector3 centre = picture.Object().GetComponent<Engine::Transform>()->WorldPosition();
        // The size is optional and is read here unchecked, so callers make sure it is set first.
        const Engine::Vector2 half{0.5f * picture.size->x, 0.5f * picture.size->y};
        // World y grows upwards and panel y downwards, so the top left corner lies at centre.y
        // plus half the height, and the differences below come out positive.
        const Engine::Vector2 topLeft = projection->WorldToScreen({centre.x - half.x, centre.y + half.y, 0});
        const Engine::Vector2 bottomRight =
            projection->WorldToScreen({centre.x + half.x, centre.y - half.y, 0});
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    // Set anew in each pass before PictureOnScreen reads it; it points into an object that the
    // same pass destroys at its end.
    Engine::Camera* camera = nullptr;
};

TEST(FighterStagingCorner, ThePictureStepsBesideThePanelInItsCornerOrUnderItWhicheverIsTaller) {
    const Engine::Rect panel{1200, 480, 390, 285};
    // The box without a corner panel, under a top edge of 110. Its width and height serve as full
    // size in the cases below.
    const Engine::Rect centred = RiftFighterStaging::PictureBox(110, panel);
    struct Case {
        const char* what;
        RiftFighterStaging::Corner corner;
        Engine::Rect expected;
    };
    const float full = centred.height;
    const float w = centred.width;
    // The picture keeps a gap of 10: its right edge is 1340 - 10 = 1330 and its bottom 480 - 10 =
    // 470. A left limit of 1150 leaves 180 of width and so 270 of height. A limit of 1300 leaves
    // 30, at most 45 tall, so the picture goes under the corner panel instead, from 110 + 120 =
    // 230.
    const Case cases[] = {
        {"clear of the picture", {{1200, 0, 390, 90}, 900}, centred},
        {"beside, at full size", {{1340, 110, 250, 120}, 900}, {1330 - w, 470 - full, w, full}},
        {"beside, narrowed by the dice", {{1340, 110, 250, 120}, 1150}, {1150, 470 - 180 * 1.5f, 180, 270}},
        {"under, when beside is too narrow",
         {{1340, 110, 250, 120}, 1300},
         RiftFighterStaging::PictureBox(230, panel)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Engine::Rect box = RiftFighterStaging::PictureBox(110, panel, c.corner);
        EXPECT_NEAR(box.x, c.expected.x, 0.01f);
        EXPECT_NEAR(box.y, c.expected.y, 0.01f);
        EXPECT_NEAR(box.width, c.expected.width, 0.01f);
        EXPECT_NEAR(box.height, c.expected.height, 0.01f);
        EXPECT_FALSE(Overlap(box, c.corner.panel));
    }
}

TEST_F(FighterStagingTest, TheFightersStandInTheArenaClearOfTheHudAtEverySize) {
    const char* shots = std::getenv("ORVANDEL_SHOT_DIR");
    // Pictures are drawn only for the screenshots, which ORVANDEL_SHOT_DIR asks for.
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    const std::filesystem::path art =
        std::filesystem::path(source != nullptr ? source : ".") / "content" / "art";
    for (const auto& [width, height] : {std::pair{1600, 900}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        auto& eye = scene.CreateObject("camera");
        eye.AddComponent<Engine::Transform>(Engine::Vector3{0, 0, -10});
        camera = eye.AddComponent<Engine::Camera>();
        camera->background = Engine::Color{0.03f, 0.03f, 0.07f, 1};
        Player();
        Manager().SetEnemySprites({Engine::AssetPath{"art/enemies/rato_de_cinzas.svg"}});
        auto& heroPicture =
            *scene.CreateObject("hero-picture", &manager->RiftPresentationFighter()->Object())
                 .AddComponent<Engine::SpriteRenderer>((art / "heroes/vaeltriz.svg").string());
        manager->RiftPresentationFighter()->SetSpriteRenderer(&heroPicture);
        auto* foe = scene.FindComponent<Combat::RiftEnemyCombatant>(true);
        auto& foePicture =
            *scene.CreateObject("foe-picture", &foe->Object())
                 .AddComponent<Engine::SpriteRenderer>((art / "enemies/rato_de_cinzas.svg").string());
        foe->SetSpriteRenderer(&foePicture);
        foePicture.flipX = true;

        // The painter refers to the canvas and is declared after it, so it is destroyed first on
        // every way out of the pass.
        std::unique_ptr<Engine::Canvas> canvas;
        std::unique_ptr<Engine::PanelPainter> painter;
        if (shots != nullptr) {
            canvas = std::move(Engine::Canvas::Offscreen(width, height).Value());
            painter = std::make_unique<Engine::PanelPainter>(*canvas);
            painter->Attach(panel);
        }
        panel.SetWindowSize(static_cast<float>(width), static_cast<float>(height));
        Screen();
        manager->SetCombatScreen(ui);
        manager->EnterRift();
        // The content's path, read from the art folder for the picture.
        foePicture.sprite = (art / "enemies/rato_de_cinzas.svg").string();
        Frames(0.2);
        // PictureOnScreen dereferences both sizes, so the test stops here if one is unset.
        ASSERT_TRUE(heroPicture.size.has_value());
        ASSERT_TRUE(foePicture.size.has_value());

        const Engine::Rect heroBox = PictureOnScreen(heroPicture);
        const Engine::Rect foeBox = PictureOnScreen(foePicture);
        EXPECT_GT(heroBox.height, 120.0f);
        EXPECT_NEAR(heroBox.width / heroBox.height, RiftFighterStaging::kArtAspect, 0.01f);
        for (const char* hud :
             {"rift-top-row", "player-panel", "enemy-panel", "rift-dice-center", "rift-action-bar"}) {
            EXPECT_FALSE(Overlap(heroBox, Named(hud).WorldBound())) << hud;
            EXPECT_FALSE(Overlap(foeBox, Named(hud).WorldBound())) << hud;
        }
        // The damage-per-turn panel hangs over the enemy's side: the enemy stands beside it, still a
        // figure of a size, and its numbers rise beside the panel, not through its figures.
        const Engine::Rect overdrive = Named("v20-overdrive-hud").WorldBound();
        EXPECT_FALSE(Overlap(foeBox, overdrive));
        // The enemy may shrink to make room for the panel, but not to a token: beside a hero 300
        // high it must be over 210.
        EXPECT_GT(foeBox.height, 0.7f * heroBox.height);
        const Engine::Vector2 hit = ui->Announcements().GetPopupPosition(false);
        // The space a number sweeps: 70 to each side of its point and 38 + 72 = 110 upwards. A hit
        // at (500, 400) covers x 430 to 570 and y 290 to 400.
        EXPECT_FALSE(Overlap({hit.x - 70.0f, hit.y - 38.0f - 72.0f, 140.0f, 72.0f + 38.0f}, overdrive));
        // The run's damage point is the top of the picture, which reaches up to the HUD: the popups start
        // over the fighter, low enough that their rise stays clear of the HUD's row.
        const Engine::Vector2 popup = ui->Announcements().GetPopupPosition(true);
        EXPECT_NEAR(popup.x, heroBox.x + 0.5f * heroBox.width, 1.0f);
        EXPECT_GT(popup.y, heroBox.y);
        EXPECT_LT(popup.y, heroBox.y + 0.5f * heroBox.height);
        // The same 110 upwards for the hero: with a top row ending at 90, the popup may start no
        // higher than 200.
        EXPECT_GE(popup.y - 38.0f - 72.0f, Named("rift-top-row").WorldBound().Bottom());
        // A barrier's long text, as wide as it is written, rises beside the panel too.
        Engine::Element& popups = Named("damage-layer");
        // The new popup is appended, so the old count is its index.
        const std::size_t before = popups.ChildCount();
        ui->Announcements().ShowBarrierBreak(2, 13, false);
        // A new label has no bounds to compare until a frame has laid it out.
        Frames(1.0 / 60.0);
        ASSERT_EQ(popups.ChildCount(), before + 1);
        const auto& barrier = static_cast<const Engine::Label&>(popups.ChildAt(before));
        // NaN in place of a width leaves the text unlimited, so the result is its natural width on
        // one line.
        const float textWidth = Engine::MeasurerFor(barrier)
                                    .Measure(barrier.Text(), Engine::FontSpec{"Vollkorn", 24.0f, 700},
                                             std::numeric_limits<float>::quiet_NaN())
                                    .width;
        const Engine::Rect box = barrier.WorldBound();
        // The text can be wider than its label, so the area it sweeps is built around the label's
        // centre and not from its edges.
        const float centre = box.x + 0.5f * box.width;
        // Shows that this text is wider than the 140 assumed for numbers, so the check above does
        // not already cover it.
        EXPECT_GT(textWidth, 140.0f);
        EXPECT_FALSE(
            Overlap({centre - 0.5f * textWidth, box.y - 72.0f, textWidth, box.height + 72.0f}, overdrive));

        if (shots != nullptr) {
            // Mid-roll, with a hit over the enemy, as the player sees the fight.
            Named<Engine::Button>("roll-dice-button").Send(Engine::EventType::Click);
            ui->ShowDamagePopup(false, 42, false, true, "");
            Frames(0.3);
            Engine::TextureCache cache(*canvas);
            Engine::WorldRenderer world;
            Engine::WorldDrawOptions options;
            options.camera = camera;
            // The world goes first and the panel is painted over it, as the HUD lies over the
            // fight.
            world.Draw(*canvas, scene, cache, options);
            painter->Paint(panel);
            const auto file = std::filesystem::path(shots) /
                              ("combat-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
            EXPECT_TRUE(canvas->SavePng(file.string()).Ok());
            // Lets go of the painter while the canvas and the screen it has drawn still exist.
            painter.reset();
        }
        // The next pass builds everything again, so this one leaves nothing behind. Clearing
        // screenObject keeps the fixture from holding a pointer to a destroyed object.
        scene.Destroy(*screenObject);
        scene.Destroy(eye);
        screenObject = nullptr;
        DestroyRun();
    }
}

}  // namespace
}  // namespace Velmo::UI::Testing
