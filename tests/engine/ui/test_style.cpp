/*
 * Builds styles and node trees for layout tests from short CSS strings. ParseStyle cuts the text
 * at semicolons, spreads the shorthands over their single properties and passes each one to Apply,
 * which picks the type of value the property needs and hands it to the engine's ApplyDeclaration.
 * LayoutTree::Add stores such a style together with its node, and GlyphRows makes a measuring
 * function for leaves that stand for text.
 */
#include "test_style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace Velmo::Testing {
namespace {

using Engine::Length;
using Engine::StyleProperty;

// Strips spaces only, so tabs and line breaks stay. The result is a view into the caller's
// characters and lives no longer than they do.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Trimming on each round swallows runs of spaces, so no empty word is returned.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        const std::size_t end = text.find(' ');
        words.push_back(text.substr(0, end));
        // With npos as its start, substr would throw, so the last word needs a case of its own.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end);
    }
    return words;
}

// The copy supplies the terminating null that strtof needs and a view does not promise. Text that
// is no number gives 0.
float Number(std::string_view text) { return std::strtof(std::string(text).c_str(), nullptr); }

// A number without a unit counts as pixels: "50%" gives Percent(50), while "12px" and "12" both
// give Px(12).
Length ParseLength(std::string_view text) {
    if (text == "auto") return Length::Auto();
    if (text.ends_with("%")) return Length::Percent(Number(text.substr(0, text.size() - 1)));
    if (text.ends_with("px")) text.remove_suffix(2);
    return Length::Px(Number(text));
}

// Keywords in the order of their enum.
const std::vector<std::string_view>* Keywords(StyleProperty property) {
    // The lists are static because the function returns pointers to them. A word's index becomes
    // the enum value, so moving a word changes what it means.
    static const std::vector<std::string_view> display{"flex", "none"};
    static const std::vector<std::string_view> position{"relative", "absolute"};
    static const std::vector<std::string_view> direction{"column", "column-reverse", "row", "row-reverse"};
    static const std::vector<std::string_view> wrap{"nowrap", "wrap", "wrap-reverse"};
    static const std::vector<std::string_view> justify{"flex-start",    "center",       "flex-end",
                                                       "space-between", "space-around", "space-evenly"};
    static const std::vector<std::string_view> align{"auto",    "flex-start",    "center",      "flex-end",
                                                     "stretch", "space-between", "space-around"};
    switch (property) {
        case StyleProperty::Display:
            return &display;
        case StyleProperty::Position:
            return &position;
        case StyleProperty::FlexDirection:
            return &direction;
        case StyleProperty::FlexWrap:
            return &wrap;
        case StyleProperty::JustifyContent:
            return &justify;
        case StyleProperty::AlignItems:
        case StyleProperty::AlignSelf:
        case StyleProperty::AlignContent:
            return &align;
        default:
            return nullptr;
    }
}

void Apply(Engine::ComputedStyle& style, StyleProperty property, std::string_view value) {
    if (const auto* keywords = Keywords(property)) {
        // For flex-direction "row" is found at index 2, and 2 is applied. An unknown word matches
        // nothing and leaves the style as it was.
        for (std::size_t i = 0; i < keywords->size(); ++i) {
            if ((*keywords)[i] == value) {
                Engine::ApplyDeclaration(style, property, static_cast<std::uint8_t>(i));
            }
        }
    } else if (property == StyleProperty::FlexGrow || property == StyleProperty::FlexShrink ||
               (property >= StyleProperty::BorderTopWidth && property <= StyleProperty::BorderLeftWidth)) {
        // These properties take a plain float, so "3px" becomes 3.0f; a Length would not fit. The
        // range test above relies on the four border widths being neighbours in the enum.
        if (value.ends_with("px")) value.remove_suffix(2);
        Engine::ApplyDeclaration(style, property, Number(value));
    } else {
        // Whatever is left is read as a length. For a property of another type, such as color,
        // ApplyDeclaration ignores the length, which is how such declarations get skipped.
        Engine::ApplyDeclaration(style, property, ParseLength(value));
    }
}

