/*
 * Reads style text into sheets and declaration lists by cutting the token span at semicolons and
 * braces that are not nested. Run looks at the next top-level token and hands rules to ParseRule,
 * which moves the position past what it has read. The tokenizer, the selectors and the
 * declarations add to one error list. Recovery serves the reporting only: with a single fault in
 * that list the entry points return a failure and drop what was read. SheetParser needs its span
 * to end with an End token, which unclosed blocks fall back on.
 */
#include <span>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/ui/css_error_list.h"
#include "engine/ui/css_tokenizer.h"
#include "engine/ui/css_value_reader.h"
#include "engine/ui/style_sheet.h"

// The structure of sheets and declaration lists. Faults are reported and skipped the way CSS recovers
// from them (a bad declaration up to its `;`, a bad rule up to its `}`), so one pass finds them all.

namespace Velmo::Engine {

namespace {

using Type = CssToken::Type;
using Tokens = std::span<const CssToken>;

// A Function token counts as an opener because it takes in its own '(', so the matching ')' has
// nothing else to pair with.
bool Opens(const CssToken& t) {
    return t.Is(Type::Function) || t.Is(Type::OpenParen) || t.Is(Type::OpenBracket) || t.Is(Type::OpenBrace);
}
bool Closes(const CssToken& t) {
    return t.Is(Type::CloseParen) || t.Is(Type::CloseBracket) || t.Is(Type::CloseBrace);
}

// The first token at nesting depth zero, from `from` on, that `stop` accepts; the size when none.
template <typename Stop>
std::size_t FindAtTopLevel(Tokens tokens, std::size_t from, Stop stop) {
    int depth = 0;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        const CssToken& t = tokens[i];
        // Asked before the depth changes, so a brace can itself be the token sought. In `a:
        // f(1;2); b: 3` the first semicolon sits at depth 1 and the second is returned.
        if (depth == 0 && stop(t)) return i;
        if (Opens(t)) {
            ++depth;
        } else if (Closes(t) && depth > 0) {
            // A stray closer at depth zero leaves the depth alone; a negative depth would hide the
            // stop tokens after it.
            --depth;
        }
    }
    return tokens.size();
}

void ParseDeclarationList(Tokens tokens, CssErrorList& errors, StyleDeclarations& out) {
    std::size_t i = 0;
    while (i < tokens.size()) {
        const CssToken& first = tokens[i];
        if (first.Is(Type::Whitespace) || first.Is(Type::Semicolon) || first.Is(Type::End)) {
            ++i;
            continue;
        }
        const std::size_t end =
            FindAtTopLevel(tokens, i, [](const CssToken& t) { return t.Is(Type::Semicolon); });
        const Tokens declaration = tokens.subspan(i, end - i);
        // Set before the checks, so each `continue` below resumes after the semicolon. With none
        // left this is one past the size, which ends the loop.
        i = end + 1;
        if (!first.Is(Type::Ident)) {
            errors.Add(first.line, first.column,
                       "expected a property name, found " + QuoteToken(first.source));
            continue;
        }
        std::size_t colon = 1;
        while (colon < declaration.size() && declaration[colon].Is(Type::Whitespace)) ++colon;
        if (colon == declaration.size() || !declaration[colon].Is(Type::Colon)) {
            // When nothing follows the name there is no token to blame, so the fault is placed at
            // the name.
            const CssToken& at = colon == declaration.size() ? first : declaration[colon];
            errors.Add(at.line, at.column, "expected ':' after " + QuoteToken(first.text));
            continue;
        }
        ReadDeclaration(first, declaration.subspan(colon + 1), errors, out);
    }
}

class SheetParser {
public:
    SheetParser(Tokens tokens, CssErrorList& errors, StyleSheet& sheet)
        : tokens_(tokens), errors_(errors), sheet_(sheet) {}

