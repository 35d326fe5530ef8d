/*
 * Drives an AppHost with queued input and single frames, and checks the order in which input,
 * scene and replies take effect, what a pause, resume or quit lets through, when a frame paints,
 * and how desktop keys map to toolkit keys. The lifecycle tests add a Recorder to the loaded scene
 * and compare its log as a whole, so a missing, extra or misplaced call fails. Input handed to
 * Queue shows its effect after the following RunFrame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/input_routing.h"
#include "engine/graphics/canvas.h"
#include "engine/ui/text_field.h"
#include "host_fixture.h"

namespace Velmo::App {
namespace {

// Writes down what the scene tells it, in order.
class Recorder : public Engine::Component {
public:
    // Keeps a reference, so the log must outlive the component, which still writes to it while the
    // host is torn down.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void Update() override { log_.push_back("update"); }
    void OnApplicationPause(bool paused) override { log_.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log_.push_back("quit"); }

private:
    std::vector<std::string>& log_;
};

TEST(AppHost, FrameRunsInputThenSceneThenReplies) {
    std::vector<std::string> log;  // outlives the host, which quits as it goes
    Testing::HostFixture fixture;
    AppHost& host = fixture.host;
    host.LoadGame([&log](AppHost& h) { h.GameScene().CreateObject("recorder").AddComponent<Recorder>(log); });
    auto& field =
        host.MainPanel().Root().Add(std::make_unique<Engine::TextField>("old")).Width(300).Height(40);
    field.OnValueChanged([&log](const std::string& text) { log.push_back("typed " + text); });
    fixture.http->SetResponder(
        [](const Engine::HttpRequest&) { return Engine::HttpResponse{.status = 200}; });
    // Sent before the frame starts, yet its callback must be logged last: the reply is handed over
    // after the scene's update, and by the end of the frame nothing is in flight.
    host.Http().Send({.url = "http://localhost/"},
                     [&log](Engine::HttpResponse r) { log.push_back("reply " + std::to_string(r.status)); });

    host.MainPanel().Focus(&field);
    // Ctrl+A selects "old", so the typed text replaces it. Without the selection the field would
    // not end up as exactly "novo".
    host.Queue(Engine::KeyDown{.key = Engine::KeyCode::Character, .character = U'a', .ctrl = true});
    host.Queue(Engine::TextInput{"novo"});
    host.RunFrame(1.0 / 60.0);
    EXPECT_EQ(field.Text(), "novo");
    EXPECT_EQ(log, (std::vector<std::string>{"typed novo", "update", "reply 200"}));
    EXPECT_EQ(host.InFlight(), 0u);
}

TEST(AppHost, PauseResumeAndQuitTakeTheAppPath) {
    std::vector<std::string> log;
    {
        Testing::HostFixture fixture;
        AppHost& host = fixture.host;
        host.LoadGame(
            [&log](AppHost& h) { h.GameScene().CreateObject("recorder").AddComponent<Recorder>(log); });
        host.Queue(Engine::Pause{});
        host.RunFrame(0.1);
        EXPECT_TRUE(host.Paused());
        host.Queue(Engine::Resume{});
        host.Queue(Engine::Quit{});
        // Input after the quit is dropped and the frame does not run.
        host.Queue(Engine::Pause{});
        host.RunFrame(0.1);
        EXPECT_TRUE(host.HasQuit());
        EXPECT_FALSE(host.Paused());
        host.RunFrame(0.1);
    }
    // Compared once the fixture is gone, so a second quit sent by the teardown would show here.
    // There is no "update" either: the paused frame, the quitting frame and the one after it leave
    // the scene alone.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "quit"}));
}

TEST(AppHost, ClosingWithoutAQuitStillQuits) {
    std::vector<std::string> log;
    {
        Testing::HostFixture fixture;
        fixture.host.LoadGame(
            [&log](AppHost& h) { h.GameScene().CreateObject("recorder").AddComponent<Recorder>(log); });
    }
    // No frame runs in this test, so the entry can come from nothing but the host's destruction.
    EXPECT_EQ(log, (std::vector<std::string>{"quit"}));
}

TEST(AppHost, PaintsAFrameOnlyWhenSomethingChangedAndNotInTheBackground) {
    Testing::HostFixture fixture;
    AppHost& host = fixture.host;
    auto canvas = Engine::Canvas::Offscreen(1600, 900);
    ASSERT_TRUE(canvas.Ok());
    host.AttachCanvas(canvas->get());
    auto& field = host.MainPanel().Root().Add(std::make_unique<Engine::TextField>("")).Width(300).Height(40);
    EXPECT_TRUE(host.RunFrame(0.01));
    // Nothing changed since the frame before, so there is nothing to paint.
    EXPECT_FALSE(host.RunFrame(0.01));
    host.MainPanel().Focus(&field);  // a caret to show
    EXPECT_TRUE(host.RunFrame(0.01));
    host.Queue(Engine::Pause{});
    host.Queue(Engine::TextInput{"oi"});
    EXPECT_FALSE(host.RunFrame(0.01));
    host.Queue(Engine::Resume{});
    // What was typed during the pause is not lost: the resumed frame paints, and by then the field
    // holds it.
    EXPECT_TRUE(host.RunFrame(0.01));
    EXPECT_EQ(field.Text(), "oi");

    // A canvas for screenshots paints only when asked, paused or not.
    host.AttachCanvas(canvas->get(), AppHost::Painting::OnRequest);
    // A change that would have made the frame paint under the earlier attachment.
    host.Queue(Engine::TextInput{"!"});
    EXPECT_FALSE(host.RunFrame(0.01));
    EXPECT_TRUE(host.Paint().Ok());
    host.AttachCanvas(nullptr);
    // Without a canvas a requested paint is an error, not a silent success.
    EXPECT_FALSE(host.Paint().Ok());
}

TEST(InputRouting, DesktopKeysBecomeToolkitKeys) {
    using Engine::KeyCode;
    EXPECT_EQ(ToolkitKey({.key = KeyCode::Enter}), Engine::Key::Enter);
    EXPECT_EQ(ToolkitKey({.key = KeyCode::Escape}), Engine::Key::Escape);
    EXPECT_EQ(ToolkitKey({.key = KeyCode::Character, .character = U'a', .ctrl = true}), Engine::Key::A);
    EXPECT_EQ(ToolkitKey({.key = KeyCode::Character, .character = U' '}), Engine::Key::Space);
    // Other characters arrive as text input.
    EXPECT_EQ(ToolkitKey({.key = KeyCode::Character, .character = U'q'}), std::nullopt);
}

}  // namespace
}  // namespace Velmo::App
