#pragma once

// A property's value as CSS component values: single tokens, and functions holding their arguments. Blanks
// are dropped but remembered (a value such as `1px 2px` differs from `1px, 2px` only by its separators).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/css_error_list.h"
#include "engine/ui/css_tokenizer.h"

namespace Velmo::Engine {

struct CssComponent {
    CssToken token;  // a Function token for a function
    std::vector<CssComponent> arguments;

    bool IsFunction(std::string_view name) const;
    // The component as written, for messages (a function is shown by its name and bracket).
    std::string_view Source() const { return token.source; }
};

// Groups the tokens of a value; brackets that do not pair up are reported.
std::vector<CssComponent> GroupComponents(std::span<const CssToken> tokens, CssErrorList& errors);

// Splits a function's arguments at its commas; an empty group marks a missing argument.
std::vector<std::vector<const CssComponent*>> SplitAtCommas(const std::vector<CssComponent>& components);

// ASCII case-insensitive equality, for keywords and property names.
bool EqualsAsciiNoCase(std::string_view a, std::string_view b);
// The text with its ASCII capitals lowered; CSS names ignore ASCII case only, so nothing else is mapped.
std::string LowerAscii(std::string_view text);

}  // namespace Velmo::Engine
