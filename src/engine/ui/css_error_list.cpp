/*
 * Turns an error into a finished message with its place as it is added, and sorts only when the
 * messages are joined. The two factories differ in whether part_ is filled, and Add picks the form
 * of the place by that alone.
 */
#include "engine/ui/css_error_list.h"

#include <algorithm>

#include "engine/ui/code_points.h"

namespace Velmo::Engine {

namespace {

constexpr std::size_t kMaxQuotedBytes = 32;

}  // namespace

CssErrorList CssErrorList::ForSheet(std::string_view fileName) { return CssErrorList(fileName, ""); }

CssErrorList CssErrorList::ForPart(std::string_view origin, std::string_view part) {
    return CssErrorList(origin, part);
}

void CssErrorList::Add(int line, int column, std::string_view message) {
    std::string text = origin_;
    if (part_.empty()) {
        text += ':' + std::to_string(line) + ':' + std::to_string(column);
    } else {
        text += ": " + part_ + ", ";
        if (line > 1) text += "line " + std::to_string(line) + ", ";
        text += "column " + std::to_string(column);
    }
    text += ": ";
    text += message;
    entries_.push_back({line, column, std::move(text)});
}

std::string CssErrorList::Joined() const {
    std::vector<const Entry*> sorted;
    for (const Entry& entry : entries_) sorted.push_back(&entry);
    // Errors at the same place keep the order they were added in. Sorting pointers leaves entries_
    // as it is.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
        return a->line != b->line ? a->line < b->line : a->column < b->column;
    });
    std::string text;
    for (const Entry* entry : sorted) {
        if (!text.empty()) text += '\n';
        text += entry->message;
    }
    return text;
}

std::string QuoteToken(std::string_view token) {
    if (token.size() <= kMaxQuotedBytes) return "'" + std::string(token) + "'";
    // token[end] can be read because the token is longer than 32 bytes. If a three-byte character
    // starts at byte 31, byte 32 is a continuation, so the cut moves back to 31.
    std::size_t end = kMaxQuotedBytes;
    // Cut at a character boundary, never inside a UTF-8 sequence.
    while (end > 0 && IsContinuationByte(token[end])) --end;
    return "'" + std::string(token.substr(0, end)) + "...'";
}

}  // namespace Velmo::Engine
