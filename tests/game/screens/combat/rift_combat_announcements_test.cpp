/*
 * Drives the combat screen's short-lived announcements through the screen's own calls and reads
 * the result from the element tree: damage popups, the turn banner, the reward toast and the panel
 * pulses. Time moves only through Frames, so each check of a fade or a removal depends on the
 * seconds run before it. Tests that need laid-out positions enter a run first, while those that
 * read inline styles, texts or classes manage with the bare screen. The popup position tests place
 * a camera and compare the projected point with the fallback at the fighter's side.
 */
#include "game/screens/combat/rift_combat_announcements.h"

#include <gtest/gtest.h>

#include "combat_screen_fixture.h"
#include "engine/scene/camera.h"
#include "engine/scene/transform.h"

namespace Velmo::UI::Testing {
namespace {

class AnnouncementsTest : public CombatScreenFixture {
protected:
    // Goes through the ui pointer, which is null until Screen() or InARun() has run.
    RiftCombatAnnouncements& Announce() { return ui->Announcements(); }
    Engine::Element& Layer() { return Named("damage-layer"); }
    // Reads the opacity set from code and counts an element without one as fully opaque, so a
    // check for 0 cannot pass on a style that was never written.
    float Opacity(std::string_view name) {
        const auto* value = Named(name).CodeStyle().Find(Engine::StyleProperty::Opacity);
        return value != nullptr ? std::get<float>(*value) : 1.0f;
    }
    // The screen shows only during a run, and lays out only while shown.
    void InARun() {
        // The manager needs the screen before EnterRift, and the closing frames give the screen
        // time to show and be laid out. Without them the layout boxes the tests measure would not
        // be ready.
        Player();
        Manager();
        Screen();
        manager->SetCombatScreen(ui);
        manager->EnterRift();
        Frames(0.05);
    }
    Engine::Camera& CameraAt(Engine::Vector3 position) {
        auto& object = scene.CreateObject("camera");
        object.AddComponent<Engine::Transform>(position);
        return *object.AddComponent<Engine::Camera>();
    }
};

TEST(DamageText, ReadsAsTheHitItShows) {
    // Each row gives amount, heal, special text and expected label. A dodge with no damage shows
    // its text alone, while 40 with "HK" joins both with two spaces. The row with -3 and a blank
    // special shows that negative damage reads as 0 and that whitespace counts as no text.
    const std::tuple<int, bool, const char*, const char*> cases[] = {
        {12, false, "", "-12"},           {0, false, "", "0"},          {-3, false, " ", "0"},
        {0, false, "ESQUIVA", "ESQUIVA"}, {40, false, "HK", "HK  -40"}, {25, true, "", "+25"},
    };
    for (const auto& [amount, heal, special, text] : cases) {
        EXPECT_EQ(RiftCombatAnnouncements::DamageText(amount, heal, special), text);
    }
}

TEST_F(AnnouncementsTest, APopupRisesFadesAndRemovesItself) {
    InARun();
    // The arguments are the player's side, the amount, heal, critical and special text, so this is
    // a critical hit of 30 on the player and the next a heal of 8 on the enemy.
    ui->ShowDamagePopup(true, 30, false, true, "");
    ui->ShowDamagePopup(false, 8, true, false, "");
    ASSERT_EQ(Layer().ChildCount(), 2u);
    auto& critical = static_cast<Engine::Label&>(Layer().ChildAt(0));
    EXPECT_EQ(critical.Text(), "-30");
    EXPECT_TRUE(critical.HasClass("damage-popup"));
    EXPECT_TRUE(critical.HasClass("damage-critical"));
    EXPECT_TRUE(Layer().ChildAt(1).HasClass("damage-heal"));
    // Without a camera the popups stand over the fighters' sides of the screen.
    panel.UpdateLayout();
    const auto box = panel.Root().LayoutBox();
    // WorldBound gives the label's left edge, which stands 70 left of the anchor at 27% of the
    // width. On a panel 1000 wide that would be 270 - 70 = 200.
    EXPECT_NEAR(critical.WorldBound().x, 0.27f * box.width - 70.0f, 0.5f);
    Frames(0.5);
    // The label's top starts 38 above its anchor at 42% of the height; after half a second it must
    // have risen by more than 50 from there. By 0.95 seconds in all, both popups have left the
    // layer.
    EXPECT_LT(critical.WorldBound().y, 0.42f * box.height - 38.0f - 50.0f);
    Frames(0.45);
    EXPECT_EQ(Layer().ChildCount(), 0u);
}

TEST_F(AnnouncementsTest, APopupFollowsTheFighterThroughTheCamera) {
    CameraAt({0, 0, -10});
    InARun();
    const auto box = panel.Root().LayoutBox();
    // The fighter at the origin: its point 1.25 above it, raised 0.2, on a view 10 units high.
    ASSERT_GT(box.width, 1000.0f);
    const Engine::Vector2 at = Announce().GetPopupPosition(true);
    EXPECT_NEAR(at.x, 0.5f * box.width, 0.5f);
    // The raised point is 1.25 + 0.2 = 1.45 units above the view's centre, or 0.145 of its height,
    // so it lands at 0.355 of the height from the top.
    EXPECT_NEAR(at.y, (0.5f - 1.45f / 10.0f) * box.height, 0.5f);
}

TEST_F(AnnouncementsTest, APopupOverATallPictureStillRisesBelowTheHud) {
    // The camera low: the fighter's point lands near the top edge, over the HUD's row.
    CameraAt({0, -3.3f, -10});
    // With the camera at -3.3 the point at 1.45 is 4.75 units above the view's centre, which puts
    // it only 0.5 - 0.475 = 0.025 of the height below the top edge.
    InARun();
    panel.UpdateLayout();
    const float areaTop = Named("rift-combat-area").WorldBound().y - panel.Root().WorldBound().y;
    const Engine::Vector2 at = Announce().GetPopupPosition(false);
    EXPECT_NEAR(at.x, 0.5f * panel.Root().LayoutBox().width, 0.5f);
    // The label's top is 38 above its anchor and climbs 72 more, so the anchor is held at least
    // 110 below the top of the fight area. This point would land higher, so it sits exactly on
    // that limit.
    EXPECT_NEAR(at.y - 38.0f - 72.0f, areaTop, 0.5f) << "its whole rise stays within the fight";
}

TEST_F(AnnouncementsTest, APointBehindOrFarOffTheCameraFallsBackToItsSide) {
    // The cameras at z -10 see the origin ahead of them, so one at z 5 has the fighter behind it.
    Engine::Camera& camera = CameraAt({0, 0, 5});
    InARun();
    const auto box = panel.Root().LayoutBox();
    EXPECT_NEAR(Announce().GetPopupPosition(false).x, 0.73f * box.width, 0.5f);
    // Forty units to the side puts the fighter far outside a view 10 units high, and both
    // coordinates then come from the fallback, not just the horizontal one.
    camera.Object().GetComponent<Engine::Transform>()->localPosition = {40, 0, -10};
    EXPECT_NEAR(Announce().GetPopupPosition(true).x, 0.27f * box.width, 0.5f);
    EXPECT_NEAR(Announce().GetPopupPosition(true).y, 0.42f * box.height, 0.5f);
    // In the camera's own plane the fighter is no nearer to being seen than behind it.
    camera.Object().GetComponent<Engine::Transform>()->localPosition = {0, 0, 0};
    EXPECT_NEAR(Announce().GetPopupPosition(true).x, 0.27f * box.width, 0.5f);
}

TEST_F(AnnouncementsTest, ASecondTurnBannerRestartsTheFade) {
    Screen();
    ui->ShowTurnBanner("SEU TURNO", true);
    Frames(0.5);
    EXPECT_FLOAT_EQ(Opacity("turn-banner"), 1.0f);
    ui->ShowTurnBanner("TURNO DO INIMIGO", false);
    EXPECT_EQ(TextOf("turn-banner"), "TURNO DO INIMIGO");
    EXPECT_TRUE(Named("turn-banner").HasClass("turn-enemy"));
    EXPECT_FALSE(Named("turn-banner").HasClass("turn-player"));
    // The new banner starts from zero at once. It is still shown 0.8 seconds later, which it would
    // not be if the first banner's routine were still running and hid it on its own schedule.
    EXPECT_FLOAT_EQ(Opacity("turn-banner"), 0.0f);
    Frames(0.8);
    EXPECT_TRUE(Shown("turn-banner"));
    Frames(0.1);
    EXPECT_FALSE(Shown("turn-banner"));
}

TEST_F(AnnouncementsTest, WhileTheBannerPlaysThePhaseLabelMakesWay) {
    Screen();
    const auto phaseVisible = [&] {
        // The resolved style is read here, not the one set from code, so the layout is brought up
        // to date first.
        panel.UpdateLayout();
        return Named("phase-label").Style().visibility == Engine::Visibility::Visible;
    };
    ASSERT_TRUE(phaseVisible());
    ui->ShowTurnBanner("SEU TURNO", true);
    Frames(0.3);
    EXPECT_FALSE(phaseVisible()) << "one label says whose turn it is";
    Frames(0.6);
    EXPECT_FALSE(Shown("turn-banner"));
    EXPECT_TRUE(phaseVisible());

    ui->ShowTurnBanner("TURNO DO INIMIGO", false);
    Frames(0.3);
    // At 0.3 seconds the banner is still playing, so its normal end cannot be what restores the
    // label; hiding the screen has to do it.
    ui->SetVisible(false);
    EXPECT_TRUE(phaseVisible()) << "a banner cut short gives the label back";
}

TEST_F(AnnouncementsTest, AToastFadesInHoldsAndHides) {
    Screen();
    ui->ShowRewardToast("+1 POÇÃO DE VIDA", "RECOMPENSA DE ABATE");
    EXPECT_TRUE(Shown("reward-toast"));
    EXPECT_EQ(TextOf("reward-toast-title"), "+1 POÇÃO DE VIDA");
    // The toast is fully opaque at 0.6 seconds and gone by 1.7 seconds, counted from the call.
    Frames(0.6);
    EXPECT_FLOAT_EQ(Opacity("reward-toast"), 1.0f);
    Frames(1.1);
    EXPECT_FALSE(Shown("reward-toast"));
}

TEST_F(AnnouncementsTest, BarrierBreaksAndBossesAnnounceThemselves) {
    Screen();
    // The arguments are the layers broken, the layers left and whether the barrier is destroyed.
    // Breaking none must show no popup and start no pulse.
    ui->ShowBarrierBreak(0, 3, false);
    EXPECT_EQ(Layer().ChildCount(), 0u);
    EXPECT_FALSE(Named("enemy-panel").HasClass("critical-pulse"));

    // A remaining count of -1 is shown as 0, and without the destroyed flag no toast appears.
    ui->ShowBarrierBreak(2, -1, false);
    ASSERT_EQ(Layer().ChildCount(), 1u);
    EXPECT_EQ(static_cast<Engine::Label&>(Layer().ChildAt(0)).Text(), "BARREIRA -2  •  RESTAM 0");
    EXPECT_TRUE(Named("enemy-panel").HasClass("critical-pulse"));
    EXPECT_FALSE(Shown("reward-toast"));

    ui->ShowBarrierBreak(1, 0, true);
    // No frames have run since the previous call, so its popup is still child 0 and the new one is
    // child 1.
    EXPECT_EQ(static_cast<Engine::Label&>(Layer().ChildAt(1)).Text(), "BARREIRA ROMPIDA");
    EXPECT_EQ(TextOf("reward-toast-title"), "BARREIRA DESTRUÍDA");

    // A blank name with no barrier layers falls back to a general subtitle. A real name is put in
    // capitals, accented letters included, and followed by the layer count.
    ui->ShowBossEntrance(" ", 0);
    EXPECT_EQ(TextOf("reward-toast-title"), "⚠ PRESENÇA ANÔMALA ⚠");
    EXPECT_EQ(TextOf("reward-toast-subtitle"), "BOSS DA FENDA");
    ui->ShowBossEntrance("Arauto do Véu", 3);
    EXPECT_EQ(TextOf("reward-toast-subtitle"), "ARAUTO DO VÉU  •  BARREIRA ×3");
}

TEST_F(AnnouncementsTest, APulseReplacedOrStoppedLeavesNoClassBehind) {
    Screen();
    ui->PulseCombatant(true, false);
    EXPECT_TRUE(Named("player-panel").HasClass("damage-pulse"));
    // The critical pulse takes over from the plain one, so the old class has to go at the moment
    // of replacement and not when its time would have run out.
    ui->PulseCombatant(true, true);
    EXPECT_FALSE(Named("player-panel").HasClass("damage-pulse"));
    EXPECT_TRUE(Named("player-panel").HasClass("critical-pulse"));
    Frames(0.5);
    EXPECT_FALSE(Named("player-panel").HasClass("critical-pulse"));

    ui->PulseCombatant(false, true);
    ui->StopVisualRoutines();
    EXPECT_FALSE(Named("enemy-panel").HasClass("critical-pulse"));
    // Running on after the stop shows that no leftover routine touches the class again.
    Frames(0.5);
    EXPECT_FALSE(Named("enemy-panel").HasClass("critical-pulse"));
}

}  // namespace
}  // namespace Velmo::UI::Testing
