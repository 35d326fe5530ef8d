#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "support/log_expectations.h"

namespace Velmo::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 0.25;

// A component whose routines write what they reach to a journal.
class Scripted : public Component {
public:
    explicit Scripted(std::vector<std::string>& journal) : journal_(journal) {}

    Routine Timed() {
        Note("start");
        co_await WaitSeconds(0.5);
        Note("after 0.5 s");
        co_await WaitFrames(2);
        Note("two frames later");
    }

    // Acts on itself in the middle of a step, then must never get past the next await.
    Routine ActOnItself(std::function<void(Scripted&)> action) {
        co_await WaitFrames(1);
        action(*this);
        Note("ran to the await");
        co_await WaitFrames(1);
        Note("resumed");
    }

    Routine Child(int frames) {
        Note("child start");
        for (int i = 0; i < frames; ++i) co_await WaitFrames(1);
        Note("child end");
    }

    Routine Parent(int childFrames) {
        Note("parent start");
        auto child = Child(childFrames);
        childHandle = child.Handle();
        co_await child;
        Note("parent after child");
        co_await WaitFrames(1);
        Note("parent end");
    }

    Routine DestroyOwnObjectFirstThing() {
        GetScene().Destroy(Object());
        Note("child ran to the await");
        co_await WaitFrames(1);
        Note("child resumed");
    }

    Routine ParentOfSelfDestroyer() {
        auto child = DestroyOwnObjectFirstThing();
        co_await child;
        Note("parent resumed");
    }

    Routine Grandparent() {
        auto parent = Parent(1);
        co_await parent;
        Note("grandparent end");
    }

    Routine AwaitReply(Completion<std::string> reply) {
        Note("asked");
        co_await reply;
        Note("reply " + *reply.Value());
    }

    Routine AwaitFlag() {
        auto flagUp = WaitUntil([this] { return flag; });
        co_await flagUp;
        Note("flag seen at frame " + std::to_string(Time().FrameCount()));
    }

    RoutineHandle childHandle;
    bool flag = false;

private:
    void Note(std::string line) { journal_.push_back(std::move(line)); }
    std::vector<std::string>& journal_;
};

struct RoutineFixture : ::testing::Test {
    Scene scene;
    std::vector<std::string> journal;
    GameObject& object = scene.CreateObject("scripted");
    Scripted& scripted = *object.AddComponent<Scripted>(journal);
};

using Routines = RoutineFixture;

TEST_F(Routines, FirstStepRunsInsideStartThenTimeAndFrameWaits) {
    RoutineHandle handle = scripted.StartRoutine(scripted.Timed());
    EXPECT_THAT(journal, ElementsAre("start"));
    EXPECT_TRUE(handle.Running());

    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("start"));
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("start", "after 0.5 s"));
    scene.Tick(kFrame);
    EXPECT_EQ(journal.size(), 2u);
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("start", "after 0.5 s", "two frames later"));
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(scene.RunningRoutineCount(), 0u);
}

TEST_F(Routines, ActingOnItselfMidStepEndsItAtTheNextAwait) {
    struct Case {
        const char* name;
        std::function<void(Scripted&)> action;
    };
    const Case cases[] = {
        {"deactivates its object", [](Scripted& self) { self.Object().SetActive(false); }},
        {"deactivates its parent", [](Scripted& self) { self.Object().Parent()->SetActive(false); }},
        {"destroys its object", [](Scripted& self) { self.GetScene().Destroy(self.Object()); }},
        {"destroys its component", [](Scripted& self) { self.GetScene().Destroy(self); }},
        {"stops all its routines", [](Scripted& self) { self.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene local;
        std::vector<std::string> lines;
        GameObject& parent = local.CreateObject("parent");
        Scripted& self = *local.CreateObject("self", &parent).AddComponent<Scripted>(lines);
        RoutineHandle handle = self.StartRoutine(self.ActOnItself(c.action));
        local.Tick(kFrame);
        EXPECT_FALSE(handle.Running());
        local.Tick(kFrame);
        local.Tick(kFrame);
        EXPECT_THAT(lines, ElementsAre("ran to the await"));
        EXPECT_EQ(local.RunningRoutineCount(), 0u);
    }
}

TEST_F(Routines, StopsItselfThroughItsOwnHandle) {
    RoutineHandle handle;
    auto stopSelf = [&handle](Scripted& self) { self.StopRoutine(handle); };
    Routine routine = scripted.ActOnItself(stopSelf);
    handle = routine.Handle();
    scripted.StartRoutine(std::move(routine));
    EXPECT_TRUE(handle.Running());
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("ran to the await"));
    EXPECT_FALSE(handle.Running());
}

TEST_F(Routines, NestedRoutineRunsInsideTheParentsStep) {
    RoutineHandle parent = scripted.StartRoutine(scripted.Parent(1));
    EXPECT_THAT(journal, ElementsAre("parent start", "child start"));
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("parent start", "child start", "child end", "parent after child"));
    EXPECT_FALSE(scripted.childHandle.Running());
    scene.Tick(kFrame);
    EXPECT_EQ(journal.back(), "parent end");
    EXPECT_FALSE(parent.Running());
}

