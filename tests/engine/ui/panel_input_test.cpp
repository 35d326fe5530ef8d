/*
 * Drives a panel with pointer, wheel and window-size input and checks which elements hear about
 * it, in what order, and what state they end in. A test builds a small tree of boxes and buttons,
 * then sends input through the fixture's helpers or the panel itself. The panel picks the element
 * under the pointer, remembers what is hovered and captured, and bubbles events such as clicks
 * towards the root. The PanelStack tests add the step before that: choosing which of several
 * panels gets the pointer or the key.
 */
#include <gtest/gtest.h>

#include "engine/ui/panel.h"
#include "engine/ui/panel_stack.h"
#include "engine/ui/text_element.h"
#include "ui_test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::Box;
using Testing::Centre;

struct PanelInput : Testing::UiFixture, ::testing::Test {};

TEST_F(PanelInput, ClickHandlerThatClearsThePageHoldingItsButtonIsSafe) {
    Element& page = Box(Root(), 0, 0, 400, 400, "page");
    int pageClicks = 0;
    page.OnClick([&] { ++pageClicks; });
    Button& close = page.Add(std::make_unique<Button>("Fechar")).Name("close").Size(100, 40);
    page.Add(std::make_unique<Button>("Outro")).Size(100, 40);
    Weak<Element> closeHandle = close.Handle();
    int clicks = 0;
    close.OnClick([&] {
        ++clicks;
        page.Clear();
        // Still readable inside the handler: destruction waits for the dispatch to end.
        EXPECT_EQ(close.Text(), "Fechar");
        // The weak handle is empty as soon as page.Clear() returns, while the object it pointed to
        // is still alive, so code holding a handle sees the button as gone before it is destroyed.
        EXPECT_FALSE(closeHandle);
    });
    Click(close);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pageClicks, 1);  // the click still bubbles to the living page
    EXPECT_EQ(page.ChildCount(), 0u);
    // The pointer has not moved, so with the button gone the page beneath it has to become the
    // hovered element.
    EXPECT_EQ(panel.Hovered(), &page);

    // A handler that removes the whole page, its own ancestors included.
    Button& again = page.Add(std::make_unique<Button>("De novo")).Size(100, 40);
    again.OnClick([&] { page.RemoveFromHierarchy(); });
    Click(again);
    EXPECT_EQ(Root().ChildCount(), 0u);
    // The pointer goes back to where the removed button was. These two calls have no expectation
    // of their own: they would run into a hover or capture left pointing at the page's elements.
    panel.PointerMove(50, 20);
    panel.Update(0.016);
}

