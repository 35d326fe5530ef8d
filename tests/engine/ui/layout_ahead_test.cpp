// A container lays out an item that can neither grow nor shrink as soon as it is measured, rather than
// after its lines are settled. With room to spare, an item that may shrink never does, so the same tree
// with and without `flex-shrink: 0` must give the same boxes, the same measuring and, on relayout, the
// same reports of what moved.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_style.h"

namespace Velmo::Engine {
namespace {

using Testing::GlyphRows;
using Testing::LayoutTree;

struct Tree {
    LayoutTree tree;
    LayoutNode* root = nullptr;
    std::vector<LayoutNode*> nodes;
    std::vector<LayoutNode*> labels;
    std::vector<int> calls = std::vector<int>(16);

    // Each item of the root column is one of the cases; `fixed` is added to each.
    explicit Tree(const std::string& fixed) {
        root = &Add(nullptr, "padding: 5px; align-items: stretch");
        // Stretched across, with margins and limits.
        Text(Add(root, fixed + "margin: 3px 7px; min-width: 40px; max-width: 300px"), 36);
        // Its own width, centred; percentages inside resolve against its height once laid out.
        LayoutNode& box = Add(root, fixed + "width: 120px; height: 60px; align-self: center; padding: 10%");
        Add(&box, "height: 50%");
        Text(Add(&box, "flex-grow: 1"), 9);
        // A wrapping row of cards whose heights come from their texts.
        LayoutNode& grid = Add(root, fixed + "flex-direction: row; flex-wrap: wrap; border-width: 2px");
        for (int i = 0; i < 5; ++i) {
            LayoutNode& card = Add(&grid, "width: 30%; padding: 4px; margin-bottom: 3px");
            Text(card, 6 + i * 7);
            Text(Add(&card, "flex-direction: row; justify-content: space-between"), 4);
        }
        // Offset after layout, and an absolutely placed child.
        LayoutNode& shifted = Add(root, fixed + "height: 40px; top: 5px; left: -3px");
        Add(&shifted, "position: absolute; right: 4px; bottom: 4px; width: 10px; height: 10px");
        // Fixed along the column, sized by its content across.
        Text(Add(root, fixed + "align-self: flex-start; height: 30px"), 12);
    }

    LayoutNode& Add(LayoutNode* parent, const std::string& css) {
        LayoutNode& node = tree.Add(parent, css);
        nodes.push_back(&node);
        return node;
    }

    void Text(LayoutNode& parent, int glyphs) {
        LayoutNode& label = Add(&parent, "");
        label.SetMeasureFunction(GlyphRows(glyphs, 7.0f, 16.0f, &calls[labels.size()]));
        labels.push_back(&label);
    }

    std::vector<bool> NewLayouts() {
        std::vector<bool> flags;
        for (LayoutNode* node : nodes) {
            flags.push_back(node->HasNewLayout());
            node->ClearNewLayout();
        }
        return flags;
    }
};

void ExpectSameBoxes(const Tree& a, const Tree& b) {
    ASSERT_EQ(a.nodes.size(), b.nodes.size());
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        EXPECT_EQ(a.nodes[i]->Layout(), b.nodes[i]->Layout()) << "node " << i;
    }
}

TEST(LayoutAheadTest, ItemsThatCannotFlexLayOutAsItemsThatNeedNot) {
    Tree fixed("flex-shrink: 0; ");
    Tree flexible("");
    for (float width : {400.0f, 250.0f}) {
        CalculateLayout(*fixed.root, width, 1000.0f);
        CalculateLayout(*flexible.root, width, 1000.0f);
        ExpectSameBoxes(fixed, flexible);
        EXPECT_EQ(fixed.calls, flexible.calls);
        EXPECT_EQ(fixed.NewLayouts(), flexible.NewLayouts()) << "at width " << width;
    }
    EXPECT_GT(fixed.labels[0]->Layout().height, 16.0f) << "the narrower column wraps the first text";

    // One text grows: only what it pushes reports a new layout.
    for (Tree* tree : {&fixed, &flexible}) {
        tree->labels[2]->SetMeasureFunction(GlyphRows(40, 7.0f, 16.0f, &tree->calls[2]));
        CalculateLayout(*tree->root, 250.0f, 1000.0f);
    }
    ExpectSameBoxes(fixed, flexible);
    EXPECT_EQ(fixed.calls, flexible.calls);
    const std::vector<bool> moved = fixed.NewLayouts();
    EXPECT_EQ(moved, flexible.NewLayouts());
    EXPECT_FALSE(moved[1]) << "the first item is above the change";
}

}  // namespace
}  // namespace Velmo::Engine
