/*
 * Keeps the rules with an index from names, classes and kinds to selectors, so that an element is
 * tested only against those it could match. AddRule files each selector in one list;
 * CollectMatches looks up the element's own keys and runs the full match on what it finds. Index
 * entries hold positions in the rule list, which stay right as it grows, while the matches handed
 * out hold pointers that adding a rule can invalidate.
 */
#include "engine/ui/style_sheet.h"

namespace Velmo::Engine {

void StyleSheet::AddRule(StyleRule rule) {
    const auto ruleIndex = static_cast<std::uint32_t>(rules_.size());
    for (std::size_t i = 0; i < rule.selectors.size(); ++i) {
        const Selector& selector = rule.selectors[i];
        const Entry entry{ruleIndex, static_cast<std::uint32_t>(i), selector.GetSpecificity()};
        const CompoundSelector& subject = selector.Subject();
        // One key is enough, as the full match still checks the rest: `button.primary:hover` goes
        // under `primary` alone, and a bare `:hover` falls to the universal list.
        if (!subject.names.empty()) {
            byName_[subject.names.front()].push_back(entry);
        } else if (!subject.classes.empty()) {
            byClass_[subject.classes.front()].push_back(entry);
        } else if (!subject.kind.empty()) {
            byKind_[subject.kind].push_back(entry);
        } else {
            universal_.push_back(entry);
        }
    }
    rules_.push_back(std::move(rule));
}

const std::vector<StyleSheet::Entry>* StyleSheet::Find(const Index& index, std::string_view key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second;
}

void StyleSheet::CollectFrom(const std::vector<Entry>& entries, const StyleTarget& target,
                             std::uint32_t sheet, std::vector<MatchedRule>& out) const {
    for (const Entry& entry : entries) {
        const StyleRule& rule = rules_[entry.rule];
        // A rule such as `.a, .b` is appended twice for an element with both classes, once per
        // selector, each with its own specificity.
        if (rule.selectors[entry.selector].Matches(target)) {
            out.push_back({entry.specificity, sheet, entry.rule, &rule.declarations});
        }
    }
}

void StyleSheet::CollectMatches(const StyleTarget& target, std::uint32_t sheet,
                                std::vector<MatchedRule>& out) const {
    if (rules_.empty()) return;
    if (const std::string_view name = target.StyleName(); !name.empty()) {
        if (const auto* entries = Find(byName_, name)) CollectFrom(*entries, target, sheet, out);
    }
    if (!byClass_.empty()) {
        const auto classes = target.StyleClasses();
        for (std::size_t i = 0; i < classes.size(); ++i) {
            // A class listed twice on the element would find its rules twice.
            bool repeated = false;
            for (std::size_t k = 0; k < i && !repeated; ++k) repeated = classes[k] == classes[i];
            if (repeated) continue;
            if (const auto* entries = Find(byClass_, classes[i])) CollectFrom(*entries, target, sheet, out);
        }
    }
    if (const auto* entries = Find(byKind_, target.StyleKind())) CollectFrom(*entries, target, sheet, out);
    CollectFrom(universal_, target, sheet, out);
}

}  // namespace Velmo::Engine
