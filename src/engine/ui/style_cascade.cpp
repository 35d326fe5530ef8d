/*
 * Turns the sheets, the parent's style and an element's own declarations into one computed style,
 * or into the list of rules behind it. Both entry points gather matches through the same sort, so
 * MatchRules lists the rules in the order ComputeStyle applies them.
 */
#include "engine/ui/style_cascade.h"

#include <algorithm>

namespace Velmo::Engine {

namespace {

void CollectSorted(const StyleTarget& target, std::span<const StyleSheet* const> sheets,
                   std::vector<MatchedRule>& matches) {
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // A null sheet is skipped but keeps its place, so the number recorded is the position in
        // the span.
        if (sheets[i]) sheets[i]->CollectMatches(target, static_cast<std::uint32_t>(i), matches);
    }
    std::sort(matches.begin(), matches.end(), [](const MatchedRule& a, const MatchedRule& b) {
        // std::sort is not stable, yet a full tie can only be one rule matched through two of its
        // selectors, and both entries hold the same declarations.
        if (a.specificity != b.specificity) return a.specificity < b.specificity;
        if (a.sheet != b.sheet) return a.sheet < b.sheet;
        return a.rule < b.rule;
    });
}

}  // namespace

void ApplyDeclarations(ComputedStyle& style, const StyleDeclarations& declarations) {
    for (const StyleDeclaration& declaration : declarations.Entries()) {
        ApplyDeclaration(style, declaration.property, declaration.value);
    }
}

// The result points into the sheets' rules, so it must not outlive them.
std::vector<MatchedRule> MatchRules(const StyleTarget& target, std::span<const StyleSheet* const> sheets) {
    std::vector<MatchedRule> matches;
    CollectSorted(target, sheets, matches);
    return matches;
}

ComputedStyle ComputeStyle(const StyleTarget& target, const ComputedStyle* parent,
                           std::span<const StyleSheet* const> sheets, const StyleDeclarations* inlineStyle,
                           const StyleDeclarations* codeStyle) {
    ComputedStyle style;
    if (parent) InheritFrom(style, *parent);
    // Restyling visits every element; the list of matches keeps its room from one call to the next.
    thread_local std::vector<MatchedRule> matches;
    matches.clear();
    CollectSorted(target, sheets, matches);
    for (const MatchedRule& match : matches) ApplyDeclarations(style, *match.declarations);
    if (inlineStyle) ApplyDeclarations(style, *inlineStyle);
    if (codeStyle) ApplyDeclarations(style, *codeStyle);
    return style;
}

}  // namespace Velmo::Engine
