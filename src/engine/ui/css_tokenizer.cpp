/*
 * Turns a string of CSS into a flat list of tokens in one forward pass. TokenizeCss builds a
 * Tokenizer and runs it; Run asks Next for one token at a time, and Next either folds blanks and
 * comments into a single token or lets Read choose a reader by looking a few characters ahead. The
 * readers share one cursor with its line and column, and they only move it forward. Errors go to
 * the caller's list while the token read so far is still kept, so scanning goes on to the end of
 * the text.
 */
#include "engine/ui/css_tokenizer.h"

#include <cstdlib>

#include "engine/ui/code_points.h"

namespace Velmo::Engine {

namespace {

using Type = CssToken::Type;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
unsigned long HexValue(char c) {
    if (IsDigit(c)) return static_cast<unsigned long>(c - '0');
    // Setting bit 0x20 folds upper case to lower: 'F' becomes 'f', 5 past 'a', so 15. Meaningful
    // only for characters IsHexDigit accepts.
    return static_cast<unsigned long>((c | 0x20) - 'a') + 10;
}
// Bytes from 0x80 up count as name characters, so a name keeps UTF-8 sequences whole without
// decoding them. The cast matters where char is signed, since such bytes would compare as
// negative.
bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

void AppendUtf8(std::string& out, unsigned long codePoint) {
    // Zero, surrogates and values past the last Unicode code point give no usable character, so an
    // escape such as \0 yields U+FFFD instead.
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = 0xFFFD;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+20AC goes this way: 0xE0 | 2 = 0xE2, then 0x80 | 2 = 0x82, then 0x80 | 0x2C = 0xAC.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// pos_, line_ and column_ describe the same spot and stay in step because Advance alone changes
// them.
class Tokenizer {
public:
    Tokenizer(std::string_view text, CssErrorList& errors) : text_(text), errors_(errors) {}

    // Ends because each call to Next that doesn't return End consumes at least one byte; the End
    // token is pushed too, so the result is never empty.
    std::vector<CssToken> Run() {
        std::vector<CssToken> tokens;
        while (true) {
            CssToken token = Next();
            const bool end = token.type == Type::End;
            tokens.push_back(std::move(token));
            if (end) break;
        }
        return tokens;
    }

private:
    // Past the end this gives '\0', which no character test here accepts, so loops such as the
    // digit runs stop by themselves. A zero byte may also stand in the text, so use AtEnd to
    // detect the end.
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    bool AtEnd() const { return pos_ >= text_.size(); }

    // Reads text_[pos_] without a bounds check, so a byte has to remain.
    void Advance() {
        const char c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if (!IsContinuationByte(c)) {
            // Continuation bytes don't count, so columns number code points: a two-byte é moves
            // the column by one.
            ++column_;
        }
    }

    // The size check matters for a backslash that ends the text: Peek gives '\0' there, which
    // would otherwise pass as an escaped character.
    bool StartsEscape(std::size_t ahead = 0) const {
        return Peek(ahead) == '\\' && Peek(ahead + 1) != '\n' && pos_ + ahead + 1 < text_.size();
    }
    bool StartsIdent(std::size_t ahead = 0) const {
        const char c = Peek(ahead);
        if (c == '-') {
            // A leading hyphen needs a name start, a second hyphen or an escape behind it: -x and
            // --x are names, a lone - or -5 is not.
            return IsNameStart(Peek(ahead + 1)) || Peek(ahead + 1) == '-' || StartsEscape(ahead + 1);
        }
        return IsNameStart(c) || StartsEscape(ahead);
    }
    bool StartsNumber() const {
        char c = Peek();
        std::size_t i = 0;
        if (c == '+' || c == '-') c = Peek(++i);
        if (IsDigit(c)) return true;
        return c == '.' && IsDigit(Peek(i + 1));
    }

    // After the backslash.
    void ReadEscape(std::string& out) {
        // Callers enter with the cursor still on the backslash, which is dropped here.
        Advance();
        if (IsHexDigit(Peek())) {
            unsigned long codePoint = 0;
            // At most six digits, so the value stays at or below 0xFFFFFF; \0000411 gives U+0041
            // and leaves the last 1 as plain text.
            for (int i = 0; i < 6 && IsHexDigit(Peek()); ++i) {
                codePoint = codePoint * 16 + HexValue(Peek());
                Advance();
            }
            // One blank after the digits only ends the escape: \41 b reads as Ab.
            if (IsSpace(Peek())) Advance();
            AppendUtf8(out, codePoint);
        } else {
            out += Peek();
            Advance();
        }
    }

    std::string ReadName() {
        std::string name;
        while (!AtEnd()) {
            if (StartsEscape()) {
                ReadEscape(name);
            } else if (IsNameChar(Peek())) {
                name += Peek();
                Advance();
            } else {
                break;
            }
        }
        return name;
    }

    void SkipSpaceAndComments(bool& sawSpace) {
        while (!AtEnd()) {
            if (IsSpace(Peek())) {
                sawSpace = true;
                Advance();
            } else if (Peek() == '/' && Peek(1) == '*') {
                const int line = line_, column = column_;
                Advance();
                Advance();
                while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) Advance();
                if (AtEnd()) {
                    errors_.Add(line, column, "unclosed comment");
                } else {
                    Advance();
                    Advance();
                }
                sawSpace = true;
            } else {
                break;
            }
        }
    }

    CssToken Next() {
        bool sawSpace = false;
        const std::size_t spaceStart = pos_;
        const int spaceLine = line_, spaceColumn = column_;
        SkipSpaceAndComments(sawSpace);
        // A run of blanks and comments makes one token, positioned where the run starts; the token
        // after it comes from the next call.
        if (sawSpace) {
            CssToken token;
            token.type = Type::Whitespace;
            token.line = spaceLine;
            token.column = spaceColumn;
            token.source = text_.substr(spaceStart, pos_ - spaceStart);
            return token;
        }
        CssToken token;
        token.line = line_;
        token.column = column_;
        const std::size_t start = pos_;
        Read(token);
        token.source = text_.substr(start, pos_ - start);
        return token;
    }

    void Read(CssToken& token) {
        if (AtEnd()) {
            token.type = Type::End;
            return;
        }
        const char c = Peek();
        if (c == '"' || c == '\'') {
            ReadString(token, c);
        } else if (StartsNumber()) {
            ReadNumeric(token);
        } else if (StartsIdent()) {
            ReadIdentLike(token);
        } else if (c == '#' && (IsNameChar(Peek(1)) || StartsEscape(1))) {
            Advance();
            token.type = Type::Hash;
            token.text = ReadName();
        } else if (c == '@' && StartsIdent(1)) {
            Advance();
            token.type = Type::AtKeyword;
            token.text = ReadName();
        } else {
            Advance();
            switch (c) {
                case ':':
                    token.type = Type::Colon;
                    break;
                case ';':
                    token.type = Type::Semicolon;
                    break;
                case ',':
                    token.type = Type::Comma;
                    break;
                case '{':
                    token.type = Type::OpenBrace;
                    break;
                case '}':
                    token.type = Type::CloseBrace;
                    break;
                case '(':
                    token.type = Type::OpenParen;
                    break;
                case ')':
                    token.type = Type::CloseParen;
                    break;
                case '[':
                    token.type = Type::OpenBracket;
                    break;
                case ']':
                    token.type = Type::CloseBracket;
                    break;
                default:
                    token.type = Type::Delim;
                    token.text = std::string(1, c);
                    // A character beyond ASCII never starts a delimiter; keep its whole sequence together.
                    while (!AtEnd() && IsContinuationByte(Peek())) {
                        token.text += Peek();
                        Advance();
                    }
                    break;
            }
        }
    }

    void ReadString(CssToken& token, char quote) {
        const int line = line_, column = column_;
        token.type = Type::String;
        Advance();
        while (true) {
            if (AtEnd()) {
                errors_.Add(line, column, "unclosed string");
                return;
            }
            const char c = Peek();
            if (c == quote) {
                Advance();
                return;
            }
            if (c == '\n') {
                // The line break stays unread and the token keeps the text so far; the next token
                // then starts at the break as white space.
                errors_.Add(line, column, "line break inside a string");
                return;
            }
            if (c == '\\') {
                if (Peek(1) == '\n') {
                    Advance();
                    Advance();
                } else if (pos_ + 1 < text_.size()) {
                    ReadEscape(token.text);
                } else {
                    Advance();
                }
                continue;
            }
            token.text += c;
            Advance();
        }
    }

    void ReadNumeric(CssToken& token) {
        const std::size_t start = pos_;
        if (Peek() == '+' || Peek() == '-') Advance();
        while (IsDigit(Peek())) Advance();
        // A dot counts only with a digit behind it, so 1. is the number 1 followed by a delimiter.
        if (Peek() == '.' && IsDigit(Peek(1))) {
            Advance();
            while (IsDigit(Peek())) Advance();
        }
        // Checking for digits first keeps units that begin with e apart from exponents: 1e3px is
        // 1000 with unit px, 1em is 1 with unit em.
        if ((Peek() == 'e' || Peek() == 'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
            Advance();
            Advance();
            while (IsDigit(Peek())) Advance();
        }
        // strtod needs a terminating zero, which a view into the text doesn't have. A value too
        // large comes back as infinity.
        const std::string digits(text_.substr(start, pos_ - start));
        token.number = std::strtod(digits.c_str(), nullptr);
        if (Peek() == '%') {
            Advance();
            token.type = Type::Percentage;
        } else if (StartsIdent()) {
            token.type = Type::Dimension;
            token.text = ReadName();
        } else {
            token.type = Type::Number;
        }
    }

    void ReadIdentLike(CssToken& token) {
        token.text = ReadName();
        if (Peek() != '(') {
            token.type = Type::Ident;
            return;
        }
        Advance();
        if (!EqualsUrl(token.text)) {
            token.type = Type::Function;
            return;
        }
        // url( with a quoted address stays a function whose argument is a string.
        std::size_t ahead = 0;
        while (IsSpace(Peek(ahead))) ++ahead;
        // Looks ahead without moving, so blanks before the quote still come out as a Whitespace
        // token inside the function.
        if (Peek(ahead) == '"' || Peek(ahead) == '\'') {
            token.type = Type::Function;
            return;
        }
        ReadUrl(token);
    }

    static bool EqualsUrl(std::string_view name) {
        return name.size() == 3 && (name[0] | 0x20) == 'u' && (name[1] | 0x20) == 'r' &&
               (name[2] | 0x20) == 'l';
    }

    void ReadUrl(CssToken& token) {
        const int line = token.line, column = token.column;
        token.type = Type::Url;
        token.text.clear();
        while (IsSpace(Peek())) Advance();
        while (true) {
            if (AtEnd()) {
                errors_.Add(line, column, "unclosed url(");
                return;
            }
            const char c = Peek();
            if (c == ')') {
                Advance();
                return;
            }
            if (IsSpace(c)) {
                while (IsSpace(Peek())) Advance();
                // Blanks are allowed just before the closing bracket, which the next turn
                // consumes; anything else after them makes the address bad.
                if (Peek() == ')') continue;
                errors_.Add(line_, column_, "blank inside an unquoted url(");
                SkipBadUrl();
                return;
            }
            if (c == '"' || c == '\'' || c == '(') {
                errors_.Add(line_, column_, "quote or bracket inside an unquoted url(");
                SkipBadUrl();
                return;
            }
            if (c == '\\') {
                ReadEscape(token.text);
                continue;
            }
            token.text += c;
            Advance();
        }
    }

    // Resumes after the next closing bracket, so the remains of a bad address aren't read as
    // tokens.
    void SkipBadUrl() {
        while (!AtEnd() && Peek() != ')') Advance();
        if (!AtEnd()) Advance();
    }

    std::string_view text_;
    CssErrorList& errors_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

std::vector<CssToken> TokenizeCss(std::string_view text, CssErrorList& errors) {
    return Tokenizer(text, errors).Run();
}

}  // namespace Velmo::Engine