TEST_F(Routines, NestedRoutineDoneInItsFirstStepDoesNotSuspendTheParent) {
    scripted.StartRoutine(scripted.Parent(0));
    EXPECT_THAT(journal, ElementsAre("parent start", "child start", "child end", "parent after child"));
}

TEST_F(Routines, StoppingANestedRoutineStopsEveryRoutineWaitingOnIt) {
    RoutineHandle grandparent = scripted.StartRoutine(scripted.Grandparent());
    ASSERT_TRUE(scripted.childHandle.Running());
    scripted.StopRoutine(scripted.childHandle);
    EXPECT_FALSE(grandparent.Running());
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("parent start", "child start"));
    EXPECT_EQ(scene.RunningRoutineCount(), 0u);
}

TEST_F(Routines, NestedRoutineDestroyingItsObjectInItsFirstStepEndsBoth) {
    Weak<Scripted> alive = MakeWeak(scripted);
    RoutineHandle parent = scripted.StartRoutine(scripted.ParentOfSelfDestroyer());
    EXPECT_FALSE(parent.Running());
    EXPECT_FALSE(alive);
    EXPECT_THAT(journal, ElementsAre("child ran to the await"));
    scene.Tick(kFrame);
    EXPECT_EQ(scene.RunningRoutineCount(), 0u);
    EXPECT_TRUE(scene.RootObjects().empty());
}

TEST_F(Routines, StoppingTheParentStopsTheNestedOne) {
    RoutineHandle parent = scripted.StartRoutine(scripted.Parent(3));
    scripted.StopRoutine(parent);
    EXPECT_FALSE(scripted.childHandle.Running());
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("parent start", "child start"));
}

TEST_F(Routines, CompletionResumesInTheNextRoutinePassWithItsValue) {
    Completion<std::string> reply;
    scripted.StartRoutine(scripted.AwaitReply(reply));
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("asked"));

    EXPECT_TRUE(reply.Complete("ok"));
    EXPECT_FALSE(reply.Complete("late"));
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("asked", "reply ok"));

    // Already complete: no wait at all.
    scripted.StartRoutine(scripted.AwaitReply(reply));
    EXPECT_THAT(journal, ElementsAre("asked", "reply ok", "asked", "reply ok"));
}

TEST_F(Routines, WaitUntilChecksOnceAFrameFromTheNext) {
    scripted.flag = true;
    scripted.StartRoutine(scripted.AwaitFlag());
    scripted.flag = false;
    scripted.StartRoutine(scripted.AwaitFlag());
    scene.Tick(kFrame);
    scripted.flag = true;
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("flag seen at frame 0", "flag seen at frame 2"));
}

TEST_F(Routines, DisablingTheComponentKeepsThemStartingOnAnInactiveObjectIsRefused) {
    RoutineHandle handle = scripted.StartRoutine(scripted.Timed());
    scripted.SetEnabled(false);
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("start", "after 0.5 s"));

    object.SetActive(false);
    EXPECT_FALSE(handle.Running());
    Testing::ExpectLog refused(LogLevel::Warning, "cannot start");
    EXPECT_FALSE(scripted.StartRoutine(scripted.Timed()).Running());
    EXPECT_THAT(journal, ElementsAre("start", "after 0.5 s"));
}

TEST_F(Routines, FramesAreFreedWhenNeverStartedOrLeftWaitingAtTeardown) {
    {
        Routine neverStarted = scripted.Timed();
        EXPECT_TRUE(neverStarted.Handle().Running());
    }
    EXPECT_THAT(journal, IsEmpty());
    Completion<std::string> never;
    scripted.StartRoutine(scripted.Grandparent());
    scripted.StartRoutine(scripted.AwaitReply(never));
    EXPECT_EQ(scene.RunningRoutineCount(), 4u);
    // The fixture's scene is destroyed with these still waiting; the leak checker watches the frames.
}

}  // namespace
}  // namespace Velmo::Engine
