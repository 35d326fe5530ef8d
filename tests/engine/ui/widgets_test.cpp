#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_element.h"
#include "engine/ui/toggle.h"
#include "ui_test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::Centre;

struct Widgets : Testing::UiFixture, ::testing::Test {};

TEST_F(Widgets, SliderFollowsPressAndDragEvenOutsideIt) {
    Slider& slider =
        Root().Add(std::make_unique<Slider>(0.0f, 100.0f)).Absolute().Left(100).Top(100).Size(200, 20);
    std::vector<float> values;
    slider.OnValueChanged([&](float v) { values.push_back(v); });
    Layout();
    Press({150, 110});  // a quarter along
    EXPECT_FLOAT_EQ(slider.Value(), 25.0f);
    MoveTo({250, 400});  // far below the track: the slider keeps the pointer
    EXPECT_FLOAT_EQ(slider.Value(), 75.0f);
    MoveTo({900, 400});
    EXPECT_FLOAT_EQ(slider.Value(), 100.0f);
    Release({900, 400});
    MoveTo({100, 110});  // released: moves no longer drag
    EXPECT_FLOAT_EQ(slider.Value(), 100.0f);
    EXPECT_EQ(values, (std::vector<float>{25.0f, 75.0f, 100.0f}));
    EXPECT_EQ(slider.Dragger().CodeStyle().Find(StyleProperty::Left)->index(), 0u);

    slider.SetValueWithoutNotify(-5.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(values.size(), 3u);

    SliderInt& steps =
        Root().Add(std::make_unique<SliderInt>(0, 4)).Absolute().Left(100).Top(200).Size(200, 20);
    Layout();
    ClickAt({160, 210});  // 1.2 rounds to 1
    EXPECT_EQ(steps.Value(), 1);
}

TEST_F(Widgets, DropDownPicksFromAListOnTheTopLayer) {
    DropDown& dropdown =
        Root()
            .Add(std::make_unique<DropDown>(std::vector<std::string>{"Fácil", "Normal", "Difícil"}, 0))
            .Size(200, 30);
    std::vector<int> picked;
    dropdown.OnValueChanged([&](int index) { picked.push_back(index); });
    Click(dropdown);
    ASSERT_TRUE(dropdown.IsOpen());
    Element* popup = dropdown.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(panel.TopLayer().IsAncestorOf(*popup));
    ASSERT_EQ(popup->ChildCount(), 3u);
    Layout();
    EXPECT_FLOAT_EQ(popup->WorldBound().y, dropdown.WorldBound().Bottom());
    Click(popup->ChildAt(2));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Index(), 2);
    EXPECT_EQ(dropdown.Value(), "Difícil");
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(panel.TopLayer().ChildCount(), 0u);

    // A click outside the list closes it and picks nothing, and so does Escape.
    Click(dropdown);
    ASSERT_TRUE(dropdown.IsOpen());
    ClickAt({1200, 800});
    EXPECT_FALSE(dropdown.IsOpen());
    Click(dropdown);
    Press(Key::Escape);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(picked.size(), 1u);

    // Removing an open dropdown takes its popup along.
    Click(dropdown);
    ASSERT_TRUE(dropdown.IsOpen());
    dropdown.RemoveFromHierarchy();
    EXPECT_EQ(panel.TopLayer().ChildCount(), 0u);
}

struct ScrollFixture : Widgets {
    ScrollView& view = Root().Add(std::make_unique<ScrollView>()).Absolute().Left(0).Top(0).Size(200, 100);
    std::vector<Button*> rows;

    void Fill(int count) {
        view.Clear();
        rows.clear();
        for (int i = 0; i < count; ++i) {
            rows.push_back(&view.Add(std::make_unique<Button>(std::to_string(i))).Height(30));
        }
        Layout();
    }
};

TEST_F(ScrollFixture, OffsetStaysWithinTheContentAndTheWheelMovesIt) {
    Fill(10);  // 300 tall in a 100 tall view
    EXPECT_EQ(view.MaxScrollOffset(), (Vector2{0, 200}));
    EXPECT_EQ(view.VerticalScroller().Style().display, Display::Flex);
    MoveTo({50, 50});
    panel.Wheel(0, 1);
    EXPECT_EQ(view.ScrollOffset(), (Vector2{0, ScrollView::kWheelStep}));
    panel.Wheel(0, 100);
    EXPECT_EQ(view.ScrollOffset(), (Vector2{0, 200}));
    view.ScrollTo({30, -50});
    EXPECT_EQ(view.ScrollOffset(), (Vector2{0, 0}));

    // Hit testing sees the scrolled content and only inside the viewport.
    view.ScrollTo({0, 95});
    Layout();
    EXPECT_EQ(panel.Pick({50, 10}), rows[3]);
    EXPECT_EQ(panel.Pick({50, 150}), nullptr);  // row 8 sits there, clipped
    EXPECT_FLOAT_EQ(rows[3]->WorldBound().y, -5.0f);

    // The thumb shows a third of the track, a little under half way down.
    Layout();
    EXPECT_EQ(view.VerticalScroller().ChildAt(0).Style().height, Length::Percent(100.0f / 3.0f));

    // Content that fits hides the bar and brings the offset back.
    Fill(2);
    EXPECT_EQ(view.ScrollOffset(), (Vector2{0, 0}));
    EXPECT_EQ(view.VerticalScroller().Style().display, Display::None);
}