// top right bottom left, from one to four values as in CSS.
void ApplySides(Engine::ComputedStyle& style, StyleProperty top, std::string_view value) {
    const std::vector<std::string_view> words = Words(value);
    if (words.empty() || words.size() > 4) return;
    // The row is the number of words less one, the column the side, and the entry the word to use.
    // "0 auto" takes {0, 1, 0, 1}: top and bottom get 0, right and left get auto.
    static constexpr std::array<std::array<int, 4>, 4> kPick{
        {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}}};
    for (int side = 0; side < 4; ++side) {
        // Adding the side to top works only while the enum lists the four sides in a row as top,
        // right, bottom, left.
        Apply(style, static_cast<StyleProperty>(static_cast<int>(top) + side),
              words[kPick[words.size() - 1][side]]);
    }
}

}  // namespace

Engine::ComputedStyle ParseStyle(std::string_view css) {
    Engine::ComputedStyle style;
    while (!css.empty()) {
        const std::size_t end = css.find(';');
        const std::string_view declaration = css.substr(0, end);
        // The text must advance before the continue below, or a piece without a colon would be
        // read forever.
        css = end == std::string_view::npos ? std::string_view{} : css.substr(end + 1);
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trim(declaration.substr(0, colon));
        const std::string_view value = Trim(declaration.substr(colon + 1));
        // Declarations are applied in the order written, so in "margin: 4px; margin-left: 0" the
        // later one wins for the left side.
        if (name == "margin") {
            ApplySides(style, StyleProperty::MarginTop, value);
        } else if (name == "padding") {
            ApplySides(style, StyleProperty::PaddingTop, value);
        } else if (name == "border-width") {
            ApplySides(style, StyleProperty::BorderTopWidth, value);
        } else if (name == "flex") {
            const std::vector<std::string_view> words = Words(value);
            // Only the form with three values is read; "flex: 1" changes nothing.
            if (words.size() == 3) {
                Apply(style, StyleProperty::FlexGrow, words[0]);
                Apply(style, StyleProperty::FlexShrink, words[1]);
                Apply(style, StyleProperty::FlexBasis, words[2]);
            }
        } else if (StyleProperty property; Engine::StylePropertyFromName(name, property)) {
            Apply(style, property, value);
        }
    }
    return style;
}

Engine::LayoutNode::MeasureFunction GlyphRows(int count, float glyphWidth, float lineHeight, int* calls) {
    // Everything is captured by copy, including the pointer, so the counter behind calls must
    // outlive the returned function.
    return [=](float width, Engine::MeasureMode widthMode, float, Engine::MeasureMode) {
        if (calls != nullptr) ++*calls;
        const float line = static_cast<float>(count) * glyphWidth;
        float used = line;
        if (widthMode == Engine::MeasureMode::Exactly) used = width;
        if (widthMode == Engine::MeasureMode::AtMost) used = std::min(line, std::max(glyphWidth, width));
        // The small addition keeps a width that rounding left just under a multiple of glyphWidth
        // from losing a glyph. At least one glyph per line also avoids a division by zero below.
        const int perLine = std::max(1, static_cast<int>(std::floor((used + 0.001f) / glyphWidth)));
        // Division rounded up: 12 glyphs at 5 per line give (12 + 4) / 5 = 3 lines.
        const int lines = (count + perLine - 1) / perLine;
        return Engine::MeasuredSize{used, static_cast<float>(lines) * lineHeight};
    };
}

Engine::LayoutNode& LayoutTree::Add(Engine::LayoutNode* parent, std::string_view css) {
    // Each entry has its own allocation, so the style's address given to SetStyle and the node
    // reference returned stay valid when the vector grows.
    auto entry = std::make_unique<Entry>();
    entry->style = ParseStyle(css);
    entry->node.SetStyle(&entry->style);
    // The node goes in as the last child; with a null parent it becomes a root.
    if (parent != nullptr) parent->InsertChild(&entry->node, parent->Children().size());
    entries_.push_back(std::move(entry));
    return entries_.back()->node;
}

// Nodes are found by address, so asking for one that this tree did not create aborts the test run.
Engine::ComputedStyle& LayoutTree::StyleOf(const Engine::LayoutNode& node) {
    for (auto& entry : entries_) {
        if (&entry->node == &node) return entry->style;
    }
    std::abort();
}

}  // namespace Velmo::Testing