TEST_F(PanelInput, EnterAndLeaveFollowThePointerBetweenElements) {
    Element& outer = Box(Root(), 0, 0, 200, 200, "outer");
    Element& inner = Box(outer, 50, 50, 50, 50, "inner");
    Element& other = Box(Root(), 300, 0, 100, 100, "other");
    std::vector<std::string> log;
    for (Element* e : {&outer, &inner, &other}) {
        e->On(EventType::PointerEnter, [&log, e](Event& ev) {
            // Enter and leave go to the element concerned and do not bubble. If they did, outer's
            // handler would run with inner as the target when the pointer enters inner.
            EXPECT_EQ(ev.target, e);
            log.push_back("enter " + e->Name());
        });
        e->On(EventType::PointerLeave, [&log, e](Event&) { log.push_back("leave " + e->Name()); });
    }
    Layout();
    MoveTo({10, 10});
    MoveTo({60, 60});
    MoveTo({70, 70});
    // An element stays hovered while the pointer is over its descendant, which is why entering
    // inner logs no leave for outer.
    EXPECT_TRUE(outer.HasPseudoState(PseudoState::Hover));
    EXPECT_TRUE(inner.HasPseudoState(PseudoState::Hover));
    MoveTo({350, 50});
    panel.PointerExit();
    const std::vector<std::string> expected{"enter outer", "enter inner", "leave inner",
                                            "leave outer", "enter other", "leave other"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(outer.HasPseudoState(PseudoState::Hover));
}

TEST_F(PanelInput, PressKeepsThePointerAndClicksOnlyWhereItStarted) {
    Button& button = Root().Add(std::make_unique<Button>("Ok")).Size(100, 40);
    int clicks = 0;
    std::vector<Vector2> moves;
    button.OnClick([&] { ++clicks; });
    button.On(EventType::PointerMove, [&](Event& e) { moves.push_back(e.position); });
    Layout();

    Press(Centre(button));
    EXPECT_TRUE(button.HasPseudoState(PseudoState::Active));
    EXPECT_EQ(panel.Captured(), &button);
    MoveTo({500, 500});  // outside, still captured
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), (Vector2{500, 500}));
    // The captured release still reaches the button and clears its active state, but a click also
    // needs the pointer to be over the button.
    Release({500, 500});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.HasPseudoState(PseudoState::Active));
    EXPECT_EQ(panel.Captured(), nullptr);

    // Out and back in before the release still clicks.
    Press(Centre(button));
    MoveTo({500, 500});
    MoveTo(Centre(button));
    Release(Centre(button));
    EXPECT_EQ(clicks, 1);

    // A press that starts elsewhere and ends on the button does not.
    Press({600, 600});
    // The press landed away from the button, which therefore never captured the pointer; moving
    // over it later must not make up for that.
    MoveTo(Centre(button));
    Release(Centre(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelInput, DisabledButtonsDoNotClickAndMatchDisabled) {
    Element& group = Box(Root(), 0, 0, 300, 100);
    Button& button = group.Add(std::make_unique<Button>("Comprar")).Size(100, 40);
    int clicks = 0;
    button.OnClick([&] { ++clicks; });
    button.Enabled(false);
    EXPECT_TRUE(button.HasPseudoState(PseudoState::Disabled));
    Click(button);
    EXPECT_EQ(clicks, 0);

    button.Enabled(true);
    group.Enabled(false);  // inherited
    // The button's own flag is true again here; the disabled group overrules it.
    EXPECT_FALSE(button.EnabledInHierarchy());
    EXPECT_TRUE(button.HasPseudoState(PseudoState::Disabled));
    Click(button);
    EXPECT_EQ(clicks, 0);

    group.Enabled(true);
    Click(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelInput, LayerThatIgnoresThePointerLetsClicksThrough) {
    Button& below = Root().Add(std::make_unique<Button>("Jogar")).Size(200, 60);
    int clicks = 0;
    below.OnClick([&] { ++clicks; });
    Element& layer = Root()
                         .Add(std::make_unique<Element>())
                         .Absolute()
                         .Left(0)
                         .Top(0)
                         .Width(Length::Percent(100))
                         .Height(Length::Percent(100))
                         .Picking(PickingMode::Ignore);
    Button& onLayer = layer.Add(std::make_unique<Button>("Extra")).Absolute().Left(800).Top(400).Size(80, 30);
    Layout();
    EXPECT_EQ(panel.Pick(Centre(below)), &below);
    EXPECT_EQ(panel.Pick(Centre(onLayer)), &onLayer);  // children of an ignoring layer still take it
    Click(below);
    EXPECT_EQ(clicks, 1);

    // The layer fills the root and was added after the button, so once it takes the pointer itself
    // it covers the button: the click lands on the layer and the count stays at 1.
    layer.Picking(PickingMode::Position);
    EXPECT_EQ(panel.Pick(Centre(below)), &layer);
    Click(below);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelInput, HitTestingSkipsHiddenAndClippedAndFollowsScale) {
    Element& clip = Box(Root(), 100, 100, 100, 100, "clip");
    // In panel coordinates the spill covers 150..350, well past the clip's edge at 200. Point 250
    // lies in the spill alone, point 180 in both.
    Element& spill = Box(clip, 50, 50, 200, 200, "spill");
    Layout();
    EXPECT_EQ(panel.Pick({250, 250}), &spill);  // overflow visible: the spill takes the pointer
    clip.OverflowHidden();
    Layout();
    // Clipping counts for picking too. Outside the clip just the empty root is left, and that is
    // not picked, hence null.
    EXPECT_EQ(panel.Pick({250, 250}), nullptr);
    EXPECT_EQ(panel.Pick({180, 180}), &spill);

    spill.Visible(false);
    Layout();
    EXPECT_EQ(panel.Pick({180, 180}), &clip);
    clip.Hide();
    Layout();
    EXPECT_EQ(panel.Pick({180, 180}), nullptr);

    // Scaled by 2 about its centre, a 100-wide box at 500 covers 450..650.
    Element& grown = Box(Root(), 500, 500, 100, 100, "grown").Scale(2.0f);
    Layout();
    EXPECT_EQ(panel.Pick({455, 455}), &grown);
    EXPECT_EQ(panel.Pick({445, 455}), nullptr);
    const Rect bound = grown.WorldBound();
    EXPECT_FLOAT_EQ(bound.x, 450.0f);
    EXPECT_FLOAT_EQ(bound.width, 200.0f);
    // The child sits in the grown box's corner and takes on its scale in position and size: it
    // starts at the scaled edge, 450, and is 10 × 2 = 20 wide.
    Element& child = Box(grown, 0, 0, 10, 10, "child");
    Layout();
    EXPECT_FLOAT_EQ(child.WorldBound().x, 450.0f);
    EXPECT_FLOAT_EQ(child.WorldBound().width, 20.0f);
}

TEST_F(PanelInput, WindowPixelsGoThroughTheMatchHalfScale) {
    // Twice the reference in both directions: scale 2, the panel stays 1600 × 900.
    panel.SetWindowSize(3200, 1800);
    EXPECT_FLOAT_EQ(panel.Scale(), 2.0f);
    EXPECT_FLOAT_EQ(panel.Size().x, 1600.0f);
    // Wider than the reference: the panel grows in reference units along the longer side.
    panel.SetWindowSize(2400, 900);
    // The scale is the geometric mean of the two window ratios: 2400 / 1600 = 1.5 and 900 / 900 =
    // 1 give the square root of 1.5, about 1.225. The panel is then about 1960 × 735 units.
    EXPECT_NEAR(panel.Scale(), std::sqrt(1.5f), 1e-5f);
    EXPECT_NEAR(panel.Size().x, 2400.0f / std::sqrt(1.5f), 1e-2f);
    EXPECT_NEAR(panel.Size().y, 900.0f / std::sqrt(1.5f), 1e-2f);

    panel.SetWindowSize(3200, 1800);
    Element& box = Box(Root(), 100, 100, 50, 50);
    Layout();
    EXPECT_FLOAT_EQ(Root().LayoutBox().width, 1600.0f);
    panel.PointerMove(250, 250);  // window pixels: panel 125, 125
    EXPECT_EQ(panel.Hovered(), &box);
    EXPECT_EQ(panel.PointerPosition(), (Vector2{125, 125}));
}

TEST_F(PanelInput, FixedScaleHoldsThroughResizesUntilCleared) {
    // A fixed scale of 1 makes the panel as large as the window. Without it 1280 × 720 matches at
    // 1280 / 1600 = 0.8, which is what comes back once 0 clears it.
    panel.SetFixedScale(1.0f);
    panel.SetWindowSize(1280, 720);
    EXPECT_FLOAT_EQ(panel.Scale(), 1.0f);
    EXPECT_EQ(panel.Size(), (Vector2{1280, 720}));
    panel.SetFixedScale(0.0f);  // back to matching, at the size last given
    EXPECT_FLOAT_EQ(panel.Scale(), 0.8f);
    EXPECT_FLOAT_EQ(panel.Size().x, 1600.0f);
}

TEST_F(PanelInput, HandlersAreRemovableAndBubblingStops) {
    Element& outer = Box(Root(), 0, 0, 200, 200);
    Button& button = outer.Add(std::make_unique<Button>("x")).Size(50, 50);
    std::vector<std::string> log;
    // Declared ahead of the handler so that the lambda can capture it by reference; the assignment
    // has filled it in by the time a click runs the lambda.
    EventHandle once;
    once = button.On(EventType::Click, [&](Event&) {
        log.push_back("once");
        once.Remove();  // removing itself mid-dispatch
    });
    button.OnClick([&] { log.push_back("button"); });
    EventHandle outerHandle = outer.OnClick([&] { log.push_back("outer"); });
    Click(button);
    Click(button);
    // The first click runs the three handlers, although the first one removes itself midway; the
    // second runs the two that remain. The button's handlers run in the order they were added,
    // then the parent's.
    EXPECT_EQ(log, (std::vector<std::string>{"once", "button", "outer", "button", "outer"}));

    log.clear();
    EXPECT_TRUE(outerHandle.Active());
    outerHandle.Remove();
    EXPECT_FALSE(outerHandle.Active());
    button.On(EventType::Click, [](Event& e) { e.StopPropagation(); });
    outer.OnClick([&] { log.push_back("outer again"); });
    Click(button);
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));
}

