#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"

namespace Velmo::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Reminder : public Component {
public:
    void Ring() { rings.push_back(Time().RealtimeSinceStart()); }
    std::vector<double> rings;
};

struct DelayedCalls : ::testing::Test {
    Scene scene;
    GameObject& object = scene.CreateObject("reminder");
    Reminder& reminder = *object.AddComponent<Reminder>();

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(0.25);
    }
};

TEST_F(DelayedCalls, RunOnceOrRepeatOnRealTime) {
    DelayedCall once = reminder.CallAfter(0.5, &Reminder::Ring);
    DelayedCall repeating = reminder.CallEvery(1.0, 0.5, &Reminder::Ring);
    Run(1);
    EXPECT_TRUE(once.Pending());
    Run(1);
    EXPECT_FALSE(once.Pending());
    Run(4);
    EXPECT_THAT(reminder.rings, ElementsAre(0.5, 1.0, 1.5));
    EXPECT_TRUE(repeating.Pending());
}

TEST_F(DelayedCalls, ALongFrameCatchesUpOneRunAFrame) {
    reminder.CallEvery(0.5, 0.5, &Reminder::Ring);
    scene.Tick(1.6);
    scene.Tick(0.0);
    scene.Tick(0.0);
    scene.Tick(0.0);
    EXPECT_EQ(reminder.rings.size(), 3u);
}

TEST_F(DelayedCalls, CancelledThroughTheHandleOrFromInsideTheCall) {
    DelayedCall cancelled = reminder.CallAfter(0.25, &Reminder::Ring);
    cancelled.Cancel();
    DelayedCall self;
    self = reminder.CallEvery(0.25, 0.25, [&] {
        reminder.Ring();
        self.Cancel();
    });
    Run(3);
    EXPECT_THAT(reminder.rings, ElementsAre(0.25));
    EXPECT_EQ(scene.PendingDelayedCallCount(), 0u);
}

TEST_F(DelayedCalls, DroppedWhenDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(Scene&, Reminder&)> action;
    };
    const Case cases[] = {
        {"disabled", [](Scene&, Reminder& r) { r.SetEnabled(false); }},
        {"deactivated", [](Scene&, Reminder& r) { r.Object().SetActive(false); }},
        {"destroyed", [](Scene& s, Reminder& r) { s.Destroy(r.Object()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        Reminder& target = *local.CreateObject("target").AddComponent<Reminder>();
        DelayedCall call = target.CallEvery(0.25, 0.25, &Reminder::Ring);
        Weak<Reminder> alive = MakeWeak(target);
        local.Tick(0.25);
        c.action(local, target);
        EXPECT_FALSE(call.Pending());
        local.Tick(0.25);
        EXPECT_EQ(local.PendingDelayedCallCount(), 0u);
        if (alive) {
            EXPECT_THAT(target.rings, ElementsAre(0.25));
            // Back on: calls do not come back, and new ones are refused while off.
            target.SetEnabled(true);
            target.Object().SetActive(true);
            local.Tick(0.25);
            EXPECT_THAT(target.rings, ElementsAre(0.25));
        }
    }
    reminder.SetEnabled(false);
    EXPECT_FALSE(reminder.CallAfter(0.0, &Reminder::Ring).Pending());
    Run(1);
    EXPECT_THAT(reminder.rings, IsEmpty());
}

}  // namespace
}  // namespace Velmo::Engine
