#pragma once

// The cascade: what an element's style comes to.
//
// In order, later winning: the defaults of ComputedStyle; the inherited properties of the parent's
// computed style; the rules of the sheets that match, by specificity, then by sheet, then by source
// order; the element's `style` attribute; and last the style set in code.

#include <span>
#include <vector>

#include "engine/ui/style.h"
#include "engine/ui/style_sheet.h"

namespace Velmo::Engine {

// `sheets` are in cascade order: the document's sheet first, then those carried by ancestors nearer the
// element (or the element itself). Null parent at the root; null declarations where there are none.
ComputedStyle ComputeStyle(const StyleTarget& target, const ComputedStyle* parent,
                           std::span<const StyleSheet* const> sheets, const StyleDeclarations* inlineStyle,
                           const StyleDeclarations* codeStyle);

// The matching rules in the order they apply, for tools that show why an element looks as it does.
std::vector<MatchedRule> MatchRules(const StyleTarget& target, std::span<const StyleSheet* const> sheets);

// Applies every declaration in order.
void ApplyDeclarations(ComputedStyle& style, const StyleDeclarations& declarations);

}  // namespace Velmo::Engine
