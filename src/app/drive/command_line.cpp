/*
 * Splits a line in a single pass, with one branch for each kind of character at the start of a
 * step. The branches add to the same word until an unquoted blank or the end of the line closes
 * it, so adjoining pieces merge: a"b c"'d' is the one word ab cd.
 */
#include "app/drive/command_line.h"

namespace Velmo::App {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool EscapableInDoubleQuotes(char c) { return c == '"' || c == '\\' || c == '$' || c == '`'; }

}  // namespace

Engine::Result<std::vector<std::string>> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;  // a word has begun, even an empty quoted one
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (IsBlank(c)) {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is emptied before the next word.
            word.clear();
            inWord = false;
            ++i;
        } else if (c == '#' && !inWord) {
            // Within a word the # is an ordinary character: a#b stays whole.
            break;
        } else if (c == '\\') {
            if (i + 1 == line.size()) return Engine::Fail("a backslash ends the line");
            word += line[i + 1];
            inWord = true;
            i += 2;
        } else if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos) return Engine::Fail("a single quote is not closed");
            word.append(line.substr(i + 1, close - i - 1));
            inWord = true;
            i = close + 1;
        } else if (c == '"') {
            std::size_t j = i + 1;
            while (j < line.size() && line[j] != '"') {
                // Stepping onto the escaped character keeps an escaped quote from ending the loop.
                // Before other characters the backslash stays, so "a\b" gives a\b.
                if (line[j] == '\\' && j + 1 < line.size() && EscapableInDoubleQuotes(line[j + 1])) ++j;
                word += line[j];
                ++j;
            }
            if (j == line.size()) return Engine::Fail("a double quote is not closed");
            inWord = true;
            i = j + 1;
        } else {
            word += c;
            inWord = true;
            ++i;
        }
    }
    // The last word has no blank after it to close it.
    if (inWord) words.push_back(std::move(word));
    return words;
}

}  // namespace Velmo::App
