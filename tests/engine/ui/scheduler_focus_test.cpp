/*
 * Drives a UI panel through simulated frames and input to pin down when element timers fire and
 * where keyboard focus goes. Timer tests queue callbacks on elements and then advance the clock
 * with panel.Update, which takes seconds, while StartingIn and Every take milliseconds. Focus
 * tests build a small tree of fields, call Layout, send keys or clicks, and read back
 * panel.Focused(). Both groups also take elements out of the tree while a task or the focus still
 * refers to them.
 */
#include <gtest/gtest.h>

#include "engine/ui/panel.h"
#include "engine/ui/scheduler.h"
#include "engine/ui/text_element.h"
#include "engine/ui/text_field.h"
#include "ui_test_support.h"

namespace Velmo::Engine {
namespace {

struct Scheduler : Testing::UiFixture, ::testing::Test {};

TEST_F(Scheduler, DelaysRepeatsPausesAndResumes) {
    Element& e = Root().Add(std::make_unique<Element>());
    int once = 0;
    int ticks = 0;
    // The returned handle is dropped, yet the task still fires at 110 ms: a handle controls a task
    // but does not keep it alive.
    e.Schedule([&] { ++once; }).StartingIn(100);
    // Due at 50 ms and then 150 ms, so the 60 ms and 160 ms frames each see one new tick.
    ScheduledTask repeat = e.Schedule([&] { ++ticks; }).StartingIn(50).Every(100);
    panel.Update(0.04);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(ticks, 0);
    panel.Update(0.02);  // 60 ms
    EXPECT_EQ(ticks, 1);
    panel.Update(0.05);  // 110 ms
    EXPECT_EQ(once, 1);
    panel.Update(0.05);  // 160 ms
    EXPECT_EQ(ticks, 2);
    repeat.Pause();
    panel.Update(1.0);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(repeat.IsPaused());
    repeat.Resume();
    panel.Update(5.0);  // a long frame fires once, not fifty times
    EXPECT_EQ(ticks, 3);
    repeat.Cancel();
    panel.Update(1.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(repeat.IsActive());
    EXPECT_EQ(once, 1);
}

TEST_F(Scheduler, TimersOfRemovedElementsNeverFireAndDetachedOnesWait) {
    Element& doomed = Root().Add(std::make_unique<Element>());
    int fired = 0;
    ScheduledTask task = doomed.Schedule([&] { ++fired; }).StartingIn(100);
    panel.Update(0.05);
    doomed.RemoveFromHierarchy();
    panel.Update(1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(task.IsActive());
    task.Pause();  // harmless on a dead task

    // A timer that removes its own element.
    Element& self = Root().Add(std::make_unique<Element>());
    // With no delay the task runs on the next frame. It removes the element while its own callback
    // is running, so self must not be used after that frame.
    self.Schedule([&] {
        ++fired;
        self.RemoveFromHierarchy();
    });
    panel.Update(0.016);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Root().ChildCount(), 0u);

    // Detached, the countdown stops; attached again, it goes on where it was.
    Element& wanderer = Root().Add(std::make_unique<Element>());
    int wandered = 0;
    wanderer.Schedule([&] { ++wandered; }).StartingIn(100);
    panel.Update(0.06);
    // Detach hands back ownership, so the wanderer reference stays valid as long as held, or later
    // the tree, owns the element.
    std::unique_ptr<Element> held = Root().Detach(wanderer);
    panel.Update(1.0);
    EXPECT_EQ(wandered, 0);
    Root().Add(std::move(held));
    // 60 ms before detaching plus 30 ms now is 90 ms, short of 100; the next 20 ms makes 110 and
    // fires. The detached second counts for nothing.
    panel.Update(0.03);
    EXPECT_EQ(wandered, 0);
    panel.Update(0.02);
    EXPECT_EQ(wandered, 1);
    // Detached and re-attached before a frame passes: still only once a frame.
    wanderer.Schedule([&] { ++wandered; }).Every(10);
    Root().Add(Root().Detach(wanderer));
    // A task registered twice by the re-attach would bring the count to 3 here.
    panel.Update(0.02);
    EXPECT_EQ(wandered, 2);
}

struct Focus : Testing::UiFixture, ::testing::Test {
    TextField& Field(Element& parent, std::string name) {
        return parent.Add(std::make_unique<TextField>()).Name(std::move(name)).Size(200, 30);
    }
};

TEST_F(Focus, TabWalksFieldsInTreeOrderSkippingOnesThatCannotTakeIt) {
    Element& form = Root().Add(std::make_unique<Element>());
    TextField& user = Field(form, "user");
    Element& group = form.Add(std::make_unique<Element>());
    TextField& password = Field(group, "password");
    Field(group, "disabled").Enabled(false);
    Field(form, "hidden").Hide();
    form.Add(std::make_unique<Button>("Entrar"));  // buttons do not take focus
    TextField& code = Field(form, "code");
    Layout();

    std::vector<std::string> seen;
    // Three fields can take focus, so the fourth Tab wraps round to the first.
    for (int i = 0; i < 4; ++i) {
        Press(Key::Tab);
        seen.push_back(panel.Focused() ? panel.Focused()->Name() : "none");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"user", "password", "code", "user"}));
    // Shift+Tab goes backwards from the first field and wraps to the last.
    Press(Key::Tab, {.shift = true});
    EXPECT_EQ(panel.Focused(), &code);
    EXPECT_TRUE(code.HasPseudoState(PseudoState::Focus));
    EXPECT_FALSE(user.HasPseudoState(PseudoState::Focus));

    // A click focuses the field under it, and a click on nothing focusable blurs.
    Click(password);
    EXPECT_EQ(panel.Focused(), &password);
    ClickAt({1500, 850});
    EXPECT_EQ(panel.Focused(), nullptr);
}

TEST_F(Focus, FocusOnARemovedElementIsDroppedSafely) {
    TextField& field = Field(Root(), "name");
    std::vector<std::string> log;
    field.On(EventType::FocusIn, [&](Event&) { log.push_back("in"); });
    field.On(EventType::FocusOut, [&](Event&) { log.push_back("out"); });
    Layout();
    panel.Focus(&field);
    EXPECT_EQ(panel.Focused(), &field);
    field.RemoveFromHierarchy();
    EXPECT_EQ(panel.Focused(), nullptr);
    // Input with nothing focused has to be harmless. The log also shows that removal clears the
    // focus without sending FocusOut.
    Type("x");
    Press(Key::Backspace);
    Press(Key::Tab);
    EXPECT_EQ(log, (std::vector<std::string>{"in"}));

    // A submit handler that tears down the form its field belongs to.
    Element& form = Root().Add(std::make_unique<Element>());
    TextField& other = Field(form, "other");
    // Destroys the field whose submit is still being handled, so key handling cannot touch that
    // field once the handler returns.
    other.OnSubmit([&] { form.RemoveFromHierarchy(); });
    Layout();
    panel.Focus(&other);
    Press(Key::Enter);
    EXPECT_EQ(panel.Focused(), nullptr);
    EXPECT_EQ(Root().ChildCount(), 0u);
    Type("y");
}

}  // namespace
}  // namespace Velmo::Engine
