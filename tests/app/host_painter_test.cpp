// The notice box a component of the scene asks for: drawn over the panels for the canvas's size, and a
// change of it alone is reason enough to paint again.

#include "app/host_painter.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"

namespace Velmo::App {
namespace {

// Stands in for a scene component with a notice, switched by `shown`, and records the size it was
// asked for.
class Notice final : public Engine::Component, public Engine::ScreenNoticeSource {
public:
    std::optional<Engine::ScreenNotice> NoticeFor(float width, float height) const override {
        // Returns before `seen` is written, so `seen` shows only sizes asked for while the notice
        // was on.
        if (!shown) return std::nullopt;
        seen = {width, height};
        // On the 400 by 200 canvas the box spans x 100 to 300 and y 8 to 68, which the pixel
        // checks below rely on.
        return Engine::ScreenNotice{
            {width / 4, 8, width / 2, 60}, "VELMO · SERVIDOR EM MANUTENÇÃO", "Já voltamos."};
    }
    bool shown = false;
    mutable Engine::Vector2 seen;
};

TEST(HostPainterNotice, TheSceneNoticeIsDrawnOverThePanelsAndRepaintsWhenItChanges) {
    auto canvas = Engine::Canvas::Offscreen(400, 200);
    ASSERT_TRUE(canvas.Ok()) << canvas.Error();
    HostPainter painter(**canvas);
    Engine::Scene scene;
    auto* notice = scene.CreateObject("notice").AddComponent<Notice>();
    Engine::Panel panel;
    panel.SetWindowSize(400, 200);
    panel.Root().BackgroundColor(Engine::Color::White());
    Engine::PanelStack stack;
    stack.Add(panel);
    painter.Adopt(stack);

    painter.Paint(scene, stack);
    // Settles the painter first, so that a later true can come only from the notice.
    EXPECT_FALSE(painter.NeedsPaint(scene, stack));
    auto before = (*canvas)->Screenshot();
    ASSERT_TRUE(before.Ok());
    // This point lies inside the area the box will cover.
    EXPECT_EQ(before->At(200, 30).r, 255) << "no box: the panel shows";

    notice->shown = true;
    EXPECT_TRUE(painter.NeedsPaint(scene, stack));
    painter.Paint(scene, stack);
    EXPECT_FALSE(painter.NeedsPaint(scene, stack));
    EXPECT_EQ(notice->seen, (Engine::Vector2{400, 200}));
    auto after = (*canvas)->Screenshot();
    ASSERT_TRUE(after.Ok());
    // Five pixels inside the box's left edge and eight above its bottom.
    EXPECT_LT(after->At(105, 60).r, 64) << "the box is dark over the white panel";
    EXPECT_EQ(after->At(50, 30).r, 255) << "beside the box the panel shows";

    notice->shown = false;
    // Removing the box must also cause a paint, or it would stay on the canvas.
    EXPECT_TRUE(painter.NeedsPaint(scene, stack));
}

}  // namespace
}  // namespace Velmo::App
