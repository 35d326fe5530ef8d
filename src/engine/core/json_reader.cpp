/*
 * Turns a JSON text into a node tree and lets cursors walk it, converting values to the type the
 * caller asks for. A failed parse leaves a null root and one recorded issue. Otherwise Member and
 * Element derive child cursors that point back at the cursor they came from, and Path follows
 * those links. Each mismatch goes through Fail, which adds to the issue list shared by all cursors
 * of the document. Apart from the Is... tests, Absent and Fail, the methods that look at the value
 * dereference the node, so Absent has to be ruled out first.
 */
#include "engine/core/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/json_tree.h"

namespace Velmo::Engine::JsonDetail {

namespace {

// Marks a cursor reached by key, so that Path writes ".key" for it rather than "[index]".
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

enum class IntegerText { Whole, Fraction, OutOfRange };

// Accepts spellings whose value is whole: "12.00" is cut at the dot and gives 12, "1e3" gives
// 1000, while "12.50" is a Fraction. `out` is meaningful only with Whole.
IntegerText ParseInteger(std::string_view text, std::int64_t& out) {
    const std::size_t exponent = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponent);
    const std::size_t dot = mantissa.find('.');
    if (exponent == std::string_view::npos) {
        if (dot != std::string_view::npos &&
            mantissa.find_first_not_of('0', dot + 1) != std::string_view::npos) {
            return IntegerText::Fraction;
        }
        const std::string_view whole = mantissa.substr(0, dot);
        const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), out);
        return error == std::errc() ? IntegerText::Whole : IntegerText::OutOfRange;
    }
    // An exponent goes through double: exact up to 2^53, which is as far as such a spelling is used.
    double value = 0;
    if (!NumberToDouble(text, value)) return IntegerText::OutOfRange;
    // Underflow reads as zero, so "1e-400" arrives here as 0 although it is a fraction; a nonzero
    // digit in the mantissa tells it from a true zero such as "0e5".
    if (value == 0 && mantissa.find_first_of("123456789") != std::string_view::npos)
        return IntegerText::Fraction;
    if (value != std::trunc(value)) return IntegerText::Fraction;
    // The bounds differ because -2^63 fits an int64 and 2^63 is one too large. The check must
    // precede the cast, which is undefined outside the range.
    if (value < -0x1p63 || value >= 0x1p63) return IntegerText::OutOfRange;
    out = static_cast<std::int64_t>(value);
    return IntegerText::Whole;
}

}  // namespace

bool Value::IsNull() const { return node_ != nullptr && node_->kind == Node::Kind::Null; }
bool Value::IsString() const { return node_ != nullptr && node_->kind == Node::Kind::String; }
bool Value::IsNumber() const { return node_ != nullptr && node_->kind == Node::Kind::Number; }

bool Value::Read(bool& out) const {
    if (node_->kind != Node::Kind::Bool) return Fail("expected true or false");
    out = node_->boolean;
    return true;
}

bool Value::ReadInteger(std::int64_t& out, std::int64_t min, std::int64_t max) const {
    if (node_->kind != Node::Kind::Number) return Fail("expected an integer");
    std::int64_t value = 0;
    switch (ParseInteger(node_->text, value)) {
        case IntegerText::Fraction:
            return Fail("expected an integer, not a fraction");
        // Too large for int64 shares the message below with a value outside min and max.
        case IntegerText::OutOfRange:
            break;
        case IntegerText::Whole:
            if (value >= min && value <= max) {
                out = value;
                return true;
            }
            break;
    }
    return Fail("integer out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
}

bool Value::Read(float& out) const {
    if (node_->kind != Node::Kind::Number) return Fail("expected a number");
    return NumberToFloat(node_->text, out) || Fail("number out of range for a float");
}

bool Value::Read(double& out) const {
    if (node_->kind != Node::Kind::Number) return Fail("expected a number");
    return NumberToDouble(node_->text, out) || Fail("number out of range for a double");
}

bool Value::Read(std::string& out) const {
    if (node_->kind != Node::Kind::String) return Fail("expected a text");
    out = node_->text;
    return true;
}

bool Value::ExpectObject() const {
    if (node_->kind != Node::Kind::Object) return Fail("expected an object");
    if (node_->keys.size() > 1) {
        // Sorts views, not the keys themselves, since keys and items are paired by position.
        // Sorting brings equal keys side by side: a, b, a becomes a, a, b.
        std::vector<std::string_view> keys(node_->keys.begin(), node_->keys.end());
        std::sort(keys.begin(), keys.end());
        if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) return Fail("a key appears twice");
    }
    return true;
}

bool Value::ExpectArray() const { return node_->kind == Node::Kind::Array || Fail("expected a list"); }

// The search starts after the last hit and wraps round. With keys a, b, c read in that order each
// look-up takes one comparison; asking for a again after c starts at 3 % 3 = 0. A node without
// keys skips the loop, so the modulo never sees a zero count. The child keeps `key` as a view and
// this cursor as a pointer, so both must outlive it.
Value Value::Member(std::string_view key) const {
    const std::vector<std::string>& keys = node_->keys;
    const std::size_t count = keys.size();
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t at = (nextMember_ + step) % count;
        if (keys[at] == key) {
            nextMember_ = at + 1;
            return Value(&node_->items[at], this, key, kNoIndex, state_);
        }
    }
    return Value(nullptr, this, key, kNoIndex, state_);
}

bool Value::CheckKeys(const std::string_view* known, std::size_t count) const {
    bool ok = true;
    // Goes on after a failure, so one call reports each unknown key, by its position counted from
    // 1.
    for (std::size_t i = 0; i < node_->keys.size(); ++i) {
        if (std::find(known, known + count, node_->keys[i]) == known + count) {
            ok = Fail("unknown key (member " + std::to_string(i + 1) + " of the object)");
        }
    }
    return ok;
}

std::size_t Value::Size() const { return node_->items.size(); }

// `index` must be below Size(); it is not checked here.
Value Value::Element(std::size_t index) const { return Value(&node_->items[index], this, {}, index, state_); }

// The constant false lets callers record an issue and return in one expression.
bool Value::Fail(std::string_view what) const {
    state_->issues.push_back({Path(), std::string(what)});
    return false;
}

std::string Value::Path() const {
    std::vector<const Value*> chain;
    // The links run from leaf to root, so the chain is printed backwards. The root has no parent
    // and is left out; "$" stands for it, as in "$.items[2].name".
    for (const Value* at = this; at->parent_ != nullptr; at = at->parent_) chain.push_back(at);
    std::string path = "$";
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        if ((*at)->index_ == kNoIndex) {
            path += '.';
            path += (*at)->key_;
        } else {
            path += '[' + std::to_string((*at)->index_) + ']';
        }
    }
    return path;
}

Document::Document(std::string_view text, const ReadOptions& options, bool collectAll) {
    state_.options = options;
    state_.collectAll = collectAll;
    auto* root = new Node;
    JsonIssue issue;
    if (ParseTree(text, *root, issue)) {
        // Set only after a successful parse, so Root() is otherwise absent.
        root_ = root;
    } else {
        delete root;
        state_.issues.push_back(std::move(issue));
    }
}

// Defined here because the header only declares Node, and delete needs the complete type.
Document::~Document() { delete root_; }

}  // namespace Velmo::Engine::JsonDetail
