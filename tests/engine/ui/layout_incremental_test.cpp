// Relayout does only the work a change calls for: clean subtrees answer from their cache, and only the
// boxes that moved report a new layout.

#include <vector>

#include <gtest/gtest.h>

#include "test_style.h"

namespace Velmo::Engine {
namespace {

using Testing::GlyphRows;
using Testing::LayoutTree;

// A page of 50 rows of 10 cards, each card holding a title and a wrapping body: 1,551 nodes.
struct Page {
    static constexpr int kRows = 50;
    static constexpr int kCards = 10;

    LayoutTree tree;
    LayoutNode* root = nullptr;
    std::vector<LayoutNode*> rows;
    std::vector<LayoutNode*> labels;
    std::vector<int> calls;

    Page() {
        calls.resize(kRows * kCards * 2);
        root = &tree.Add(nullptr, "padding: 8px");
        for (int r = 0; r < kRows; ++r) {
            rows.push_back(&tree.Add(root, "flex-direction: row; flex-shrink: 0; margin-bottom: 4px"));
            for (int c = 0; c < kCards; ++c) {
                LayoutNode& card = tree.Add(rows.back(), "width: 150px; padding: 4px");
                for (int part = 0; part < 2; ++part) {
                    LayoutNode& label = tree.Add(&card, "");
                    const int index = static_cast<int>(labels.size());
                    label.SetMeasureFunction(GlyphRows(part == 0 ? 8 : 30, 7.0f, 16.0f, &calls[index]));
                    labels.push_back(&label);
                }
            }
        }
    }

    int TotalCalls() const {
        int total = 0;
        for (int count : calls) total += count;
        return total;
    }

