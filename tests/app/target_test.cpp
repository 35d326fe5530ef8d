#include "app/drive/target.h"

#include <gtest/gtest.h>

#include "app/drive/driver.h"
#include "app/drive/key_names.h"
#include "app/frame_clock.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_element.h"
#include "engine/ui/text_field.h"
#include "host_fixture.h"

namespace Velmo::App {
namespace {

TEST(ParseTarget, ReadsTheThreeKindsAndRefusesTheRest) {
    const auto name = ParseTarget("name:sign-in");
    ASSERT_TRUE(name.Ok());
    EXPECT_EQ(name->kind, Target::Kind::Name);
    EXPECT_EQ(name->value, "sign-in");
    const auto text = ParseTarget("text:Entrar: agora");  // only the first colon separates
    ASSERT_TRUE(text.Ok());
    EXPECT_EQ(text->kind, Target::Kind::Text);
    EXPECT_EQ(text->value, "Entrar: agora");
    EXPECT_EQ(ParseTarget("sprite:hero")->kind, Target::Kind::Sprite);
    for (const char* bad : {"", "sign-in", "name:", "text:", "Name:x", "id:x"}) {
        EXPECT_FALSE(ParseTarget(bad).Ok()) << bad;
    }
}

struct Screen : Testing::HostFixture {
    Screen() : HostFixture({3200, 1800}) {}  // scale 2: window pixels are twice the panel's units

    Engine::Element& Root() { return host.MainPanel().Root(); }
    std::optional<FoundTarget> Find(const char* word) { return FindTarget(*ParseTarget(word), host); }
};

TEST(FindTarget, TextPrefersButtonsThenWhatIsOnTop) {
    Screen screen;
    auto& first = screen.Root().Add(std::make_unique<Engine::Button>("Jogar agora")).Height(20);
    screen.Root().Add(std::make_unique<Engine::Label>("Jogar é bom")).Height(20);
    auto& second = screen.Root().Add(std::make_unique<Engine::Button>("Jogar")).Height(20);
    auto& field = screen.Root().Add(std::make_unique<Engine::TextField>("segredo")).Height(20);
    field.SetPassword(true);

    const auto found = screen.Find("text:Jogar");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->displayed.element, &second);
    EXPECT_EQ(screen.Find("text:é bom")->displayed.element->Kind(), "label");
    // A button on the top layer is above the content.
    auto& popup = screen.host.MainPanel().TopLayer().Add(std::make_unique<Engine::Button>("Jogar"));
    EXPECT_EQ(screen.Find("text:Jogar")->displayed.element, &popup);
    // Password fields are found by what they show, never by the secret.
    EXPECT_FALSE(screen.Find("text:segredo"));

    first.Name("play");
    const auto byName = screen.Find("name:play");
    ASSERT_TRUE(byName);
    const Engine::Rect box = first.WorldBound();
    EXPECT_FLOAT_EQ(byName->centre.x, (box.x + box.width / 2) * 2);
    EXPECT_FLOAT_EQ(byName->centre.y, (box.y + box.height / 2) * 2);
}

TEST(FindTarget, HiddenElementsAreNotThere) {
    Screen screen;
    auto& box = screen.Root().Add(std::make_unique<Engine::Element>());
    box.Add(std::make_unique<Engine::Button>("Sair")).Name("leave");
    EXPECT_TRUE(screen.Find("name:leave"));
    box.Hide();
    EXPECT_FALSE(screen.Find("name:leave"));
    EXPECT_FALSE(screen.Find("text:Sair"));
    box.Show().Visible(false);
    EXPECT_FALSE(screen.Find("name:leave"));
}

TEST(FindTarget, SpritesAreFoundThroughTheCamera) {
    Screen screen;
    Engine::Scene& scene = screen.host.GameScene();
    EXPECT_FALSE(screen.Find("sprite:hero"));  // no camera, no screen position
    scene.CreateObject("camera").AddComponent<Engine::Camera>()->orthographicSize = 5.0f;
    auto& hero = scene.CreateObject("hero");
    hero.AddComponent<Engine::Transform>(Engine::Vector3{2.5f, 0.0f, 0.0f});
    hero.AddComponent<Engine::SpriteRenderer>("art/hero.svg");
    scene.CreateObject("prop").AddComponent<Engine::SpriteRenderer>();  // no image: nothing to see

    const auto found = screen.Find("sprite:hero");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->object, &hero);
    // The view is 10 units high in 1800 pixels: 2.5 units right of the centre is 450 pixels.
    EXPECT_FLOAT_EQ(found->centre.x, 1600.0f + 450.0f);
    EXPECT_FLOAT_EQ(found->centre.y, 900.0f);
    EXPECT_FALSE(screen.Find("sprite:prop"));
    hero.SetActive(false);
    EXPECT_FALSE(screen.Find("sprite:hero"));
}

// A screen over the world fills the window with its document; a click on a sprite lands on that bare
// root, where the screen takes it as a press on the world, but not on anything the document draws over it.
TEST(FindTarget, SpriteClicksPassThroughABareDocumentOnly) {
    Screen screen;
    Engine::Scene& scene = screen.host.GameScene();
    scene.CreateObject("camera").AddComponent<Engine::Camera>()->orthographicSize = 5.0f;
    auto& hero = scene.CreateObject("hero");
    hero.AddComponent<Engine::Transform>();
    hero.AddComponent<Engine::SpriteRenderer>("art/hero.svg");
    VirtualFrameClock clock([] { return false; });
    Driver driver(screen.host, clock);
    const auto click = [&driver] { return driver.Execute({"click", "sprite:hero"}); };

    EXPECT_TRUE(click().IsOk());  // an empty panel takes nothing
    auto& document = screen.Root().Add(std::make_unique<Engine::Element>()).FlexGrow(1);
    int pressesOnTheWorld = 0;
    document.On(Engine::EventType::PointerDown, [&](Engine::Event& event) {
        if (event.target == &document) ++pressesOnTheWorld;
    });
    EXPECT_TRUE(click().IsOk());
    EXPECT_EQ(pressesOnTheWorld, 1);

    // The window's centre is (800, 450) in the panel's units.
    auto& box =
        document.Add(std::make_unique<Engine::Element>()).Absolute().Left(700).Top(400).Size(200, 100);
    const Answer covered = click();
    ASSERT_FALSE(covered.IsOk());
    EXPECT_NE(covered.ToJson().find("covered"), std::string::npos);
    EXPECT_EQ(pressesOnTheWorld, 1);
    box.Left(0);
    EXPECT_TRUE(click().IsOk());
    EXPECT_EQ(pressesOnTheWorld, 2);
}

TEST(ParseKeyName, NamesCharactersAndModifiers) {
    EXPECT_EQ(ParseKeyName("Enter")->key, Engine::KeyCode::Enter);
    EXPECT_EQ(ParseKeyName("escape")->key, Engine::KeyCode::Escape);
    const auto selectAll = ParseKeyName("Ctrl+A");
    ASSERT_TRUE(selectAll);
    EXPECT_EQ(selectAll->key, Engine::KeyCode::Character);
    EXPECT_EQ(selectAll->character, U'a');
    EXPECT_TRUE(selectAll->ctrl);
    const auto back = ParseKeyName("shift+ctrl+Tab");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->shift && back->ctrl);
    EXPECT_EQ(ParseKeyName("Space")->character, U' ');
    for (const char* bad : {"", "Ctrl+", "Enterr", "F13", "ab", "\xC3\xA9"})
        EXPECT_FALSE(ParseKeyName(bad)) << bad;
}

}  // namespace
}  // namespace Velmo::App
