/*
 * Parses selector text into chains of compounds and tests those chains against elements. The
 * parser walks one token span with a shared position; on a fault it records the place and goes on
 * at the next comma, so one pass can report faults in several selectors, though a single fault
 * still empties the whole list. Matching begins with the last compound, on the element itself, and
 * climbs through the parents for the rest.
 */
#include "engine/ui/style_selector.h"

#include <algorithm>

namespace Velmo::Engine {

namespace {

using Type = CssToken::Type;

bool HasClass(const StyleTarget& target, std::string_view name) {
    const auto classes = target.StyleClasses();
    return std::find(classes.begin(), classes.end(), name) != classes.end();
}

// Whether compounds[0..index] match with compounds[index] on the target.
bool MatchesFrom(const Selector& selector, std::size_t index, const StyleTarget& target) {
    if (!selector.compounds[index].Matches(target)) return false;
    if (index == 0) return true;
    const StyleTarget* ancestor = target.StyleParent();
    if (selector.combinators[index - 1] == Combinator::Child) {
        return ancestor && MatchesFrom(selector, index - 1, *ancestor);
    }
    // A nearer ancestor may fit this compound and still fail further left, so farther ones are
    // tried too. For `.a > .b .c` with c in b2, b2 in b1 and b1 in a, b2 fits `.b` but its parent
    // is not `.a`; the loop goes on to b1, whose parent is.
    for (; ancestor; ancestor = ancestor->StyleParent()) {
        if (MatchesFrom(selector, index - 1, *ancestor)) return true;
    }
    return false;
}

class SelectorParser {
public:
    SelectorParser(std::span<const CssToken> tokens, CssErrorList& errors)
        : tokens_(tokens), errors_(errors) {}

    std::vector<Selector> ParseList() {
        std::vector<Selector> selectors;
        bool ok = true;
        while (true) {
            Selector selector;
            if (ParseOne(selector)) {
                selectors.push_back(std::move(selector));
            } else {
                ok = false;
                while (!AtEnd() && !Peek().Is(Type::Comma)) ++pos_;
            }
            if (AtEnd()) break;
            ++pos_;  // the comma
        }
        // `a,` ends with an empty list: after the comma ParseOne finds no tokens and reports a
        // missing selector, so the good `a` is dropped too.
        if (!ok) selectors.clear();
        return selectors;
    }

private:
    const CssToken& Peek() const { return tokens_[pos_]; }
    // A rule's prelude is cut off before its brace and has no End token, while a whole tokenized
    // text can close with one; both count as the end.
    bool AtEnd() const { return pos_ >= tokens_.size() || tokens_[pos_].Is(Type::End); }
    bool SkipSpace() {
        bool skipped = false;
        while (!AtEnd() && Peek().Is(Type::Whitespace)) {
            ++pos_;
            skipped = true;
        }
        return skipped;
    }
    bool Fail(const CssToken& at, std::string_view message) {
        errors_.Add(at.line, at.column, message);
        return false;
    }
    bool FailHere(std::string_view message) {
        // Past the end there is no token to point at, so the fault is placed at the one before, or
        // at a default token when the span is empty.
        if (AtEnd()) {
            const CssToken& last = tokens_.empty() ? kEnd : tokens_[pos_ > 0 ? pos_ - 1 : 0];
            return Fail(last, message);
        }
        return Fail(Peek(), message);
    }

    bool ParseOne(Selector& selector) {
        SkipSpace();
        if (AtEnd() || Peek().Is(Type::Comma)) return FailHere("missing selector");
        while (true) {
            CompoundSelector compound;
            if (!ParseCompound(compound)) return false;
            selector.compounds.push_back(std::move(compound));
            // The blank is only remembered here, as it means a descendant step only if no `>`
            // follows: `a b` and `a > b` both have one after `a`.
            const bool blank = SkipSpace();
            if (AtEnd() || Peek().Is(Type::Comma)) return true;
            if (Peek().IsDelim('>')) {
                ++pos_;
                SkipSpace();
                selector.combinators.push_back(Combinator::Child);
            } else if (Peek().IsDelim('+') || Peek().IsDelim('~')) {
                return FailHere("only descendant and child ('>') combinators are supported");
            } else if (blank) {
                selector.combinators.push_back(Combinator::Descendant);
            } else {
                return FailHere("unexpected " + QuoteToken(Peek().source) + " in selector");
            }
            // Only a `>` can lead here with nothing after it, since blanks before the end or a
            // comma have already returned true above.
            if (AtEnd() || Peek().Is(Type::Comma)) return FailHere("missing selector after '>'");
        }
    }

