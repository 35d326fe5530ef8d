#pragma once

// Test trees written as CSS, and a measured stand-in for text.
//
// Trees are written as CSS: "flex-direction: row; width: 50%; margin: 0 auto". Knows the layout
// properties and the shorthands margin, padding, flex and border-width; other declarations are skipped.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/layout_node.h"
#include "engine/ui/style.h"

namespace Velmo::Testing {

Engine::ComputedStyle ParseStyle(std::string_view css);

// Stands for a run of text: `count` glyphs of glyphWidth × lineHeight that wrap onto as many lines as the
// width needs. Its box is as wide as the space allows (at most one line's worth, at least one glyph), as a
// browser sizes a wrapping paragraph. Counts its calls into *calls when given.
Engine::LayoutNode::MeasureFunction GlyphRows(int count, float glyphWidth, float lineHeight,
                                              int* calls = nullptr);

// Owns the nodes and styles of a test tree, so a test can build one in a few lines.
class LayoutTree {
public:
    Engine::LayoutNode& Add(Engine::LayoutNode* parent, std::string_view css);
    Engine::ComputedStyle& StyleOf(const Engine::LayoutNode& node);

private:
    struct Entry {
        Engine::ComputedStyle style;
        Engine::LayoutNode node;
    };
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace Velmo::Testing
