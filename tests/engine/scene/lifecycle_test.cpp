#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "recorder.h"

namespace Velmo::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Journal;
using Testing::RankedRecorder;
using Testing::Recorder;

constexpr double kFrame = 1.0 / 60.0;

TEST(ComponentLifecycle, AwakeAndEnableInsideAddStartNextFrameThenUpdateEveryFrame) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("hero");
    object.AddComponent<Recorder>("a", journal);
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable"));
    journal.clear();

    scene.Tick(kFrame);
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("a:Start", "a:Update", "a:Update"));
}

TEST(ComponentLifecycle, InactiveObjectDefersAwakeAndParentsCascade) {
    Journal journal;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    child.AddComponent<Recorder>("c", journal);
    scene.Tick(kFrame);
    EXPECT_THAT(journal, IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("c:Awake", "c:OnEnable"));
    journal.clear();

    parent.SetActive(false);
    parent.SetActive(true);
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("c:OnDisable", "c:OnEnable", "c:Start", "c:Update"));
}

TEST(ComponentLifecycle, DisabledComponentIsAwakeButWaitsToStart) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("hero");
    Recorder* recorder = object.AddComponent<Recorder>("a", journal);
    recorder->SetEnabled(false);
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable"));
    journal.clear();

    recorder->SetEnabled(true);
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("a:OnEnable", "a:Start", "a:Update"));
}

TEST(ComponentLifecycle, ReactivationInsideOnDisableWins) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("flicker");
    Recorder* a = object.AddComponent<Recorder>("a", journal);
    object.AddComponent<Recorder>("b", journal);
    a->onDisable = [&object](Recorder&) { object.SetActive(true); };
    journal.clear();

    object.SetActive(false);
    EXPECT_TRUE(object.ActiveInHierarchy());
    EXPECT_THAT(journal, ElementsAre("a:OnDisable", "a:OnEnable"));
}

TEST(ComponentPriority, OrdersStartAndUpdateWithTiesInCreationOrder) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("shell");
    object.AddComponent<RankedRecorder<800>>("shell", journal);
    object.AddComponent<Recorder>("plain1", journal);
    scene.CreateObject("client").AddComponent<RankedRecorder<-980>>("client", journal);
    object.AddComponent<Recorder>("plain2", journal);
    object.AddComponent<RankedRecorder<-900>>("flow", journal);
    journal.clear();

    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("client:Start", "flow:Start", "plain1:Start", "plain2:Start",
                                     "shell:Start", "client:Update", "flow:Update", "plain1:Update",
                                     "plain2:Update", "shell:Update"));
}

TEST(ComponentLifecycle, AddedDuringUpdateStartsNextFrameRemovedGetsNoMoreCalls) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("hero");
    Recorder* first = object.AddComponent<Recorder>("first", journal);
    Recorder* doomed = object.AddComponent<Recorder>("doomed", journal);
    scene.Tick(kFrame);
    journal.clear();

    bool added = false;
    first->onUpdate = [&](Recorder& self) {
        if (std::exchange(added, true)) return;
        self.Object().AddComponent<Recorder>("late", journal);
        scene.Destroy(*doomed);
    };
    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("first:Update", "late:Awake", "late:OnEnable", "doomed:OnDisable",
                                     "doomed:OnDestroy"));
    journal.clear();

    scene.Tick(kFrame);
    EXPECT_THAT(journal, ElementsAre("late:Start", "first:Update", "late:Update"));
    EXPECT_EQ(object.GetComponents<Recorder>().size(), 2u);
}

TEST(ComponentSearch, FindsByInterfaceInChildrenAndAcrossTheScene) {
    struct Screen {
        virtual ~Screen() = default;
    };
    struct Lobby : Component, Screen {};
    struct Toolbar : Component {};

    Scene scene;
    GameObject& root = scene.CreateObject("root");
    GameObject& hidden = scene.CreateObject("hidden", &root);
    Lobby* lobby = hidden.AddComponent<Lobby>();
    hidden.SetActive(false);
    Toolbar* toolbar = scene.CreateObject("toolbar").AddComponent<Toolbar>();

    EXPECT_EQ(hidden.GetComponent<Screen>(), lobby);
    EXPECT_EQ(root.GetComponentInChildren<Screen>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Screen>(true), lobby);
    EXPECT_EQ(scene.FindComponent<Screen>(), nullptr);
    EXPECT_EQ(scene.FindComponent<Screen>(true), lobby);
    EXPECT_THAT(scene.FindComponents<Component>(), ElementsAre(toolbar));
    EXPECT_THAT(scene.FindComponents<Component>(true), ElementsAre(lobby, toolbar));
}

}  // namespace
}  // namespace Velmo::Engine
