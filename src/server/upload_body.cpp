/*
 * Validates an upload with Boost.JSON, then scans the same text by hand to cut out the characters
 * of its "save" member. The Skip functions take a position and return the one just past what they
 * skipped. They check no grammar themselves, so SaveText may run only on text that has already
 * parsed as an object.
 */
#include "server/upload_body.h"

#include <limits>
#include <optional>

#include <boost/json.hpp>

#include "server/api_reply.h"

namespace Velmo::Server {

using Engine::Fail;
using Engine::Result;

namespace {

// Deeper than any save document, shallow enough to keep the parser's stack small.
constexpr std::size_t kMaxDepth = 64;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// From the opening quote to just past the closing one.
std::size_t SkipString(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return at;
}

// Needs a position inside the text, at the value's first character. Numbers, true, false and null
// end at a space, a comma or a closing bracket, which is left for the caller.
std::size_t SkipValue(std::string_view text, std::size_t at) {
    if (text[at] == '"') return SkipString(text, at);
    if (text[at] != '{' && text[at] != '[') {
        while (at < text.size() && !IsSpace(text[at]) && text[at] != ',' && text[at] != '}' &&
               text[at] != ']')
            ++at;
        return at;
    }
    // One count serves both kinds of bracket, because the earlier parse proved that they pair up.
    // For {"a":[1]} it goes 1, 2, 1, 0 and the scan stops just past the last brace.
    int depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        // Strings are skipped whole, so a brace inside one does not change the depth.
        if (c == '"') {
            at = SkipString(text, at);
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return at + 1;
        ++at;
    }
    return at;
}

// The text of the top-level member "save" of a document that already parsed as an object. Empty when the
// key is missing or appears twice, since which of two the client meant cannot be known.
std::optional<std::string_view> SaveText(std::string_view text) {
    std::optional<std::string_view> found;
    std::size_t at = SkipSpace(text, 0) + 1;  // past '{'
    while (true) {
        at = SkipSpace(text, at);
        if (at >= text.size() || text[at] != '"') break;  // the closing brace of an empty object
        const std::size_t keyEnd = SkipString(text, at);
        const std::string_view rawKey = text.substr(at, keyEnd - at);
        // The raw key still has its quotes, hence the quotes in the comparison; they also make it
        // a complete JSON text for the parse below.
        bool isSave = rawKey == "\"save\"";
        if (!isSave && rawKey.find('\\') != std::string_view::npos) {
            // An escaped key such as "s\u0061ve" is still "save".
            boost::json::error_code error;
            const boost::json::value key = boost::json::parse(rawKey, error);
            isSave = !error && key.is_string() && key.get_string() == "save";
        }
        at = SkipSpace(text, keyEnd) + 1;  // past ':'
        at = SkipSpace(text, at);
        const std::size_t valueEnd = SkipValue(text, at);
        if (isSave) {
            // The parsed object holds just one member per key, so a repeated "save" can be noticed
            // only in this scan.
            if (found) return std::nullopt;
            found = text.substr(at, valueEnd - at);
        }
        at = SkipSpace(text, valueEnd);
        if (at >= text.size() || text[at] != ',') break;
        ++at;
    }
    return found;
}

// Accepts integers from 0 to 2147483647. A missing key, a string, a negative number or 3.0, which
// parses as a double, gives no version.
std::optional<std::int32_t> ReadVersion(const boost::json::object& body, std::string_view key) {
    const boost::json::value* value = body.if_contains(key);
    if (value == nullptr || !value->is_int64()) return std::nullopt;
    const std::int64_t number = value->get_int64();
    if (number < 0 || number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

}  // namespace

Result<UploadBody> ReadUploadBody(std::string_view body) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::error_code error;
    // Must be declared before the document, whose memory it owns, so that it is destroyed after
    // it.
    boost::json::monotonic_resource memory;
    const boost::json::value document = boost::json::parse(body, error, &memory, options);
    if (error || !document.is_object()) return Fail(std::string(Messages::kInvalidJson));
    const boost::json::object& fields = document.get_object();

    const std::optional<std::int32_t> expected = ReadVersion(fields, "expectedVersion");
    if (!expected) return Fail("O campo expectedVersion deve ser um inteiro de 0 em diante.");
    const std::optional<std::int32_t> schema = ReadVersion(fields, "schemaVersion");
    if (!schema) return Fail("O campo schemaVersion deve ser um inteiro de 0 em diante.");
    const boost::json::value* save = fields.if_contains("save");
    const std::optional<std::string_view> saveText = SaveText(body);
    // Both views of the member are needed: the parsed value shows that it is an object, the scan
    // that it appears once and where its text lies.
    if (save == nullptr || !save->is_object() || !saveText) {
        return Fail("O campo save deve ser um objeto JSON.");
    }
    // Copies the save's text, which until here is a view into the request's body.
    return UploadBody{*expected, *schema, std::string(*saveText)};
}

}  // namespace Velmo::Server
