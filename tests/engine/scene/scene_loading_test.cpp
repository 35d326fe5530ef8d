#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "recorder.h"

namespace Velmo::Engine {
namespace {

using ::testing::ElementsAre;
using Testing::Journal;
using Testing::RankedRecorder;
using Testing::Recorder;

TEST(SceneLoading, KeepsPersistentObjectsAndWakesTheNewOnesByPriority) {
    Journal journal;
    Scene scene;
    scene.AddBeforeFirstLoadHook([&](Scene&) { journal.push_back("before-first"); });
    scene.AddAfterFirstLoadHook([&](Scene&) { journal.push_back("after-first"); });
    const int handler = scene.AddSceneLoadedHandler([&](Scene&) { journal.push_back("loaded"); });

    GameObject* session = nullptr;
    scene.LoadScene([&](Scene& s) {
        session = &s.CreateObject("session");
        session->SetKeptAcrossLoads(true);
        GameObject& child = s.CreateObject("session child", session);
        child.AddComponent<RankedRecorder<-980>>("client", journal);
        GameObject& shell = s.CreateObject("shell");
        shell.AddComponent<RankedRecorder<800>>("shell", journal);
        shell.AddComponent<RankedRecorder<-900>>("flow", journal);
        s.CreateObject("director").AddComponent<RankedRecorder<250>>("director", journal);
        journal.push_back("built");
    });
    EXPECT_THAT(journal, ElementsAre("before-first", "built", "client:Awake", "client:OnEnable", "flow:Awake",
                                     "flow:OnEnable", "director:Awake", "director:OnEnable", "shell:Awake",
                                     "shell:OnEnable", "loaded", "after-first"));
    journal.clear();

    scene.RemoveSceneLoadedHandler(handler);
    scene.LoadScene([&](Scene& s) { s.CreateObject("combat").AddComponent<Recorder>("combat", journal); });
    // Destruction goes object by object, each in the order of its components.
    EXPECT_THAT(journal,
                ElementsAre("shell:OnDisable", "flow:OnDisable", "director:OnDisable", "shell:OnDestroy",
                            "flow:OnDestroy", "director:OnDestroy", "combat:Awake", "combat:OnEnable"));
    ASSERT_EQ(scene.RootObjects().size(), 2u);
    EXPECT_EQ(scene.RootObjects()[0], session);
    EXPECT_NE(session->GetComponentInChildren<Recorder>(), nullptr);
}

TEST(SceneLoading, AskedFromACallbackWaitsForTheCallbackToReturn) {
    Journal journal;
    Scene scene;
    Recorder* button = scene.CreateObject("button").AddComponent<Recorder>("button", journal);
    Weak<Recorder> weakButton = MakeWeak(*button);
    button->onUpdate = [&](Recorder& self) {
        scene.LoadScene([&](Scene& s) { s.CreateObject("next").AddComponent<Recorder>("next", journal); });
        journal.push_back("handler returns");
        EXPECT_FALSE(self.Destroying());
    };
    scene.Tick(1.0);
    EXPECT_THAT(journal, ElementsAre("button:Awake", "button:OnEnable", "button:Start", "button:Update",
                                     "handler returns", "button:OnDisable", "button:OnDestroy", "next:Awake",
                                     "next:OnEnable"));
    EXPECT_FALSE(weakButton);
}

TEST(ApplicationEvents, PauseFocusAndQuitReachActiveEnabledComponents) {
    Journal journal;
    Scene scene;
    scene.CreateObject("a").AddComponent<RankedRecorder<10>>("a", journal);
    scene.CreateObject("b").AddComponent<RankedRecorder<-10>>("b", journal);
    scene.CreateObject("disabled").AddComponent<Recorder>("disabled", journal)->SetEnabled(false);
    GameObject& inactive = scene.CreateObject("inactive");
    inactive.AddComponent<Recorder>("inactive", journal);
    inactive.SetActive(false);
    scene.CreateObject("kept").SetKeptAcrossLoads(true);
    journal.clear();

    scene.SetPaused(true);
    scene.SetPaused(true);
    scene.SetFocused(false);
    scene.SetPaused(false);
    EXPECT_THAT(journal,
                ElementsAre("b:Pause:1", "a:Pause:1", "b:Focus:0", "a:Focus:0", "b:Pause:0", "a:Pause:0"));
    journal.clear();

    scene.Quit();
    EXPECT_THAT(journal, ElementsAre("b:Quit", "a:Quit", "a:OnDisable", "b:OnDisable", "a:OnDestroy",
                                     "b:OnDestroy", "disabled:OnDestroy", "inactive:OnDestroy"));
    EXPECT_TRUE(scene.RootObjects().empty());
    journal.clear();
    scene.Tick(1.0);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace Velmo::Engine
