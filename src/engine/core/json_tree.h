#pragma once

// The parsed form of a JSON document, for the engine's own readers (records, preferences). Numbers keep
// their text, so that each reader converts them once, exactly, to the width it needs. The parser is
// Boost.JSON's; it stays in json_tree.cpp.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Velmo::Engine::JsonDetail {

struct Node {
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;               // a string's value or a number's text
    std::vector<std::string> keys;  // an object's keys, in document order
    std::vector<Node> items;        // an array's entries, or an object's values in the order of its keys
};

// Deepest nesting of arrays and objects accepted.
inline constexpr std::size_t kMaxDepth = 64;

// Parses a whole document of any JSON value. On failure `issue` says where, as a line and column.
bool ParseTree(std::string_view text, Node& root, JsonIssue& issue);

// Exact conversions of a number's text; false when it does not fit. Underflow reads as zero.
bool NumberToFloat(std::string_view text, float& out);
bool NumberToDouble(std::string_view text, double& out);

}  // namespace Velmo::Engine::JsonDetail
