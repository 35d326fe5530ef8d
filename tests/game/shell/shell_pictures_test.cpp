// The toolbar and the three panels painted at the reference size, a small laptop and a wide phone. The
// pictures go to ORVANDEL_SHELL_SHOTS when it names a folder, to be looked at; the test itself checks
// that every part of the panel stays inside the window.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/graphics/canvas.h"
#include "engine/ui/panel_painter.h"
#include "shell_fixture.h"

namespace Velmo::Core::Testing {
namespace {

// Enters the rift once, then at three window sizes goes through four states of the shell, checks
// the bounds of the toolbar and of an open sheet, and saves a picture of each. The twelve passes
// share one panel and one shell, so each starts with CloseSettings() before it opens its own
// state. Layout has to be settled by ticking frames before bounds are read or anything is painted.
class ShellPicturesTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        BuildScreens();
        Flow();
        Frames(0.1);
        flowController->ShowRift();
        Frames(0.3);
        const char* folder = std::getenv("ORVANDEL_SHELL_SHOTS");
        // An unset variable and an empty one both lead to the test's temporary folder, so the
        // pictures have a place to go either way.
        shots = folder != nullptr && *folder != '\0' ? std::filesystem::path(folder)
                                                     : std::filesystem::path(testing::TempDir());
    }
    std::filesystem::path shots;
};

TEST_F(ShellPicturesTest, EveryPanelFitsTheWindowAtTheThreeSizes) {
    const Engine::PixelSize sizes[] = {{1600, 900}, {1280, 720}, {2400, 1080}};
    const std::string states[] = {"toolbar", "settings", "abandon", "exit"};
    for (const auto& size : sizes) {
        auto canvas = Engine::Canvas::Offscreen(size.width, size.height);
        ASSERT_TRUE(canvas) << canvas.Error();
        Engine::PanelPainter painter(**canvas);
        painter.Attach(panel);
        panel.SetWindowSize(static_cast<float>(size.width), static_cast<float>(size.height));
        for (const auto& state : states) {
            // State and size are both in the name, as in shell_exit_1280x720, so no pass
            // overwrites another's picture.
            const std::string name = std::string("shell_") + state + "_" + std::to_string(size.width) + "x" +
                                     std::to_string(size.height);
            SCOPED_TRACE(name);
            shell->CloseSettings();
            if (state == "settings" || state == "abandon") shell->OpenSettings();
            if (state == "exit") shell->ShowExitConfirmation();
            // This state builds on the settings opened above and goes on by a tap on the button,
            // found by its exact text; a changed label ends the test here.
            if (state == "abandon") {
                Frames(0.1);
                auto* go = ButtonNamed("VOLTAR À CIDADE (ABANDONAR FENDA)");
                ASSERT_NE(go, nullptr);
                Tap(*go);
            }
            Frames(0.1);
            panel.Update(0.0);
            // WorldBound() is in panel units, which differ from window pixels by the panel's
            // scale, so the limits come from the panel and not from the pixel size of the row.
            const auto window = panel.Size();
            auto* toolbar = shell->Toolbar();
            ASSERT_NE(toolbar, nullptr);
            const auto bar = toolbar->WorldBound();
            EXPECT_GE(bar.x, 0.0f);
            EXPECT_LE(bar.Right(), window.x);
            if (auto* overlay = shell->Overlay()) {
                auto* sheet = overlay->Q("velmo-v23-panel");
                ASSERT_NE(sheet, nullptr);
                const auto box = sheet->WorldBound();
                EXPECT_GE(box.x, 0.0f);
                EXPECT_GE(box.y, 0.0f);
                EXPECT_LE(box.Right(), window.x);
                EXPECT_LE(box.Bottom(), window.y);
                // Buttons are held to the sheet's right edge, which is tighter than the window's,
                // so a label too long for its sheet is noticed.
                for (auto* button : sheet->QueryAll<Engine::Button>()) {
                    EXPECT_LE(button->WorldBound().Right(), box.Right()) << button->Text();
                }
            }
            (*canvas)->Clear({0.07f, 0.08f, 0.16f, 1.0f});
            painter.Paint(panel);
            EXPECT_TRUE((*canvas)->SavePng((shots / (name + ".png")).string()).Ok());
        }
        // The painter lives for one size only while the panel outlasts it, so the two are parted
        // before the painter goes.
        painter.Detach(panel);
    }
}

}  // namespace
}  // namespace Velmo::Core::Testing
