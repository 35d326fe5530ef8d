#pragma once

// The reading side under the record walk of json.h: a parsed document, and a cursor into it that knows its
// path for error messages. The tree and its parser are in json_tree.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

struct ReadOptions {
    // Content files turn a key that no field reads into an error. Saves and server replies skip it, so that
    // a newer writer may add fields.
    bool rejectUnknownKeys = false;
};

// One problem in a document: where it is ("line 3, column 7", or "$.inventory[2].quantity") and what.
struct JsonIssue {
    std::string where;
    std::string what;
    std::string Describe() const { return where + ": " + what; }
};

namespace JsonDetail {

struct Node;

struct ReadState {
    ReadOptions options;
    bool collectAll = false;
    std::vector<JsonIssue> issues;

    bool Stopped() const { return !collectAll && !issues.empty(); }
};

// A place in a parsed document, with the way there for error paths. Values live on the stack of the walk
// that reads them: one never outlives its parent.
class Value {
public:
    Value(const Node* root, ReadState& state) : node_(root), state_(&state) {}

    bool Absent() const { return node_ == nullptr; }
    bool IsNull() const;
    bool IsString() const;
    bool IsNumber() const;

    // Each records an issue here and returns false when the value is of another type or out of range.
    bool Read(bool& out) const;
    bool ReadInteger(std::int64_t& out, std::int64_t min, std::int64_t max) const;
    bool Read(float& out) const;
    bool Read(double& out) const;
    bool Read(std::string& out) const;
    bool ExpectObject() const;
    bool ExpectArray() const;

    // An absent Value when there is no such member. Finds members in declared order fastest.
    Value Member(std::string_view key) const;
    // Reports members whose keys are not among the known ones.
    bool CheckKeys(const std::string_view* known, std::size_t count) const;

    std::size_t Size() const;
    Value Element(std::size_t index) const;

    bool Fail(std::string_view what) const;
    bool Stopped() const { return state_->Stopped(); }
    bool RejectsUnknownKeys() const { return state_->options.rejectUnknownKeys; }

private:
    Value(const Node* node, const Value* parent, std::string_view key, std::size_t index, ReadState* state)
        : node_(node), parent_(parent), key_(key), index_(index), state_(state) {}
    std::string Path() const;

    const Node* node_ = nullptr;
    const Value* parent_ = nullptr;
    std::string_view key_;  // empty for a list element
    std::size_t index_ = 0;
    ReadState* state_;
    mutable std::size_t nextMember_ = 0;
};

// A parsed document and the state of reading it.
class Document {
public:
    Document(std::string_view text, const ReadOptions& options, bool collectAll);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Absent when the text is no JSON; the issue is then recorded.
    Value Root() { return Value(root_, state_); }
    std::vector<JsonIssue>& Issues() { return state_.issues; }

private:
    Node* root_ = nullptr;
    ReadState state_;
};

}  // namespace JsonDetail
}  // namespace Velmo::Engine
