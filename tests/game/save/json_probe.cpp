/*
 * Parses JSON text into the engine's node tree and writes single members back as compact text, so
 * tests can compare values as strings. ParsedObject keeps one tree for repeated lookups; the free
 * functions parse anew on each call.
 */
#include "json_probe.h"

#include <cstddef>
#include <utility>

#include "engine/core/json_tree.h"

namespace Velmo::Save::Testing {
namespace {

using Engine::JsonDetail::Node;

std::optional<Node> Parse(std::string_view json) {
    Node root;
    Engine::JsonIssue issue;
    if (!Engine::JsonDetail::ParseTree(json, root, issue) || root.kind != Node::Kind::Object)
        return std::nullopt;
    return root;
}

// Escapes only the quote and the backslash; every other byte passes through as it is.
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendCompact(std::string& out, const Node& node) {
    switch (node.kind) {
        case Node::Kind::Null:
            out += "null";
            return;
        case Node::Kind::Bool:
            out += node.boolean ? "true" : "false";
            return;
        case Node::Kind::Number:
            out += node.text;
            return;
        case Node::Kind::String:
            AppendString(out, node.text);
            return;
        case Node::Kind::Array:
            out += '[';
            for (std::size_t i = 0; i < node.items.size(); ++i) {
                if (i > 0) out += ',';
                AppendCompact(out, node.items[i]);
            }
            out += ']';
            return;
        case Node::Kind::Object:
            out += '{';
            for (std::size_t i = 0; i < node.items.size(); ++i) {
                if (i > 0) out += ',';
                AppendString(out, node.keys[i]);
                out += ':';
                AppendCompact(out, node.items[i]);
            }
            out += '}';
            return;
    }
}

}  // namespace

// Defined here so that the header does not need the engine's Node. The destructor is defaulted
// below this point because unique_ptr needs the complete type to delete it.
struct ParsedObject::Tree {
    Node root;
};

ParsedObject::ParsedObject(std::string_view json) : tree_(std::make_unique<Tree>()) {
    if (std::optional<Node> root = Parse(json)) tree_->root = std::move(*root);
}

ParsedObject::~ParsedObject() = default;

const std::vector<std::string>& ParsedObject::Keys() const { return tree_->root.keys; }

// With a duplicated key the first one wins. Keys and items run in parallel, index by index.
std::optional<std::string> ParsedObject::Member(std::string_view key) const {
    const Node& root = tree_->root;
    for (std::size_t i = 0; i < root.keys.size(); ++i) {
        if (root.keys[i] != key) continue;
        std::string out;
        AppendCompact(out, root.items[i]);
        return out;
    }
    return std::nullopt;
}

// The keys are copied into the result before the temporary object dies.
std::vector<std::string> TopLevelKeys(std::string_view json) { return ParsedObject(json).Keys(); }

std::optional<std::string> MemberJson(std::string_view json, std::string_view key) {
    return ParsedObject(json).Member(key);
}

}  // namespace Velmo::Save::Testing
