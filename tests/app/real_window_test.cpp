#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/window_loop.h"
#include "engine/ui/document_preview.h"
#include "engine/ui/text_field.h"
#include "host_fixture.h"

namespace Velmo::App {
namespace {

// A real window on a real X server, driven from outside by xdotool: a click focuses a field and the
// typed text arrives composed. Needs an X display (Xvfb will do) and xdotool, so it runs only when
// ORVANDEL_REAL_WINDOW is set, e.g.:
//   Xvfb :99 -screen 0 1600x900x24 &
//   export DISPLAY=:99 ORVANDEL_REAL_WINDOW=1 ASAN_OPTIONS=detect_leaks=0
//   build/check/bin/app_tests --gtest_filter='RealWindow.*'
// (Mesa, loaded by SDL for a real X11 window, keeps allocations to the end, which LeakSanitizer reports.)
TEST(RealWindow, TakesAClickAndTypedTextFromOutside) {
    if (std::getenv("ORVANDEL_REAL_WINDOW") == nullptr || std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "set ORVANDEL_REAL_WINDOW and DISPLAY to run in a real window";
    }
    auto window = Engine::Window::Open({.title = "Orvandel", .size = {1280, 720}});
    ASSERT_TRUE(window.Ok()) << window.Error();
    Testing::HostFixture fixture({1280, 720});
    AppHost& host = fixture.host;
    const std::string form =
        std::string(std::getenv("ORVANDEL_SOURCE_DIR")) + "/tests/play/fixtures/form.xml";
    ASSERT_TRUE(Engine::LoadDocumentInto(host.MainPanel(), form).Ok());
    host.RunFrame(0.0);
    auto* field = host.MainPanel().Root().Q<Engine::TextField>("email");
    ASSERT_NE(field, nullptr);

    const Engine::Rect box = field->WorldBound();
    const float scale = host.MainPanel().Scale();
    const int x = static_cast<int>((box.x + box.width / 2) * scale);
    const int y = static_cast<int>((box.y + box.height / 2) * scale);
    // A click focuses the field, Ctrl+A selects its text and typing replaces it; "ç" and "ã" come from dead
    // keys, as a Brazilian keyboard types them.
    const std::string where = std::to_string(x) + " " + std::to_string(y);
    const std::string script =
        "(xdotool search --sync --name '^Orvandel$' windowfocus --sync mousemove --window %1 " + where +
        " click 1 key ctrl+a; xdotool type po;" +
        " xdotool key dead_cedilla c dead_tilde a; xdotool type 'o na fenda';" + " sleep 0.5; kill -TERM " +
        std::to_string(::getpid()) + ") >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(script.c_str()), 0);
    RunInWindow(host, **window);
    EXPECT_EQ(field->Text(), "poção na fenda");
}

}  // namespace
}  // namespace Velmo::App