    void ClearFlags(LayoutNode& node) {
        node.ClearNewLayout();
        for (LayoutNode* child : node.Children()) ClearFlags(*child);
    }
};

TEST(LayoutIncrementalTest, ChangingOneLabelMeasuresOnlyThatLabel) {
    Page page;
    CalculateLayout(*page.root, 1600.0f, 900.0f);
    EXPECT_FALSE(page.root->IsDirty());
    const std::vector<int> before = page.calls;
    page.ClearFlags(*page.root);

    // A longer text in the body of card 3 of row 10: one more line.
    const int changed = (10 * Page::kCards + 3) * 2 + 1;
    LayoutNode& label = *page.labels[changed];
    const float oldHeight = label.Layout().height;
    label.SetMeasureFunction(GlyphRows(60, 7.0f, 16.0f, &page.calls[changed]));
    EXPECT_TRUE(page.root->IsDirty());
    CalculateLayout(*page.root, 1600.0f, 900.0f);

    for (std::size_t i = 0; i < page.calls.size(); ++i) {
        if (static_cast<int>(i) != changed) {
            EXPECT_EQ(page.calls[i], before[i]) << "label " << i;
        }
    }
    EXPECT_GE(page.calls[changed], 1);
    EXPECT_GT(label.Layout().height, oldHeight);
    EXPECT_TRUE(label.HasNewLayout());
    // Rows below it moved down; rows above it did not move.
    EXPECT_TRUE(page.rows[11]->HasNewLayout());
    EXPECT_FALSE(page.rows[9]->HasNewLayout());
    EXPECT_FALSE(page.labels[0]->HasNewLayout());
}

TEST(LayoutIncrementalTest, CleanTreeInTheSameSpaceDoesNoWork) {
    Page page;
    CalculateLayout(*page.root, 1600.0f, 900.0f);
    const int calls = page.TotalCalls();
    const Rect last = page.labels.back()->Layout();
    page.ClearFlags(*page.root);

    CalculateLayout(*page.root, 1600.0f, 900.0f);
    EXPECT_EQ(page.TotalCalls(), calls);
    EXPECT_FALSE(page.root->HasNewLayout());
    EXPECT_FALSE(page.labels.back()->HasNewLayout());
    EXPECT_EQ(page.labels.back()->Layout(), last);
}

TEST(LayoutIncrementalTest, NewSpaceOrStyleLaysOutAgain) {
    LayoutTree tree;
    LayoutNode& root = tree.Add(nullptr, "flex-direction: row");
    LayoutNode& fixed = tree.Add(&root, "width: 100px; flex-shrink: 0");
    LayoutNode& rest = tree.Add(&root, "flex-grow: 1; flex-basis: 0px; align-self: flex-start");
    int calls = 0;
    rest.SetMeasureFunction(GlyphRows(40, 10.0f, 10.0f, &calls));
    CalculateLayout(root, 300.0f, 100.0f);
    EXPECT_EQ(rest.Layout(), (Rect{100.0f, 0.0f, 200.0f, 20.0f}));
    const int measured = calls;

    // Wider, so the text takes one line.
    CalculateLayout(root, 500.0f, 100.0f);
    EXPECT_GT(calls, measured);
    EXPECT_EQ(rest.Layout(), (Rect{100.0f, 0.0f, 400.0f, 10.0f}));

    tree.StyleOf(fixed).width = Length::Px(250.0f);
    fixed.MarkDirty();
    CalculateLayout(root, 500.0f, 100.0f);
    EXPECT_EQ(fixed.Layout().width, 250.0f);
    EXPECT_EQ(rest.Layout(), (Rect{250.0f, 0.0f, 250.0f, 20.0f}));
}

TEST(LayoutIncrementalTest, TreeChangesMarkTheParentDirty) {
    LayoutTree tree;
    LayoutNode& root = tree.Add(nullptr, "");
    LayoutNode& first = tree.Add(&root, "height: 10px");
    LayoutNode& second = tree.Add(&root, "height: 20px");
    CalculateLayout(root, 100.0f, 100.0f);
    EXPECT_EQ(second.Layout().y, 10.0f);

    root.RemoveChild(&first);
    EXPECT_TRUE(root.IsDirty());
    EXPECT_EQ(first.Parent(), nullptr);
    CalculateLayout(root, 100.0f, 100.0f);
    EXPECT_EQ(second.Layout().y, 0.0f);

    root.InsertChild(&first, 1);
    CalculateLayout(root, 100.0f, 100.0f);
    EXPECT_EQ(first.Layout().y, 20.0f);

    {
        LayoutNode temporary;
        root.InsertChild(&temporary, 0);
        ASSERT_EQ(root.Children().size(), 3u);
    }
    EXPECT_EQ(root.Children().size(), 2u);
    EXPECT_TRUE(root.IsDirty());
}

// A subtree given zero boxes while hidden gets its boxes back when shown, though its own children never
// changed.
TEST(LayoutIncrementalTest, HiddenSubtreeComesBackWhole) {
    LayoutTree tree;
    LayoutNode& root = tree.Add(nullptr, "");
    LayoutNode& panel = tree.Add(&root, "padding: 5px");
    LayoutNode& inner = tree.Add(&panel, "height: 20px");
    LayoutNode& leaf = tree.Add(&inner, "width: 30px; height: 10px; margin-left: 7px");
    CalculateLayout(root, 100.0f, 100.0f);
    const Rect innerBox = inner.Layout();
    const Rect leafBox = leaf.Layout();

    tree.StyleOf(panel).display = Display::None;
    panel.MarkDirty();
    CalculateLayout(root, 100.0f, 100.0f);
    EXPECT_EQ(leaf.Layout(), Rect{});
    EXPECT_EQ(panel.Layout(), Rect{});

    tree.StyleOf(panel).display = Display::Flex;
    panel.MarkDirty();
    CalculateLayout(root, 100.0f, 100.0f);
    EXPECT_EQ(inner.Layout(), innerBox);
    EXPECT_EQ(leaf.Layout(), leafBox);
}

}  // namespace
}  // namespace Velmo::Engine
