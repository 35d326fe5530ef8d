/*
 * Feeds a text to Boost.JSON's event parser, assembles the events into a tree of nodes, and
 * converts number texts to float or double. Strings, keys and numbers can arrive in pieces, which
 * gather in one buffer until the token's last event takes them. A container waits on a stack from
 * its opening to its closing event, then moves into its parent, or becomes the root if the stack
 * is empty. ParseTree hands that root over only when the whole text was valid.
 */
#include "engine/core/json_tree.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include <boost/json/basic_parser_impl.hpp>

namespace Velmo::Engine::JsonDetail {

namespace {

using boost::json::error_code;
using boost::json::string_view;

// Builds the tree from the parser's events. Containers being filled wait on a stack of their own, so the
// parser's depth limit is the only bound and nothing recurses.
class TreeBuilder {
public:
    // Boost.JSON requires these four limits of a handler; the largest size_t means no limit in
    // practice.
    static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_array_begin(error_code&) { return Open(Node::Kind::Array); }
    bool on_array_end(std::size_t, error_code&) { return Close(); }
    bool on_object_begin(error_code&) { return Open(Node::Kind::Object); }
    bool on_object_end(std::size_t, error_code&) { return Close(); }
    bool on_string_part(string_view part, std::size_t, error_code&) { return Append(part); }
    bool on_string(string_view part, std::size_t, error_code&) { return AddText(Node::Kind::String, part); }
    bool on_key_part(string_view part, std::size_t, error_code&) { return Append(part); }
    // A key arrives before its value, and the value is added to the same node's items later, so
    // keys[i] belongs to items[i].
    bool on_key(string_view part, std::size_t, error_code&) {
        Append(part);
        open_.back().keys.push_back(TakeBuffer());
        return true;
    }
    bool on_number_part(string_view part, error_code&) { return Append(part); }
    // The parser chooses among three number events, but its converted value is dropped and the
    // text kept in each case.
    bool on_int64(std::int64_t, string_view part, error_code&) { return AddText(Node::Kind::Number, part); }
    bool on_uint64(std::uint64_t, string_view part, error_code&) { return AddText(Node::Kind::Number, part); }
    bool on_double(double, string_view part, error_code&) { return AddText(Node::Kind::Number, part); }
    bool on_bool(bool value, error_code&) {
        Node node;
        node.kind = Node::Kind::Bool;
        node.boolean = value;
        return Add(std::move(node));
    }
    bool on_null(error_code&) { return Add(Node{}); }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }

    Node& Root() { return root_; }

private:
    bool Append(string_view part) {
        buffer_.append(part.data(), part.size());
        return true;
    }
    std::string TakeBuffer() {
        std::string text = std::move(buffer_);
        // A moved-from string has unspecified content; without the clear, the next token could
        // start with leftovers.
        buffer_.clear();
        return text;
    }
    bool Open(Node::Kind kind) {
        open_.emplace_back().kind = kind;
        return true;
    }
    // The node leaves the stack before Add runs, so that Add sees its parent on top. In [[1]] the
    // inner array goes into the outer one, and the outer one, closing on an empty stack, becomes
    // the root.
    bool Close() {
        Node node = std::move(open_.back());
        open_.pop_back();
        return Add(std::move(node));
    }
    bool AddText(Node::Kind kind, string_view part) {
        Append(part);
        Node node;
        node.kind = kind;
        node.text = TakeBuffer();
        return Add(std::move(node));
    }
    bool Add(Node node) {
        if (open_.empty()) {
            root_ = std::move(node);
        } else {
            open_.back().items.push_back(std::move(node));
        }
        return true;
    }

    Node root_;
    std::vector<Node> open_;
    std::string buffer_;
};

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Line and column of a byte offset, both from 1; columns count code points.
std::string Position(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// True when a number that from_chars found out of range is too small rather than too large.
bool Underflows(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reached for a float that a double can hold: "1e-50" is below 1 and so too small, "1e50" too
    // large.
    if (error == std::errc()) return std::fabs(value) < 1;
    const std::size_t exponent = text.find_first_of("eE");
    // Even a double cannot hold it, so the sign of the exponent decides: "1e-400" is too small,
    // "1e400" too large.
    return exponent != std::string_view::npos && exponent + 1 < text.size() && text[exponent + 1] == '-';
}

template <typename Float>
bool NumberTo(std::string_view text, Float& out) {
    Float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number; from_chars would otherwise accept a valid beginning and
    // ignore the rest.
    if (end != text.data() + text.size()) return false;
    if (error == std::errc::result_out_of_range) {
        if (!Underflows(text)) return false;
        // Keeps the sign, so "-1e-400" becomes -0.0.
        value = text.front() == '-' ? -Float(0) : Float(0);
    } else if (error != std::errc()) {
        return false;
    }
    // Written only on success, so a failed conversion leaves the caller's value alone.
    out = value;
    return true;
}

}  // namespace

bool ParseTree(std::string_view text, Node& root, JsonIssue& issue) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::basic_parser<TreeBuilder> parser(options);
    error_code error;
    // Passing false says that no more text follows, so an unfinished document is an error rather
    // than a wait for more. `used` is the number of bytes consumed, which on an error gives the
    // place to report.
    std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    if (error) {
        issue = {Position(text, used), "invalid JSON (" + error.message() + ")"};
        return false;
    }
    while (used < text.size() && IsJsonSpace(text[used])) ++used;
    if (used < text.size()) {
        issue = {Position(text, used), "invalid JSON (text after the end)"};
        return false;
    }
    root = std::move(parser.handler().Root());
    return true;
}

bool NumberToFloat(std::string_view text, float& out) { return NumberTo(text, out); }
bool NumberToDouble(std::string_view text, double& out) { return NumberTo(text, out); }

}  // namespace Velmo::Engine::JsonDetail
