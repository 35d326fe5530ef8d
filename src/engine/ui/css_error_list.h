#pragma once

// The errors found while reading one style sheet, `style` attribute or selector. Every error is kept, so a
// sheet reports all its faults in one go; the message names the place and quotes at most the offending
// token.

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class CssErrorList {
public:
    // A sheet's errors read "file:line:column: message".
    static CssErrorList ForSheet(std::string_view fileName);
    // Text inside another file, whose origin is already a place ("start.xml:12"): its errors read
    // "start.xml:12: style, column 8: message".
    static CssErrorList ForPart(std::string_view origin, std::string_view part);

    void Add(int line, int column, std::string_view message);

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    // Every message in the order of the text, one a line.
    std::string Joined() const;

private:
    struct Entry {
        int line;
        int column;
        std::string message;
    };

    CssErrorList(std::string_view origin, std::string_view part) : origin_(origin), part_(part) {}

    std::string origin_;
    std::string part_;  // empty for a whole sheet
    std::vector<Entry> entries_;
};

// The token as it may appear inside a message: in quotes, cut short when long.
std::string QuoteToken(std::string_view token);

}  // namespace Velmo::Engine
