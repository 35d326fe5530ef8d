#pragma once

// Looks into JSON text the way a reader on the other side would: the keys of the top-level object in
// order, and one member's value as compact JSON.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Save::Testing {

// A document parsed once, for looking up many members.
class ParsedObject {
public:
    explicit ParsedObject(std::string_view json);
    ~ParsedObject();
    ParsedObject(const ParsedObject&) = delete;
    ParsedObject& operator=(const ParsedObject&) = delete;

    // Empty when the text is no object.
    const std::vector<std::string>& Keys() const;
    std::optional<std::string> Member(std::string_view key) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

// The top-level object's keys in document order; empty when the text is no object.
std::vector<std::string> TopLevelKeys(std::string_view json);

// The member's value re-written compactly (numbers keep their text), or none when it is absent.
std::optional<std::string> MemberJson(std::string_view json, std::string_view key);

}  // namespace Velmo::Save::Testing
