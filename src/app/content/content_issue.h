#pragma once

// One problem of the content, with the file it is in and its place there.

#include <string>

namespace Velmo::App {

struct ContentIssue {
    // As shown to the designer: "content/definitions/items/potion.json".
    std::string file;
    // "$.effects[1].effectType", "line 3, column 7", or empty for the file as a whole.
    std::string where;
    std::string what;

    // "content/definitions/items/potion.json: $.effects[1].effectType: unknown name"
    std::string Describe() const { return file + ": " + (where.empty() ? "" : where + ": ") + what; }
};

}  // namespace Velmo::App
