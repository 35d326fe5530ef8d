/*
 * Drives the hero selection with pointer and key input and checks what it picks, shows and saves.
 * A test usually opens three figures, acts through the fixture's helpers, which run a frame after
 * the input, and then reads the screen, the texts, the flow's counters or the save. The tests for
 * overlapping figures and for incomplete documents build their own panel and screen, because they
 * need a layout or a document the fixture does not offer.
 */
#include <gtest/gtest.h>

#include "engine/scene/collider_2d.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/document_builder.h"
#include "engine/ui/layout_document.h"
#include "hero_select_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::UI::Testing {
namespace {

using Engine::LogLevel;
using Velmo::Testing::ExpectLog;

class CharacterSelectScreenTest : public HeroSelectTest {
protected:
    // The three heroes carry the edge cases: the middle one's attributes lie below and above the
    // shown range, and the right one has a blank name.
    CharacterClassData left = Hero("guarda_do_portao_velho", "Guarda do Portão Velho", 30, 70);
    CharacterClassData middle = Hero("cacadora_de_sombras", "Caçadora de Sombras", 0, 250);
    CharacterClassData right = Hero("oraculo_sem_olhos", "", 55, 45);

    // Figures are numbered in the order of this list, so hero-figure-1 is the left hero.
    void OpenThree() { Open({&left, &middle, &right}); }
    // Reads the value the screen set in code, so the side must have been set before: Find gives
    // null for a property nobody set.
    Engine::Length PanelSide(Engine::StyleProperty side) {
        return std::get<Engine::Length>(*Get("info-panel").CodeStyle().Find(side));
    }
};

TEST_F(CharacterSelectScreenTest, HoverPreviewsAClickSelectsAndThePanelStandsOpposite) {
    OpenThree();
    // An element whose Display was never set in code counts as shown, as does the value 0.
    const auto displayed = [&](std::string_view name) {
        const Engine::StyleValue* display = Get(name).CodeStyle().Find(Engine::StyleProperty::Display);
        return display == nullptr || std::get<std::uint8_t>(*display) == 0;
    };
    // With nothing hovered or selected, the placeholder stands in for the class details and there
    // is nothing to confirm.
    EXPECT_TRUE(displayed("empty-state"));
    EXPECT_FALSE(displayed("info-content"));
    EXPECT_FALSE(Get<Engine::Button>("confirm-button").IsEnabled());

    PointAt(ScreenPointOf("hero-figure-1"));
    EXPECT_EQ(screen->Hovered(), Selectable("hero-figure-1"));
    EXPECT_FALSE(displayed("empty-state"));
    EXPECT_TRUE(displayed("info-content"));
    EXPECT_EQ(Text("class-name"), "GUARDA DO PORTÃO VELHO");
    EXPECT_EQ(Text("selection-state"), "PRÉVIA • CLIQUE PARA SELECIONAR");
    EXPECT_EQ(PanelSide(Engine::StyleProperty::Right), Engine::Length::Px(42));
    // The side not in use has to go back to auto, or the panel would stay pinned to both edges
    // once it has changed sides.
    EXPECT_TRUE(PanelSide(Engine::StyleProperty::Left).IsAuto());
    // A preview alone must not open the confirm button; only the click below does.
    EXPECT_FALSE(Get<Engine::Button>("confirm-button").IsEnabled());

    ClickAt(ScreenPointOf("hero-figure-1"));
    EXPECT_EQ(screen->Selected(), Selectable("hero-figure-1"));
    EXPECT_EQ(Text("selection-state"), "SELECIONADO • ENTER PARA CONFIRMAR");
    EXPECT_TRUE(Get<Engine::Button>("confirm-button").IsEnabled());

    // The right-hand figure: a preview on the left, the blank name said as such.
    PointAt(ScreenPointOf("hero-figure-3"));
    // The first hero is still selected here: a hovered figure takes the panel over from the
    // selected one, and the state line drops back to the preview wording.
    EXPECT_EQ(Text("class-name"), "SEM NOME");
    EXPECT_EQ(Text("selection-state"), "PRÉVIA • CLIQUE PARA SELECIONAR");
    EXPECT_EQ(PanelSide(Engine::StyleProperty::Left), Engine::Length::Px(42));

    // Over the info panel nothing in the world is hovered, and the panel shows the selected class.
    const Engine::Rect box = Get("info-panel").WorldBound();
    PointAt({box.x + 10.0f, box.y + 10.0f});
    EXPECT_EQ(screen->Hovered(), nullptr);
    EXPECT_EQ(Text("class-name"), "GUARDA DO PORTÃO VELHO");
    EXPECT_EQ(Text("selection-state"), "SELECIONADO • ENTER PARA CONFIRMAR");

    // The picked figure grows towards its selected scale; the others stay as they were.
    Frames(30);
    EXPECT_NEAR(Figure("hero-figure-1")->GetComponent<Engine::Transform>()->localScale.x, 1.06f, 0.002f);
    EXPECT_FLOAT_EQ(Figure("hero-figure-2")->GetComponent<Engine::Transform>()->localScale.x, 1.0f);
}

TEST_F(CharacterSelectScreenTest, TheMiddleFigureGetsThePanelOnTheLeft) {
    OpenThree();
    // Checks the premise first: the figure stands on the vertical centre line, so neither side is
    // opposite, and the tie must go to the left.
    ASSERT_FLOAT_EQ(ScreenPointOf("hero-figure-2").x, 800.0f);
    ClickAt(ScreenPointOf("hero-figure-2"));
    EXPECT_EQ(PanelSide(Engine::StyleProperty::Left), Engine::Length::Px(42));
    EXPECT_TRUE(PanelSide(Engine::StyleProperty::Right).IsAuto());
}

TEST_F(CharacterSelectScreenTest, AttributesAreHeldTo1To100AndRaritiesColoured) {
    OpenThree();
    PointAt(ScreenPointOf("hero-figure-2"));
    // The hero was made with dodge 0 and counter 250, which show as 1 and 100. The bars below must
    // follow the held values too, or the second would run to 250 percent.
    EXPECT_EQ(Text("dodge-value"), "1/100");
    EXPECT_EQ(Text("counter-value"), "100/100");
    const auto width = [&](std::string_view fill) {
        return std::get<Engine::Length>(*Get(fill).CodeStyle().Find(Engine::StyleProperty::Width));
    };
    EXPECT_EQ(width("dodge-fill"), Engine::Length::Percent(1));
    EXPECT_EQ(width("counter-fill"), Engine::Length::Percent(100));
    EXPECT_EQ(Text("rarity"), "ÉPICO");
    EXPECT_EQ(Text("short-title"), "Título");

    struct Case {
        int rarity;
        Engine::Color colour;
    };
    // Numbers outside the known rarities, here 7 and -1, fall back to the colour of rarity 0.
    const Case cases[] = {{0, {0.82f, 0.84f, 0.88f, 1}}, {1, {0.36f, 0.86f, 0.52f, 1}},
                          {2, {0.38f, 0.68f, 1.00f, 1}}, {3, {0.72f, 0.40f, 1.00f, 1}},
                          {4, {1.00f, 0.72f, 0.24f, 1}}, {5, {0.78f, 0.40f, 1.00f, 1}},
                          {7, {0.82f, 0.84f, 0.88f, 1}}, {-1, {0.82f, 0.84f, 0.88f, 1}}};
    for (const Case& c : cases) EXPECT_EQ(CharacterSelectScreen::RarityColor(c.rarity), c.colour) << c.rarity;
}

// Two figures under the pointer: the higher sorting layer wins, then the higher order; a full tie keeps
// the collider met first.
TEST_F(CharacterSelectScreenTest, OverlappingFiguresArePickedAsTheyAreDrawn) {
    struct Case {
        const char* name;
        const char* layerA;
        int orderA;
        const char* layerB;
        int orderB;
        const char* winner;
    };
    // With the layers listed as Default, Front, a figure on Front at order 0 beats one on Default
    // at order 9, since order counts only within a layer. Mist is not in the list, so it ranks
    // with Default and its order 1 beats 0.
    const Case cases[] = {{"higher layer", "Front", 0, "Default", 9, "a"},
                          {"same layer, higher order", "Default", 1, "Default", 2, "b"},
                          {"full tie", "Front", 3, "Front", 3, "a"},
                          {"unknown layer counts as Default", "Mist", 1, "Default", 0, "a"}};
    for (const Case& c : cases) {
        // Each case has a scene and a panel of its own, so no figure of an earlier case can lie
        // under the pointer.
        Engine::Scene local;
        Engine::GameObject& eye = local.CreateObject("camera");
        eye.AddComponent<Engine::Transform>(Engine::Vector3{0, 0, -10});
        const Engine::Camera* view = eye.AddComponent<Engine::Camera>();
        Engine::GameObject& holder = local.CreateObject("hero-select");
        CharacterSelectable* figures[2] = {};
        const char* layers[2] = {c.layerA, c.layerB};
        const int orders[2] = {c.orderA, c.orderB};
        for (int i = 0; i < 2; ++i) {
            // The first figure is created first and so is the one met first, which is why the full
            // tie expects "a".
            Engine::GameObject& figure = local.CreateObject(i == 0 ? "a" : "b", &holder);
            figure.AddComponent<Engine::Transform>();
            // The sprite sits on a child: the figure is ranked by the first sprite below it.
            Engine::GameObject& art = local.CreateObject("art", &figure);
            auto* sprite = art.AddComponent<Engine::SpriteRenderer>("art/heroes/x.svg");
            sprite->sortingLayer = layers[i];
            sprite->sortingOrder = orders[i];
            // Both boxes have the same size and place, so the pointer hits both and only the
            // sorting can decide.
            local.CreateObject("hitbox", &figure).AddComponent<Engine::Collider2D>(Engine::Vector2{2, 2});
            figures[i] =
                figure.AddComponent<CharacterSelectable>(CharacterSelectable::Settings{.classData = &left});
        }
        auto parsed = Engine::LoadLayoutDocument(Screens::Testing::ContentFolder() / "ui/hero_select.xml");
        ASSERT_TRUE(parsed);
        Engine::Panel own;
        Engine::Element& document = own.Root().Add(std::move(Engine::BuildDocument(*parsed).Value()));
        CharacterSelectScreen::Settings settings;
        settings.document = &document;
        settings.worldCamera = view;
        // The list runs from back to front: a later name is drawn over an earlier one.
        settings.sortingLayers = {"Default", "Front"};
        auto* picker = holder.AddComponent<CharacterSelectScreen>(settings);
        own.Update(0.05);
        local.Tick(0.05);
        // The point falls on the world origin, where both figures stand. Hovering is read only
        // after another tick, since the screen needs one to take in the move.
        own.PointerMove(800, 450);
        local.Tick(0.05);
        EXPECT_EQ(picker->Hovered(), figures[std::string(c.winner) == "a" ? 0 : 1]) << c.name;
    }
}

TEST_F(CharacterSelectScreenTest, AFigureOutsideTheListIsNeverPicked) {
    CharacterSelectScreen::Settings settings;
    // Created beside the screen's object rather than under it, and before Open, so it already
    // exists when the screen collects its figures.
    Engine::GameObject& stray = scene->CreateObject("stray");
    stray.AddComponent<Engine::Transform>(Engine::Vector3{0, -0.9f, 0});
    // Order 50 would put the stray figure above the middle one if it were ranked at all, so a
    // screen that looked at the whole scene would fail here.
    stray.AddComponent<Engine::SpriteRenderer>("art/heroes/x.svg")->sortingOrder = 50;
    stray.AddComponent<Engine::Collider2D>(Engine::Vector2{3, 4});
    stray.AddComponent<CharacterSelectable>(CharacterSelectable::Settings{.classData = &right});
    Open({&left, &middle, &right});
    // The screen took the figures under its object; the stray one on top of the middle figure is not one.
    PointAt(ScreenPointOf("hero-figure-2"));
    EXPECT_EQ(screen->Hovered(), Selectable("hero-figure-2"));
}

TEST_F(CharacterSelectScreenTest, EnterConfirmsASelectionOnceIntoASaveWithOneActiveHero) {
    OpenThree();
    // Enter without a selection must do nothing, and must not use up the one confirmation either.
    PressEnter();
    EXPECT_EQ(flow.starterChosen, 0);

    ClickAt(ScreenPointOf("hero-figure-1"));
    PressEnter();
    // A second Enter and a click on the button follow the first confirmation; the flow must still
    // hear of just one.
    PressEnter();
    // ClickOn sends its events straight to the panel, so the scene's dispatch scope is opened by
    // hand here, as the fixture's own helpers do.
    Engine::Scene::Dispatch dispatch(*scene);
    Screens::Testing::ClickOn(panel, Get("confirm-button"));
    EXPECT_EQ(flow.starterChosen, 1);

    const std::optional<Save::PlayerSaveData> save = Save::SaveSystem::Load();
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->characterCreated);
    EXPECT_EQ(save->classId, "guarda_do_portao_velho");
    EXPECT_EQ(save->className, "Guarda do Portão Velho");
    EXPECT_EQ(save->activeCharacterId, "guarda_do_portao_velho");
    // The chosen hero is the active one and also the only one owned, so the list is compared as a
    // whole.
    EXPECT_EQ(save->ownedCharacterIds, std::vector<std::string>{"guarda_do_portao_velho"});
    EXPECT_EQ(save->dodgeAttribute, 30);
    EXPECT_EQ(save->counterAttackAttribute, 70);
    EXPECT_EQ(save->originBuilding, "");
    EXPECT_TRUE(player->HasCharacter());
    EXPECT_TRUE(player->OwnsCharacter("guarda_do_portao_velho"));
    // The choice must be handed to the cloud session as well as kept in the held save.
    EXPECT_FALSE(session.queued.empty());
}

