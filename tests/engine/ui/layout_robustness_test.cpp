// Nothing a style, a measure function or the caller hands the layout (NaN, infinities, negative or huge
// sizes, trees thousands deep) makes it crash or put a non-finite number into a box.

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "test_style.h"

namespace Velmo::Engine {
namespace {

using Testing::LayoutTree;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

void ExpectSaneBoxes(const LayoutNode& node) {
    std::vector<const LayoutNode*> pending{&node};
    while (!pending.empty()) {
        const LayoutNode* current = pending.back();
        pending.pop_back();
        const Rect& box = current->Layout();
        ASSERT_TRUE(std::isfinite(box.x) && std::isfinite(box.y)) << box.x << "," << box.y;
        ASSERT_TRUE(std::isfinite(box.width) && box.width >= 0.0f) << box.width;
        ASSERT_TRUE(std::isfinite(box.height) && box.height >= 0.0f) << box.height;
        pending.insert(pending.end(), current->Children().begin(), current->Children().end());
    }
}

TEST(LayoutRobustnessTest, BadStyleNumbersGiveFiniteBoxes) {
    const std::vector<std::function<void(ComputedStyle&)>> damage = {
        [](ComputedStyle& s) { s.width = Length::Px(kNaN); },
        [](ComputedStyle& s) { s.height = Length::Px(kInf); },
        [](ComputedStyle& s) { s.width = Length::Px(-50.0f); },
        [](ComputedStyle& s) { s.width = Length::Percent(kInf); },
        [](ComputedStyle& s) { s.height = Length::Percent(1.0e30f); },
        [](ComputedStyle& s) { s.minWidth = Length::Px(kInf); },
        [](ComputedStyle& s) { s.maxHeight = Length::Px(-kInf); },
        [](ComputedStyle& s) { s.minHeight = Length::Px(500.0f), s.maxHeight = Length::Px(10.0f); },
        [](ComputedStyle& s) { s.flexBasis = Length::Px(-kInf); },
        [](ComputedStyle& s) { s.flexGrow = kInf; },
        [](ComputedStyle& s) { s.flexGrow = 3.0e38f; },
        [](ComputedStyle& s) { s.flexShrink = kNaN; },
        [](ComputedStyle& s) { s.flexShrink = -4.0f; },
        [](ComputedStyle& s) { s.margin[0] = Length::Px(kInf); },
        [](ComputedStyle& s) { s.margin[3] = Length::Px(-1.0e30f); },
        [](ComputedStyle& s) { s.padding[1] = Length::Px(kNaN); },
        [](ComputedStyle& s) { s.padding[2] = Length::Percent(-kInf); },
        [](ComputedStyle& s) { s.borderWidth[0] = kInf; },
        [](ComputedStyle& s) { s.borderWidth[3] = -kNaN; },
        [](ComputedStyle& s) { s.offset[0] = Length::Px(kNaN), s.offset[3] = Length::Px(kInf); },
        [](ComputedStyle& s) { s.position = Position::Absolute, s.offset[1] = Length::Percent(kInf); },
    };
    for (const char* direction : {"", "flex-direction: row; flex-wrap: wrap"}) {
        for (std::size_t i = 0; i < damage.size(); ++i) {
            SCOPED_TRACE(testing::Message() << direction << ", damage " << i);
            LayoutTree tree;
            LayoutNode& root = tree.Add(nullptr, direction);
            LayoutNode& victim = tree.Add(&root, "flex-grow: 1");
            tree.Add(&victim, "height: 20px; width: 50%");
            tree.Add(&root, "flex-grow: 1; height: 30px");
            damage[i](tree.StyleOf(victim));
            CalculateLayout(root, 400.0f, 300.0f);
            ExpectSaneBoxes(root);
        }
    }
}

TEST(LayoutRobustnessTest, BadMeasuresAndSpacesGiveFiniteBoxes) {
    const std::vector<MeasuredSize> answers = {
        {kNaN, kNaN}, {kInf, -kInf}, {-10.0f, 5.0f}, {3.0e38f, 3.0e38f}};
    const std::vector<std::pair<float, float>> spaces = {
        {kNaN, kNaN}, {kInf, kInf}, {-100.0f, -1.0f}, {0.0f, 0.0f}, {3.0e38f, 1.0f}};
    for (const MeasuredSize& answer : answers) {
        for (const auto& [width, height] : spaces) {
            LayoutTree tree;
            LayoutNode& root = tree.Add(nullptr, "flex-direction: row; padding: 5px");
            for (int i = 0; i < 3; ++i) {
                tree.Add(&root, "flex-grow: 1")
                    .SetMeasureFunction([answer](float, MeasureMode, float, MeasureMode) { return answer; });
            }
            CalculateLayout(root, width, height);
            ExpectSaneBoxes(root);
        }
    }
}

TEST(LayoutRobustnessTest, EmptySpaceGivesEmptyRoot) {
    LayoutTree tree;
    LayoutNode& root = tree.Add(nullptr, "padding: 10px");
    LayoutNode& child = tree.Add(&root, "flex-grow: 1");
    CalculateLayout(root, 0.0f, 0.0f);
    // A box is never smaller than its padding.
    EXPECT_EQ(root.Layout(), (Rect{0.0f, 0.0f, 20.0f, 20.0f}));
    EXPECT_EQ(child.Layout(), (Rect{10.0f, 10.0f, 0.0f, 0.0f}));
}

// Two thousand levels under the sanitisers' default stack, in both directions, with text at the bottom.
TEST(LayoutRobustnessTest, DeepTreesLayOut) {
    for (const char* direction : {"padding-left: 1px", "flex-direction: row; padding-top: 1px"}) {
        LayoutTree tree;
        LayoutNode* node = &tree.Add(nullptr, direction);
        LayoutNode& root = *node;
        for (int depth = 0; depth < 2000; ++depth) node = &tree.Add(node, direction);
        int calls = 0;
        LayoutNode& leaf = tree.Add(node, "");
        leaf.SetMeasureFunction(Testing::GlyphRows(10, 5.0f, 8.0f, &calls));
        CalculateLayout(root, 4000.0f, 3000.0f);
        ExpectSaneBoxes(root);
        // Measured a handful of times, not once per path through the levels above it.
        EXPECT_LE(calls, 8);
        EXPECT_EQ(leaf.Layout().x + leaf.Layout().y, 1.0f);
    }
}

TEST(LayoutRobustnessTest, HugeTreesStayFinite) {
    LayoutTree tree;
    LayoutNode& root = tree.Add(nullptr, "flex-direction: row; flex-wrap: wrap");
    for (int i = 0; i < 20000; ++i)
        tree.Add(&root, i % 2 ? "width: 1000000000px; height: 1000000000px" : "flex-grow: 1");
    CalculateLayout(root, 1600.0f, kNaN);
    ExpectSaneBoxes(root);
}

}  // namespace
}  // namespace Velmo::Engine