    // Needs a current token, which ParseOne checks before each call. A kind or `*` can only come
    // first; the parts after it may come in any order.
    bool ParseCompound(CompoundSelector& compound) {
        bool any = false;
        if (Peek().Is(Type::Ident)) {
            compound.kind = Peek().text;
            ++pos_;
            any = true;
        } else if (Peek().IsDelim('*')) {
            ++pos_;
            any = true;
        }
        while (!AtEnd()) {
            const CssToken& token = Peek();
            if (token.Is(Type::Hash)) {
                compound.names.push_back(token.text);
                ++pos_;
            } else if (token.IsDelim('.')) {
                ++pos_;
                if (AtEnd() || !Peek().Is(Type::Ident)) return Fail(token, "expected a class name after '.'");
                compound.classes.push_back(Peek().text);
                ++pos_;
            } else if (token.Is(Type::Colon)) {
                ++pos_;
                if (!ParsePseudoClass(token, compound)) return false;
            } else if (token.Is(Type::OpenBracket)) {
                return Fail(token, "attribute selectors are not supported");
            } else {
                break;
            }
            any = true;
        }
        if (!any) {
            return FailHere(AtEnd() ? "missing selector"
                                    : "unexpected " + QuoteToken(Peek().source) + " in selector");
        }
        return true;
    }

    bool ParsePseudoClass(const CssToken& colon, CompoundSelector& compound) {
        if (AtEnd()) return Fail(colon, "expected a pseudo class after ':'");
        const CssToken& name = Peek();
        if (name.Is(Type::Colon)) return Fail(colon, "pseudo elements are not supported");
        if (!name.Is(Type::Ident)) {
            return Fail(name, "unsupported pseudo class " + QuoteToken(name.source));
        }
        static constexpr struct {
            const char* name;
            PseudoClass state;
        } kStates[] = {{"hover", PseudoClass::Hover},
                       {"active", PseudoClass::Active},
                       {"focus", PseudoClass::Focus},
                       {"disabled", PseudoClass::Disabled}};
        for (const auto& state : kStates) {
            if (name.text == state.name) {
                // States are bits, so `:hover:hover` is the same as `:hover`, while `.a.a` keeps
                // both classes and weighs more.
                compound.states |= static_cast<PseudoClassSet>(state.state);
                ++pos_;
                return true;
            }
        }
        return Fail(name, "unsupported pseudo class " + QuoteToken(":" + name.text));
    }

    static inline const CssToken kEnd{};
    std::span<const CssToken> tokens_;
    CssErrorList& errors_;
    std::size_t pos_ = 0;
};

}  // namespace

bool CompoundSelector::Matches(const StyleTarget& target) const {
    if (!kind.empty() && kind != target.StyleKind()) return false;
    // Each wanted state must be present: with Hover and Focus wanted (5), a target that is only
    // hovered (1) gives 1 & 5 = 1 and fails.
    if (states != 0 && (target.StyleStates() & states) != states) return false;
    for (const std::string& name : names) {
        if (name != target.StyleName()) return false;
    }
    for (const std::string& name : classes) {
        if (!HasClass(target, name)) return false;
    }
    return true;
}

Specificity Selector::GetSpecificity() const {
    std::uint32_t ids = 0, classes = 0, kinds = 0;
    for (const CompoundSelector& compound : compounds) {
        ids += static_cast<std::uint32_t>(compound.names.size());
        classes += static_cast<std::uint32_t>(compound.classes.size());
        // Each round clears the lowest set bit, so Hover and Focus (5) go to 4 and then 0 and
        // count as two classes.
        for (PseudoClassSet states = compound.states; states != 0; states &= states - 1) ++classes;
        if (!compound.kind.empty()) ++kinds;
    }
    // `button.primary:hover` has 0 ids, 2 classes and 1 kind, giving 2 << 10 | 1 = 2049; a single
    // `#name` gives 1048576 and beats it.
    return MakeSpecificity(ids, classes, kinds);
}

bool Selector::Matches(const StyleTarget& target) const {
    // Relies on compounds not being empty, as the subtraction would otherwise wrap around;
    // ParseOne stores at least one before it succeeds.
    return MatchesFrom(*this, compounds.size() - 1, target);
}

std::vector<Selector> ParseSelectorList(std::span<const CssToken> tokens, CssErrorList& errors) {
    return SelectorParser(tokens, errors).ParseList();
}

Result<std::vector<Selector>> ParseSelectors(std::string_view text) {
    CssErrorList errors = CssErrorList::ForPart("selector", "text");
    const std::vector<CssToken> tokens = TokenizeCss(text, errors);
    std::vector<Selector> selectors = ParseSelectorList(tokens, errors);
    if (!errors.Empty()) return Fail(errors.Joined());
    return selectors;
}

}  // namespace Velmo::Engine
