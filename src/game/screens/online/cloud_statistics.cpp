/*
 * Finds quoted keys followed by integers in raw text by pattern alone, without parsing its
 * structure. ScanStatistics offers each candidate position to MatchAt, which either fills a pair
 * and returns the position after the last digit, or rejects the position.
 */
#include "game/screens/online/cloud_statistics.h"

namespace Velmo::Cloud {

namespace {

bool KeyChar(char c) { return (c >= 'a' && c <= 'z') || c == '-'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The end of a match that starts at `at`, or npos; the key and number are written out on success.
std::size_t MatchAt(std::string_view text, std::size_t at, StatisticPair& out) {
    std::size_t i = at;
    // Reads without a bounds check, so `at` must be below the text's size; the loop in
    // ScanStatistics guarantees it.
    if (text[i] != '"') return std::string_view::npos;
    const std::size_t keyStart = ++i;
    while (i < text.size() && KeyChar(text[i])) ++i;
    if (i == keyStart || i >= text.size() || text[i] != '"') return std::string_view::npos;
    const std::size_t keyEnd = i++;
    while (i < text.size() && Space(text[i])) ++i;
    if (i >= text.size() || text[i] != ':') return std::string_view::npos;
    ++i;
    while (i < text.size() && Space(text[i])) ++i;
    const std::size_t numberStart = i;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < text.size() && Digit(text[i])) ++i;
    if (i == digits) return std::string_view::npos;
    // Written only once the whole pattern has matched, so a rejected attempt leaves `out`
    // untouched.
    out.key = std::string(text.substr(keyStart, keyEnd - keyStart));
    out.number = std::string(text.substr(numberStart, i - numberStart));
    return i;
}

}  // namespace

std::vector<StatisticPair> ScanStatistics(std::string_view text) {
    std::vector<StatisticPair> found;
    std::size_t at = 0;
    while (at < text.size()) {
        StatisticPair pair;
        const std::size_t end = MatchAt(text, at, pair);
        if (end == std::string_view::npos) {
            // One character at a time, so nested pairs are reached: in {"a":{"b":2}} the try at
            // "a" stops at the inner brace, and a later one finds "b" with 2.
            ++at;
            continue;
        }
        found.push_back(std::move(pair));
        at = end;
    }
    return found;
}

}  // namespace Velmo::Cloud