    void Run() {
        while (pos_ < tokens_.size()) {
            const CssToken& token = tokens_[pos_];
            if (token.Is(Type::Whitespace)) {
                ++pos_;
            } else if (token.Is(Type::End)) {
                break;
            } else if (token.Is(Type::CloseBrace)) {
                errors_.Add(token.line, token.column, "unexpected '}'");
                ++pos_;
            } else if (token.Is(Type::AtKeyword)) {
                errors_.Add(token.line, token.column,
                            "at-rules such as " + QuoteToken("@" + token.text) + " are not supported");
                SkipAtRule();
            } else {
                ParseRule();
            }
        }
    }

private:
    void SkipAtRule() {
        // `@import x;` ends at its semicolon, `@media x { a { } }` at the brace closing the outer
        // block, with the inner braces passed over as nested. With neither, everything left is
        // skipped.
        const std::size_t end = FindAtTopLevel(tokens_, pos_ + 1, [](const CssToken& t) {
            return t.Is(Type::Semicolon) || t.Is(Type::OpenBrace);
        });
        if (end < tokens_.size() && tokens_[end].Is(Type::OpenBrace)) {
            pos_ = BlockEnd(end);
        } else {
            pos_ = end;
        }
        if (pos_ < tokens_.size()) ++pos_;
    }

    // The index of the '}' closing the block opened at `open`, or of the End token when it is unclosed.
    std::size_t BlockEnd(std::size_t open) {
        const std::size_t close =
            FindAtTopLevel(tokens_, open + 1, [](const CssToken& t) { return t.Is(Type::CloseBrace); });
        if (close == tokens_.size() || !tokens_[close].Is(Type::CloseBrace)) {
            errors_.Add(tokens_[open].line, tokens_[open].column, "unclosed '{'");
            return tokens_.size() - 1;
        }
        return close;
    }

    void ParseRule() {
        const CssToken& start = tokens_[pos_];
        // Stopping at a semicolon too limits what a fault costs: in `x; a { }` only `x;` is lost
        // and the rule after it is still read.
        const std::size_t open = FindAtTopLevel(tokens_, pos_, [](const CssToken& t) {
            return t.Is(Type::OpenBrace) || t.Is(Type::Semicolon) || t.Is(Type::End);
        });
        // An unclosed '(' in the selector hides even the End token, so the search can run to the
        // size.
        if (open == tokens_.size() || !tokens_[open].Is(Type::OpenBrace)) {
            errors_.Add(start.line, start.column, "expected a selector and a '{' block");
            pos_ = open + 1;
            return;
        }
        const Tokens prelude = tokens_.subspan(pos_, open - pos_);
        const std::size_t close = BlockEnd(open);
        std::vector<Selector> selectors = ParseSelectorList(prelude, errors_);
        StyleRule rule;
        rule.line = start.line;
        // Read even when the selectors were bad, so that faults in the block are reported as well.
        // In `a{}` the braces are neighbours and the length comes to 0.
        ParseDeclarationList(tokens_.subspan(open + 1, close - open - 1), errors_, rule.declarations);
        if (!selectors.empty()) {
            rule.selectors = std::move(selectors);
            sheet_.AddRule(std::move(rule));
        }
        pos_ = close + 1;
    }

    Tokens tokens_;
    CssErrorList& errors_;
    StyleSheet& sheet_;
    std::size_t pos_ = 0;
};

}  // namespace

Result<StyleSheet> ParseStyleSheet(std::string_view text, std::string_view fileName) {
    CssErrorList errors = CssErrorList::ForSheet(fileName);
    const std::vector<CssToken> tokens = TokenizeCss(text, errors);
    StyleSheet sheet;
    SheetParser(tokens, errors, sheet).Run();
    if (!errors.Empty()) return Fail(errors.Joined());
    return sheet;
}

Result<StyleSheet> LoadStyleSheet(const std::filesystem::path& path) {
    auto text = FileSystem::Real().ReadFile(path);
    if (!text) return Fail(text.Error());
    return ParseStyleSheet(*text, path.string());
}

Result<StyleDeclarations> ParseInlineStyle(std::string_view text, std::string_view origin) {
    CssErrorList errors = CssErrorList::ForPart(origin, "style");
    const std::vector<CssToken> tokens = TokenizeCss(text, errors);
    StyleDeclarations declarations;
    // Here the End token is part of the span: after a final semicolon it is skipped on its own,
    // otherwise it goes along with the last declaration.
    ParseDeclarationList(tokens, errors, declarations);
    if (!errors.Empty()) return Fail(errors.Joined());
    return declarations;
}

}  // namespace Velmo::Engine
