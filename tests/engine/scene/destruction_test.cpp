#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/weak_handle.h"
#include "recorder.h"

namespace Velmo::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Journal;
using Testing::Recorder;

constexpr double kFrame = 1.0 / 60.0;

TEST(Destruction, WaitsForTheEndOfTheDispatchButHandlesReadNoneAtOnce) {
    Journal journal;
    Scene scene;
    GameObject& button = scene.CreateObject("button");
    GameObject& label = scene.CreateObject("label", &button);
    Recorder* handler = button.AddComponent<Recorder>("button", journal);
    label.AddComponent<Recorder>("label", journal);
    Weak<GameObject> weakButton = MakeWeak(button);
    Weak<GameObject> weakLabel = MakeWeak(label);
    Weak<Recorder> weakHandler = MakeWeak(*handler);
    scene.Tick(kFrame);
    journal.clear();

    // A handler that destroys its own object and carries on using it.
    handler->onUpdate = [&](Recorder& self) {
        scene.Destroy(self.Object());
        EXPECT_FALSE(weakButton);
        EXPECT_FALSE(weakLabel);
        EXPECT_FALSE(weakHandler);
        EXPECT_TRUE(self.Destroying());
        EXPECT_EQ(self.Object().Name(), "button");
        self.Object().SetName("still here");
    };
    scene.Tick(kFrame);
    // The label went with its parent before its turn came.
    EXPECT_THAT(journal, ElementsAre("button:Update", "button:OnDisable", "label:OnDisable",
                                     "button:OnDestroy", "label:OnDestroy"));
    EXPECT_THAT(scene.RootObjects(), IsEmpty());
}

TEST(Destruction, OutsideAnyDispatchTakesEffectWithinTheCall) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("object");
    Recorder* recorder = object.AddComponent<Recorder>("r", journal);
    GameObject& inactive = scene.CreateObject("inactive");
    inactive.SetActive(false);
    inactive.AddComponent<Recorder>("never-awake", journal);
    journal.clear();

    scene.Destroy(*recorder);
    EXPECT_THAT(journal, ElementsAre("r:OnDisable", "r:OnDestroy"));
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);

    // Never awake: no OnDestroy either.
    scene.Destroy(inactive);
    EXPECT_THAT(journal, ElementsAre("r:OnDisable", "r:OnDestroy"));
}

TEST(Destruction, AnOutsideDispatchDefersItUntilItCloses) {
    Journal journal;
    Scene scene;
    GameObject& button = scene.CreateObject("button");
    button.AddComponent<Recorder>("button", journal);
    Weak<GameObject> weak = MakeWeak(button);
    journal.clear();
    {
        Scene::Dispatch click(scene);
        scene.Destroy(button);
        EXPECT_FALSE(weak);
        EXPECT_EQ(button.Name(), "button");
        EXPECT_THAT(journal, IsEmpty());
    }
    EXPECT_THAT(journal, ElementsAre("button:OnDisable", "button:OnDestroy"));
}

TEST(Destruction, CallbacksMayDestroyMoreAndCreateUnderTheDoomed) {
    Journal journal;
    Scene scene;
    GameObject& first = scene.CreateObject("first");
    GameObject& second = scene.CreateObject("second");
    Recorder* a = first.AddComponent<Recorder>("a", journal);
    second.AddComponent<Recorder>("b", journal);
    a->onDestroy = [&](Recorder& self) {
        scene.Destroy(second);
        GameObject& orphan = scene.CreateObject("orphan", &self.Object());
        EXPECT_TRUE(orphan.Destroying());
        EXPECT_EQ(orphan.AddComponent<Recorder>("orphan", journal), nullptr);
    };
    journal.clear();

    scene.Destroy(first);
    EXPECT_THAT(journal, ElementsAre("a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy"));
    EXPECT_THAT(scene.RootObjects(), IsEmpty());
}

// The usual singleton: a second instance destroys its own object inside Awake.
class Service : public Component {
public:
    static inline int awake = 0;
    static inline int enabled = 0;
    static inline Service* instance = nullptr;

protected:
    void Awake() override {
        ++awake;
        if (instance != nullptr) {
            GetScene().Destroy(Object());
            return;
        }
        instance = this;
    }
    void OnEnable() override { ++enabled; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

TEST(Destruction, SecondInstanceDestroyingItselfInAwake) {
    Scene scene;
    Service* first = scene.CreateObject("service").AddComponent<Service>();
    ASSERT_NE(first, nullptr);

    GameObject& copy = scene.CreateObject("service copy");
    Weak<GameObject> weakCopy = MakeWeak(copy);
    EXPECT_EQ(copy.AddComponent<Service>(), nullptr);
    EXPECT_FALSE(weakCopy);

    // The same inside a scene load, where the whole scene wakes at once.
    scene.LoadScene([](Scene& loading) {
        loading.CreateObject("a").AddComponent<Service>();
        loading.CreateObject("b").AddComponent<Service>();
    });
    scene.Tick(1.0 / 60.0);
    EXPECT_EQ(Service::awake, 4);
    EXPECT_EQ(Service::enabled, 2);
    ASSERT_NE(Service::instance, nullptr);
    EXPECT_EQ(Service::instance->Object().Name(), "a");
    EXPECT_EQ(scene.RootObjects().size(), 1u);
}

}  // namespace
}  // namespace Velmo::Engine