TEST_F(CharacterSelectScreenTest, AnAccountWithAHeroGoesStraightToTheLobby) {
    Save::PlayerSaveData save = *Save::SaveSystem::Load();
    // The flag has to be in the save before the screen opens, because the screen decides while
    // Open runs its frames. The count of exactly one also shows that the second frame does not ask
    // again.
    save.characterCreated = true;
    ASSERT_TRUE(Save::SaveSystem::Save(save));
    OpenThree();
    EXPECT_EQ(flow.lobbyShown, 1);
}

TEST_F(CharacterSelectScreenTest, ConfirmingSignedOutWritesNothingAndLeavesTheChoiceOpen) {
    OpenThree();
    ClickAt(ScreenPointOf("hero-figure-1"));
    // The session drops after the selection, so only the confirmation can fail. The refused
    // attempt must leave the screen able to confirm: the same Enter works once the session is
    // back.
    session.ready = false;
    PressEnter();
    EXPECT_EQ(flow.starterChosen, 0);
    session.ready = true;
    PressEnter();
    EXPECT_EQ(flow.starterChosen, 1);
}

// The shell's open panel takes every input: no picking, no Enter, no confirm button. Its toolbar over the
// world keeps the click too.
TEST_F(CharacterSelectScreenTest, NothingIsPickedOrConfirmedThroughTheShell) {
    OpenThree();
    ClickAt(ScreenPointOf("hero-figure-1"));
    shell->open = true;
    // The click reaches the panel as before, but the earlier selection must stand and the hover
    // must be empty while the shell is open.
    ClickAt(ScreenPointOf("hero-figure-3"));
    EXPECT_EQ(screen->Selected(), Selectable("hero-figure-1"));
    EXPECT_EQ(screen->Hovered(), nullptr);
    PressEnter();
    {
        Engine::Scene::Dispatch dispatch(*scene);
        Screens::Testing::ClickOn(panel, Get("confirm-button"));
    }
    // ClickOn runs no frame itself, so one is run here to let a wrongly accepted confirmation
    // show.
    Frames(1);
    EXPECT_EQ(flow.starterChosen, 0);
    EXPECT_FALSE(Save::SaveSystem::Load()->characterCreated);

    // From here on only the toolbar can stop the click, since the blocking panel is closed.
    shell->open = false;
    const Engine::Vector2 at = ScreenPointOf("hero-figure-3");
    // The shell puts its toolbar on the document's root element.
    Get("hero-select-root")
        .Parent()
        ->Add(std::make_unique<Engine::Element>())
        .Name("velmo-v23-navigation")
        .Absolute()
        .Left(at.x - 20)
        .Top(at.y - 20)
        .Size(40, 40);
    // The new element needs a frame to get its place. Its 40 by 40 box starts 20 units left of and
    // above the point, so the click lands in its middle.
    Frames(1);
    ClickAt(at);
    EXPECT_EQ(screen->Selected(), Selectable("hero-figure-1"));
    EXPECT_EQ(flow.starterChosen, 0);
}