TEST_F(ScrollFixture, RestoredOffsetSurvivesARebuild) {
    Fill(10);
    view.ScrollTo({0, 120});
    const Vector2 kept = view.ScrollOffset();
    Fill(0);  // the rebuild lays out empty content once: nothing to scroll
    EXPECT_EQ(view.ScrollOffset(), (Vector2{0, 0}));
    view.ScrollTo(kept);
    Fill(10);
    EXPECT_EQ(view.ScrollOffset(), kept);
    // Shorter content than before: as far as it goes.
    view.ScrollTo({0, 150});
    Fill(5);
    EXPECT_EQ(view.ScrollOffset(), (Vector2{0, 50}));
}

TEST_F(ScrollFixture, DraggingTheContentScrollsAndCancelsTheClick) {
    Fill(10);
    int clicks = 0;
    rows[1]->OnClick([&] { ++clicks; });
    Press({50, 45});
    MoveTo({50, 25});
    MoveTo({50, 5});
    Release({50, 5});
    EXPECT_EQ(view.ScrollOffset(), (Vector2{0, 40}));
    EXPECT_EQ(clicks, 0);
    // A press that barely moves is still a click.
    view.ScrollTo({0, 0});
    Layout();
    Press({50, 45});
    MoveTo({52, 46});
    Release({52, 46});
    EXPECT_EQ(clicks, 1);
    view.ScrollIntoView(*rows[8]);
    EXPECT_EQ(view.ScrollOffset(), (Vector2{0, 170}));
}

TEST_F(Widgets, ToggleFlipsOnClick) {
    Toggle& toggle = Root().Add(std::make_unique<Toggle>("Som")).Size(120, 24);
    std::vector<bool> values;
    toggle.OnValueChanged([&](bool v) { values.push_back(v); });
    Click(toggle);
    EXPECT_TRUE(toggle.Value());
    EXPECT_TRUE(toggle.HasClass("toggle--checked"));
    Click(toggle);
    toggle.SetValueWithoutNotify(true);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_EQ(toggle.Text(), "Som");
}

TEST_F(Widgets, TooltipShowsAfterARestAndGoesOnLeave) {
    Root().Add(std::make_unique<Button>("?")).Size(40, 40).Tooltip("Ajuda");
    Layout();
    MoveTo({20, 20});
    panel.Update(0.3);
    EXPECT_EQ(panel.Tooltip(), nullptr);
    panel.Update(0.3);
    ASSERT_NE(panel.Tooltip(), nullptr);
    EXPECT_EQ(static_cast<Label*>(panel.Tooltip())->Text(), "Ajuda");
    EXPECT_TRUE(panel.TopLayer().IsAncestorOf(*panel.Tooltip()));
    EXPECT_EQ(panel.Pick({35, 40}), nullptr);  // the tooltip never takes the pointer
    MoveTo({500, 500});
    EXPECT_EQ(panel.Tooltip(), nullptr);
}

// A screen can go away under a resting pointer (a click on it hid it): what it hid keeps no tooltip, shown
// or pending.
TEST_F(Widgets, AHiddenElementShowsNoTooltip) {
    Element& screen = Root().Add(std::make_unique<Element>()).Size(100, 100);
    screen.Add(std::make_unique<Button>("?")).Size(40, 40).Tooltip("Ajuda");
    Layout();
    MoveTo({20, 20});
    panel.Update(0.6);
    ASSERT_NE(panel.Tooltip(), nullptr);
    screen.Hide();
    panel.Update(0.1);
    EXPECT_EQ(panel.Tooltip(), nullptr);
    // Nor does it come back while the pointer rests.
    panel.Update(1.0);
    EXPECT_EQ(panel.Tooltip(), nullptr);

    screen.Show();
    Layout();
    MoveTo({21, 20});
    screen.Hide();
    panel.Update(0.6);
    panel.Update(0.6);
    EXPECT_EQ(panel.Tooltip(), nullptr) << "nor one still waiting for its delay";
}

TEST_F(Widgets, LabelsAreMeasuredThroughThePanelsMeasurer) {
    Label& label = Root().Add(std::make_unique<Label>("abcd")).AlignSelf(Align::FlexStart).FontSize(20);
    Layout();
    EXPECT_FLOAT_EQ(label.LayoutBox().width, 40.0f);  // 4 × half an em
    EXPECT_FLOAT_EQ(label.LayoutBox().height, 24.0f);
    label.Text("abcdefgh");
    Layout();
    EXPECT_FLOAT_EQ(label.LayoutBox().width, 80.0f);

    SimpleTextMeasurer simple;
    FontSpec font;
    font.size = 10.0f;
    font.whiteSpace = WhiteSpace::Normal;
    const MeasuredSize wrapped = simple.Measure("aa bb  cc", font, 30.0f);
    EXPECT_FLOAT_EQ(wrapped.width, 25.0f);  // "aa bb" fits in 30
    EXPECT_FLOAT_EQ(wrapped.height, 24.0f);
}

TEST(ImagePlacement, ContainCoverAndStretch) {
    Image image("art/hero.png");
    image.NaturalSize(200, 100);
    image.Fit(ImageFit::Contain);
    Image::Placement contain = image.Place(100, 100);
    EXPECT_EQ(contain.destination, (Rect{0, 25, 100, 50}));
    image.Fit(ImageFit::Cover);
    Image::Placement cover = image.Place(100, 100);
    EXPECT_EQ(cover.destination, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(cover.source, (Rect{0.25f, 0, 0.5f, 1}));
    image.Fit(ImageFit::Stretch);
    EXPECT_EQ(image.Place(100, 100).source, (Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace Velmo::Engine