TEST_F(PanelInput, WheelBubblesFromUnderThePointer) {
    Element& outer = Box(Root(), 0, 0, 200, 200);
    Element& inner = Box(outer, 10, 10, 20, 20);
    Vector2 delta;
    Element* target = nullptr;
    outer.On(EventType::Wheel, [&](Event& e) {
        delta = e.wheelDelta;
        target = e.target;
    });
    Layout();
    MoveTo({15, 15});
    // Wheel() is given just the deltas, so its target comes from the last pointer move; inner
    // covers 10..30.
    panel.Wheel(0, 2);
    EXPECT_EQ(delta, (Vector2{0, 2}));
    EXPECT_EQ(target, &inner);
}

}  // namespace
}  // namespace Velmo::Engine

namespace Velmo::Engine {
namespace {

TEST(PanelStack, HigherPanelsTakeThePointerWhereTheyHaveSomething) {
    Panel screen;
    Panel dialog;
    dialog.SetSortingOrder(10);
    PanelStack stack;
    stack.Add(dialog);
    stack.Add(screen);
    // The panels were added the other way round: the sorting order decides, lowest first, so the
    // highest is painted last.
    EXPECT_EQ(stack.InDrawOrder(), (std::vector<Panel*>{&screen, &dialog}));

    Button& below = screen.Root().Add(std::make_unique<Button>("Menu")).Size(200, 200);
    Button& above =
        dialog.Root().Add(std::make_unique<Button>("Ok")).Absolute().Left(100).Top(100).Size(50, 50);
    int belowClicks = 0;
    int aboveClicks = 0;
    below.OnClick([&] { ++belowClicks; });
    above.OnClick([&] { ++aboveClicks; });
    auto click = [&](float x, float y) {
        stack.PointerMove(x, y);
        stack.PointerDown(x, y);
        stack.PointerUp(x, y);
    };
    click(120, 120);
    click(20, 20);  // the dialog's empty root lets the pointer through
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
    EXPECT_TRUE(below.HasPseudoState(PseudoState::Hover));
    stack.PointerMove(120, 120);
    // The point is still within the lower button's bounds, but the higher panel has taken the
    // pointer, so the lower one must drop its hover.
    EXPECT_FALSE(below.HasPseudoState(PseudoState::Hover));

    {
        Panel passing;
        passing.SetSortingOrder(20);
        stack.Add(passing);
    }
    EXPECT_EQ(stack.InDrawOrder().size(), 2u);  // an ended panel drops out
}

// Screens that come and go keep their panels; keys follow what is on screen, not a panel left empty.
TEST(PanelStack, KeysGoToAPanelThatShowsSomething) {
    Panel screen;
    Panel run;
    run.SetSortingOrder(10);
    PanelStack stack;
    stack.Add(screen);
    stack.Add(run);
    screen.Root().Add(std::make_unique<Element>()).Size(200, 200);  // the lobby
    Element& arena = run.Root().Add(std::make_unique<Element>()).Hide();
    Button& leave = arena.Add(std::make_unique<Button>("Sair")).Size(50, 50);
    int lobbyKeys = 0;
    int runKeys = 0;
    screen.Root().On(EventType::KeyDown, [&](Event&) { ++lobbyKeys; });
    run.Root().On(EventType::KeyDown, [&](Event&) { ++runKeys; });

    stack.KeyDown(Key::Escape);  // the higher panel shows nothing yet
    EXPECT_EQ(lobbyKeys, 1);
    arena.Show();
    stack.KeyDown(Key::Escape);  // now it is the highest showing something
    leave.OnClick([&] { arena.Hide(); });
    // This click presses leave, whose handler hides the arena, so the run panel shows nothing
    // again although the pointer last went down in it.
    stack.PointerMove(20, 20);
    stack.PointerDown(20, 20);
    stack.PointerUp(20, 20);
    stack.KeyDown(Key::Escape);  // pressed in last, but its screen has gone
    EXPECT_EQ(runKeys, 1);
    // Two of the three Escapes went to the lobby: the first, before the arena was shown, and the
    // last, after it was hidden.
    EXPECT_EQ(lobbyKeys, 2);
}

}  // namespace
}  // namespace Velmo::Engine