TEST_F(CharacterSelectScreenTest, AnIncompleteDocumentLeavesTheScreenUnbound) {
    struct Case {
        const char* missing;
        bool binds;
    };
    // The first three elements are required, and without one the screen logs an error and stays
    // unbound. The last three are optional: the screen binds and no error is expected.
    const Case cases[] = {{"dodge-fill", false}, {"confirm-button", false}, {"description", false},
                          {"rarity", true},      {"short-title", true},     {"selection-state", true}};
    for (const Case& c : cases) {
        auto parsed = Engine::LoadLayoutDocument(Screens::Testing::ContentFolder() / "ui/hero_select.xml");
        ASSERT_TRUE(parsed);
        Engine::Panel own;
        Engine::Element& document = own.Root().Add(std::move(Engine::BuildDocument(*parsed).Value()));
        Engine::Element* gone = document.Q<Engine::Element>(c.missing);
        ASSERT_NE(gone, nullptr);
        // Renaming hides the element from a search by name while the rest of the tree stays as it
        // was.
        gone->SetName("renamed");
        // The expectation must be in place before the component is added and must last through the
        // update, so it lives in the loop body and is filled only for the failing cases.
        std::optional<ExpectLog> error;
        if (!c.binds)
            error.emplace(LogLevel::Error,
                          "[CharacterSelect] O documento de seleção de herói é incompatível");
        Engine::GameObject& holder = scene->CreateObject(c.missing);
        CharacterSelectScreen::Settings settings;
        settings.document = &document;
        auto* unbound = holder.AddComponent<CharacterSelectScreen>(settings);
        own.Update(0.05);
        EXPECT_EQ(unbound->Bound(), c.binds) << c.missing;
        // The holder is destroyed while the local panel still exists, since the screen was given a
        // pointer to a document that ends with this pass of the loop.
        scene->Destroy(holder);
        scene->Tick(0.0);
    }
}

}  // namespace
}  // namespace Velmo::UI::Testing
