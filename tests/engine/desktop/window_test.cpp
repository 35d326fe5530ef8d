/*
 * Exercises the desktop window without a real screen. Opening with no usable display must give an
 * error value, while the window tests run on SDL's dummy driver and cover sizes, drawing, icons,
 * waiting, quit signals and the clipboard. SDL picks its driver from environment variables, so
 * tests that call Window::Open themselves set these first. Signals reach the whole process, so
 * tests that raise one also take it out again.
 */
#include "engine/desktop/window.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/desktop/clipboard.h"
#include "engine/desktop/quit_signals.h"
#include "event_text.h"
#include "headless_window.h"

namespace Velmo::Engine {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(WindowOpenTest, NoDisplayIsAnErrorValue) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    // Both display variables have to go, since either could lead SDL to a real screen on a
    // developer's machine.
    unsetenv("WAYLAND_DISPLAY");
    const auto window = Window::Open({});
    ASSERT_FALSE(window.Ok());
    EXPECT_EQ(window.Error().rfind("no display: ", 0), 0u) << window.Error();
}

TEST(WindowOpenTest, AnUnreachableDisplayIsAnErrorValue) {
    // SDL would fall back to an invisible offscreen window.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", ":4711", 1);
    // Or libdbus would try to start a session bus on that display for SDL, and leak when it cannot.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvandel-test-bus", 1);
    const auto window = Window::Open({});
    ASSERT_FALSE(window.Ok());
    EXPECT_EQ(window.Error().rfind("no display: ", 0), 0u) << window.Error();
}

class WindowTest : public Testing::HeadlessWindowTest {};

TEST_F(WindowTest, ReportsItsSizesAndSoftwareRenderer) {
    EXPECT_EQ(Window().Size(), (WindowSize{kWidth, kHeight}));
    // The dummy driver has no HiDPI: points and pixels agree.
    EXPECT_EQ(Window().PixelSize(), (WindowSize{kWidth, kHeight}));
    EXPECT_EQ(Window().PixelRatio(), 1.0f);
    EXPECT_TRUE(Window().SoftwareRenderer());
    EXPECT_EQ(Window().RendererName(), "software");
    ASSERT_NE(Window().Renderer(), nullptr);
    // The renderer draws: a cleared frame reads back in its colour.
    SDL_SetRenderDrawColor(Window().Renderer(), 10, 20, 30, 255);
    SDL_RenderClear(Window().Renderer());
    Uint8 pixel[4] = {};
    const SDL_Rect one{5, 5, 1, 1};
    // The pitch of 4 is the byte length of a one-pixel row, and RGBA32 means the bytes lie in R,
    // G, B, A order on any machine. The read comes before Present, after which the back buffer's
    // content is no longer reliable.
    ASSERT_EQ(SDL_RenderReadPixels(Window().Renderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4), 0);
    EXPECT_EQ(pixel[0], 10);
    EXPECT_EQ(pixel[1], 20);
    EXPECT_EQ(pixel[2], 30);
    Window().Present();
}

TEST_F(WindowTest, IconPixelsMustMatchTheirSize) {
    const std::vector<std::uint8_t> pixels(16 * 16 * 4, 0xff);
    EXPECT_TRUE(Window().SetIcon(16, 16, pixels).Ok());
    // The buffer holds 16 * 16 * 4 = 1024 bytes, but 16 by 15 needs 960: surplus pixels are
    // refused too.
    EXPECT_FALSE(Window().SetIcon(16, 15, pixels).Ok());
    EXPECT_FALSE(Window().SetIcon(0, 0, {}).Ok());
    // Here the byte count does match, so it is the size itself that is refused.
    EXPECT_FALSE(Window().SetIcon(2048, 2, std::vector<std::uint8_t>(2048 * 2 * 4)).Ok());
}

TEST_F(WindowTest, WaitingSleepsUntilAnEventOrTheTimeout) {
    auto start = Clock::now();
    EXPECT_FALSE(Window().WaitForEvent(0.3));
    EXPECT_GE(SecondsSince(start), 0.29);
    EXPECT_LT(SecondsSince(start), 2.0);

    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    start = Clock::now();
    EXPECT_TRUE(Window().WaitForEvent(10.0));
    // The event was queued before the wait began, so the ten-second timeout must not come into
    // play.
    EXPECT_LT(SecondsSince(start), 1.0);
    EXPECT_TRUE(Window().PollEvents().empty());  // waiting took nothing out; that event means nothing to us
}

TEST_F(WindowTest, SigtermBecomesQuitAndWakesTheWait) {
    // Sent while the window waits, as a session ending would.
    std::thread sender([] {
        // The delay lets the main thread get into its wait before the signal is sent.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(getpid(), SIGTERM);
    });
    const auto start = Clock::now();
    const bool woke = Window().WaitForEvent(10.0);
    // Joined before the checks, because destroying a std::thread that is still joinable ends the
    // process.
    sender.join();
    EXPECT_TRUE(woke);
    EXPECT_LT(SecondsSince(start), 1.0);
    EXPECT_EQ(Testing::Describe(Window().PollEvents()), std::vector<std::string>{"quit"});
    // One signal gives one quit; the first poll used it up.
    EXPECT_TRUE(Window().PollEvents().empty());
}

TEST(QuitSignalTest, HandlersInstalledBeforeTheWindowStayInPlace) {
    // Installed before SDL starts, so the quit below shows that opening a window did not displace
    // these handlers.
    InstallQuitSignalHandlers();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = Window::Open({"Test", {320, 200}, false});
    ASSERT_TRUE(window.Ok()) << window.Error();
    (void)(*window)->PollEvents();
    // raise returns only after the handler has run, so the next poll must already see the signal.
    std::raise(SIGINT);
    EXPECT_EQ(Testing::Describe((*window)->PollEvents()), std::vector<std::string>{"quit"});
}

TEST(QuitSignalTest, WorksWithoutAWindow) {
    InstallQuitSignalHandlers();
    EXPECT_FALSE(TakeQuitSignal());
    std::raise(SIGTERM);
    std::raise(SIGINT);
    // Looking does not consume the signal, taking does. Two signals raised before a take count as
    // one, which is why the second take finds nothing.
    EXPECT_TRUE(QuitSignalPending());
    EXPECT_TRUE(TakeQuitSignal());
    EXPECT_FALSE(TakeQuitSignal());
}

TEST_F(WindowTest, ClipboardHoldsCleanText) {
    SdlClipboard clipboard;
    clipboard.SetText("poção");
    EXPECT_EQ(clipboard.Text(), "poção");
    clipboard.SetText(std::string_view("ab\0cd", 5));
    EXPECT_EQ(clipboard.Text(), "ab");
    // 0xC3 opens a two-byte character that never ends; it comes back as U+FFFD, whose UTF-8 bytes
    // are EF BF BD.
    clipboard.SetText("a\xc3");
    EXPECT_EQ(clipboard.Text(), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Velmo::Engine
