#pragma once

// A style sheet: rules of selectors and declarations, in source order, indexed for the cascade.
//
// Each selector is filed under the most telling part of its subject compound (its name, else its first
// class, else its kind, else among the universal ones), so finding the rules that may apply to an element
// looks at a handful of lists instead of every rule.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/result.h"
#include "engine/ui/style.h"
#include "engine/ui/style_selector.h"

namespace Velmo::Engine {

struct StyleRule {
    std::vector<Selector> selectors;
    StyleDeclarations declarations;
    int line = 0;
};

// A rule whose selector matched, and where it stands in the cascade.
struct MatchedRule {
    Specificity specificity = 0;
    std::uint32_t sheet = 0;  // the sheet's place in the list being cascaded
    std::uint32_t rule = 0;   // the rule's place in its sheet
    const StyleDeclarations* declarations = nullptr;
};

class StyleSheet {
public:
    StyleSheet() = default;

    void AddRule(StyleRule rule);

    const std::vector<StyleRule>& Rules() const { return rules_; }

    // Appends the rules matching the target, unordered, each marked with the sheet's place.
    void CollectMatches(const StyleTarget& target, std::uint32_t sheet, std::vector<MatchedRule>& out) const;

private:
    struct Entry {
        std::uint32_t rule;
        std::uint32_t selector;
        Specificity specificity;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Index = std::unordered_map<std::string, std::vector<Entry>, Hash, std::equal_to<>>;

    void CollectFrom(const std::vector<Entry>& entries, const StyleTarget& target, std::uint32_t sheet,
                     std::vector<MatchedRule>& out) const;
    static const std::vector<Entry>* Find(const Index& index, std::string_view key);

    std::vector<StyleRule> rules_;
    Index byName_;
    Index byClass_;
    Index byKind_;
    std::vector<Entry> universal_;
};

// Reads a sheet; every fault of the text is reported, one a line, each with file, line and column.
Result<StyleSheet> ParseStyleSheet(std::string_view text, std::string_view fileName);
Result<StyleSheet> LoadStyleSheet(const std::filesystem::path& path);

// Reads a `style` attribute or a style written in code: declarations without braces. The origin names
// where the text comes from ("start.xml:12").
Result<StyleDeclarations> ParseInlineStyle(std::string_view text, std::string_view origin);

}  // namespace Velmo::Engine
