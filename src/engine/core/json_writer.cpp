#include <charconv>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Velmo::Engine::JsonDetail {

namespace {

bool NeedsEscape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Runs of bytes that stand for themselves are appended whole; most text is one such run.
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (!NeedsEscape(byte)) continue;
        out.append(text.substr(runStart, at - runStart));
        runStart = at + 1;
        switch (byte) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
        }
    }
    out.append(text.substr(runStart));
    out += '"';
}

// Shortest text that reads back to the same value, always with a fraction or an exponent so that it
// never reads as an integer. JSON has no NaN or infinity: those are written as 0.
template <typename Float>
void AppendFloat(std::string& out, Float value) {
    if (!std::isfinite(value)) {
        out += "0.0";
        return;
    }
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace

void Writer::Separate() {
    if (comma_) out_ += ',';
    comma_ = true;
}

void Writer::BeginObject() {
    Separate();
    out_ += '{';
    comma_ = false;
}

void Writer::EndObject() {
    out_ += '}';
    comma_ = true;
}

void Writer::Key(std::string_view key) {
    Separate();
    if (IsValidUtf8(key)) {
        AppendEscaped(out_, key);
    } else {
        AppendEscaped(out_, SanitizeUtf8(key));
    }
    out_ += ':';
    comma_ = false;
}

void Writer::PlainKey(std::string_view key) {
    if (comma_) out_ += ',';
    out_ += '"';
    out_ += key;
    out_ += "\":";
    comma_ = false;
}

void Writer::BeginArray() {
    Separate();
    out_ += '[';
    comma_ = false;
}

void Writer::EndArray() {
    out_ += ']';
    comma_ = true;
}

void Writer::Null() {
    Separate();
    out_ += "null";
}

void Writer::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

void Writer::Integer(std::int64_t value) {
    // The separator and the digits go in with one append: arrays of numbers are most of a large save.
    char buffer[24];
    char* begin = buffer;
    if (comma_) *begin++ = ',';
    comma_ = true;
    const auto [end, error] = std::to_chars(begin, buffer + sizeof buffer, value);
    out_.append(buffer, end);
}

void Writer::Float(float value) {
    Separate();
    AppendFloat(out_, value);
}

void Writer::Double(double value) {
    Separate();
    AppendFloat(out_, value);
}

void Writer::String(std::string_view value) {
    Separate();
    if (IsValidUtf8(value)) {
        AppendEscaped(out_, value);
    } else {
        AppendEscaped(out_, SanitizeUtf8(value));
    }
}

}  // namespace Velmo::Engine::JsonDetail
