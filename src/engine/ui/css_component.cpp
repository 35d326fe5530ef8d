/*
 * Turns the flat tokens of a value into a tree of components, and compares and lowers names by
 * ASCII rules. GroupComponents runs one Grouper, whose Group calls itself for a function token;
 * the nested calls share one read position, so the outer call goes on right after the inner one's
 * closing bracket. A stray or missing bracket is added to the caller's error list and grouping
 * carries on. SplitAtCommas works on the finished tree and hands out pointers into it.
 */
#include "engine/ui/css_component.h"

namespace Velmo::Engine {

namespace {

using Type = CssToken::Type;

class Grouper {
public:
    Grouper(std::span<const CssToken> tokens, CssErrorList& errors) : tokens_(tokens), errors_(errors) {}

    // Reads components until the end, or until the ")" that closes an open function.
    std::vector<CssComponent> Group(const CssToken* open) {
        std::vector<CssComponent> components;
        while (pos_ < tokens_.size()) {
            const CssToken& token = tokens_[pos_++];
            switch (token.type) {
                case Type::Whitespace:
                case Type::End:
                    break;
                case Type::CloseParen:
                    // The bracket is already consumed here, so it closes the innermost function
                    // only. At the top level `open` is null, and the bracket is reported and
                    // skipped.
                    if (open) return components;
                    errors_.Add(token.line, token.column, "unexpected ')'");
                    break;
                case Type::Function: {
                    CssComponent function{token, {}};
                    function.arguments = Group(&token);
                    components.push_back(std::move(function));
                    break;
                }
                case Type::OpenParen:
                case Type::OpenBracket:
                case Type::CloseBracket:
                case Type::OpenBrace:
                case Type::CloseBrace:
                    errors_.Add(token.line, token.column, "unexpected " + QuoteToken(token.source));
                    break;
                default:
                    // Commas stay in as components of their own; SplitAtCommas depends on finding
                    // them.
                    components.push_back({token, {}});
                    break;
            }
        }
        if (open) errors_.Add(open->line, open->column, "unclosed " + QuoteToken(open->source));
        return components;
    }

private:
    std::span<const CssToken> tokens_;
    CssErrorList& errors_;
    std::size_t pos_ = 0;
};

}  // namespace

bool CssComponent::IsFunction(std::string_view name) const {
    return token.type == Type::Function && EqualsAsciiNoCase(token.text, name);
}

std::vector<CssComponent> GroupComponents(std::span<const CssToken> tokens, CssErrorList& errors) {
    return Grouper(tokens, errors).Group(nullptr);
}

std::vector<std::vector<const CssComponent*>> SplitAtCommas(const std::vector<CssComponent>& components) {
    // Starting with one group makes n commas give n + 1 groups: `1,,2` gives three with an empty
    // one in the middle, and no components at all give one empty group.
    std::vector<std::vector<const CssComponent*>> groups(1);
    for (const CssComponent& component : components) {
        if (component.token.type == Type::Comma) {
            groups.emplace_back();
        } else {
            // Points into `components`, which has to outlive the groups and stay unchanged
            // meanwhile.
            groups.back().push_back(&component);
        }
    }
    return groups;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace Velmo::Engine
