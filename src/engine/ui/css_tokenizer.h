#pragma once

// Splits style sheet text into CSS tokens (the CSS Syntax tokens the toolkit's subset needs), each with
// the line and column it starts at. Comments become white space; faults such as an unclosed string or
// comment are reported and the tokenizer carries on, so later errors are found too.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/css_error_list.h"

namespace Velmo::Engine {

struct CssToken {
    enum class Type : unsigned char {
        Ident,       // text: the name
        Function,    // text: the name; the "(" is part of the token
        AtKeyword,   // text: the name without "@"
        Hash,        // text: the name without "#"
        String,      // text: the value without quotes
        Url,         // url(unquoted), text: the address
        Number,      // number
        Percentage,  // number
        Dimension,   // number and text: the unit
        Delim,       // text: the one character
        Colon,
        Semicolon,
        Comma,
        OpenBrace,
        CloseBrace,
        OpenParen,
        CloseParen,
        OpenBracket,
        CloseBracket,
        Whitespace,
        End,
    };

    Type type = Type::End;
    std::string text;
    double number = 0.0;
    int line = 1;
    int column = 1;
    // The token's text as written, for messages.
    std::string_view source;

    bool Is(Type t) const { return type == t; }
    bool IsDelim(char c) const { return type == Type::Delim && text.size() == 1 && text[0] == c; }
    bool IsIdent(std::string_view name) const { return type == Type::Ident && text == name; }
};

// The tokens of the text, ending with one End token. The tokens' source views point into the text.
std::vector<CssToken> TokenizeCss(std::string_view text, CssErrorList& errors);

}  // namespace Velmo::Engine
