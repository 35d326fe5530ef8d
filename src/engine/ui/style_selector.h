#pragma once

// Selectors of the toolkit's style sheets and what they are matched against.
//
// A selector is a chain of compound selectors (`button.primary:hover`) joined by descendant (blank) or
// child (`>`) combinators. A compound holds a kind (the element's tag name, or `*`), `#name`, `.class`
// and the pseudo classes `:hover`, `:active`, `:focus` and `:disabled`. Matching runs right to left, as
// browsers do, against a StyleTarget, which the element layer implements.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/ui/css_error_list.h"
#include "engine/ui/css_tokenizer.h"

namespace Velmo::Engine {

enum class PseudoClass : std::uint8_t { Hover = 1, Active = 2, Focus = 4, Disabled = 8 };
using PseudoClassSet = std::uint8_t;  // PseudoClass bits

constexpr PseudoClassSet operator|(PseudoClass a, PseudoClass b) {
    return static_cast<PseudoClassSet>(static_cast<PseudoClassSet>(a) | static_cast<PseudoClassSet>(b));
}
constexpr bool Has(PseudoClassSet set, PseudoClass state) {
    return (set & static_cast<PseudoClassSet>(state)) != 0;
}

// What a selector sees of an element: its kind, name, classes, parent and interaction state.
class StyleTarget {
public:
    virtual ~StyleTarget() = default;

    virtual std::string_view StyleKind() const = 0;
    // Empty when the element has no name.
    virtual std::string_view StyleName() const = 0;
    virtual std::span<const std::string> StyleClasses() const = 0;
    // Null at the root.
    virtual const StyleTarget* StyleParent() const = 0;
    virtual PseudoClassSet StyleStates() const = 0;
};

// (ids, classes and pseudo classes, kinds) packed so that comparing the numbers compares specificities.
using Specificity = std::uint32_t;
constexpr Specificity MakeSpecificity(std::uint32_t ids, std::uint32_t classes, std::uint32_t kinds) {
    const auto cap = [](std::uint32_t n) { return n > 1023 ? 1023u : n; };
    return cap(ids) << 20 | cap(classes) << 10 | cap(kinds);
}

struct CompoundSelector {
    std::string kind;  // empty for any kind
    std::vector<std::string> names;
    std::vector<std::string> classes;
    PseudoClassSet states = 0;

    bool Matches(const StyleTarget& target) const;
};

enum class Combinator : std::uint8_t { Descendant, Child };

struct Selector {
    std::vector<CompoundSelector> compounds;  // left to right, never empty
    std::vector<Combinator> combinators;      // combinators[i] joins compounds[i] and compounds[i + 1]

    Specificity GetSpecificity() const;
    // The compound the target itself must match.
    const CompoundSelector& Subject() const { return compounds.back(); }
    bool Matches(const StyleTarget& target) const;
};

// A comma separated selector list from a rule's prelude; nothing, with faults reported, when any
// selector of the list is bad (as in CSS, one bad selector drops the rule).
std::vector<Selector> ParseSelectorList(std::span<const CssToken> tokens, CssErrorList& errors);

// A selector list written in code, such as a query for elements.
Result<std::vector<Selector>> ParseSelectors(std::string_view text);

}  // namespace Velmo::Engine
