/*
 * Selects SDL's dummy driver before the window opens, because SDL reads the variable when its
 * video subsystem starts.
 */
#include "headless_window.h"

#include <cstdlib>

namespace Velmo::Testing {

void HeadlessWindowTest::SetUp() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto opened = Engine::Window::Open({"Test", {kWidth, kHeight}, false});
    ASSERT_TRUE(opened.Ok()) << opened.Error();
    window_ = std::move(opened.Value());
    (void)window_->PollEvents();
}

}  // namespace Velmo::Testing
