#include "engine/core/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/text.h"

namespace Velmo::Engine::JsonDetail {

namespace {

// Enough for the shortest form of any double ("-2.2250738585072014e-308") and a ".0".
constexpr std::size_t kFloatRoom = 32;

constexpr bool NeedsEscape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

// Shortest text that reads back to the same value, always with a fraction or an exponent so that it
// never reads as an integer. JSON has no NaN or infinity: those are written as 0.
template <typename Float>
char* PutFloat(char* at, Float value) {
    if (!std::isfinite(value)) return std::copy_n("0.0", 3, at);
    char* const begin = at;
    at = std::to_chars(at, at + kFloatRoom - 2, value).ptr;
    if (std::string_view(begin, static_cast<std::size_t>(at - begin)).find_first_of(".e") ==
        std::string_view::npos) {
        *at++ = '.';
        *at++ = '0';
    }
    return at;
}

// Numbers below a thousand, most of those in a save, take a table look-up; the rest go to to_chars.
template <typename Int>
char* PutInteger(char* at, Int value) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    if (value >= 0 && value < 1000) {
        const auto small = static_cast<unsigned>(value);
        if (small < 10) {
            *at = static_cast<char>('0' + small);
            return at + 1;
        }
        if (small < 100) {
            std::memcpy(at, kPairs + std::size_t{2} * small, 2);
            return at + 2;
        }
        *at = static_cast<char>('0' + small / 100);
        std::memcpy(at + 1, kPairs + std::size_t{2} * (small % 100), 2);
        return at + 3;
    }
    return std::to_chars(at, at + 20, value).ptr;
}

}  // namespace

void Writer::Grow(std::size_t count) {
    // Doubling keeps the copies made while growing to about the size of the text.
    const std::size_t capacity = std::max(capacity_ * 2, size_ + count + 256);
    // Left uninitialised: every byte is written before it is read.
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (size_ > 0) std::copy_n(buffer_.get(), size_, grown.get());
    buffer_ = std::move(grown);
    capacity_ = capacity;
}

void Writer::Key(std::string_view key) {
    String(key);
    char* at = Room(1);
    *at++ = ':';
    Commit(at);
    comma_ = false;
}

void Writer::Integer(std::int64_t value) {
    char* at = Room(21);
    if (comma_) *at++ = ',';
    comma_ = true;
    Commit(PutInteger(at, value));
}

void Writer::Integers(const std::int32_t* values, std::size_t count) {
    // "-2147483648," is the longest element.
    constexpr std::size_t kLongest = 12;
    char* at = Room(count * kLongest);
    for (std::size_t index = 0; index < count; ++index) {
        if (comma_) *at++ = ',';
        comma_ = true;
        at = PutInteger(at, values[index]);
    }
    Commit(at);
}

void Writer::Float(float value) {
    char* at = Room(kFloatRoom + 1);
    if (comma_) *at++ = ',';
    comma_ = true;
    Commit(PutFloat(at, value));
}

void Writer::Double(double value) {
    char* at = Room(kFloatRoom + 1);
    if (comma_) *at++ = ',';
    comma_ = true;
    Commit(PutFloat(at, value));
}

void Writer::String(std::string_view value) {
    // Printable ASCII without quotes or backslashes, as ids and most names are, is copied as it is.
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    });
    char* at = Room(value.size() + 3);
    if (comma_) *at++ = ',';
    comma_ = true;
    if (plain) {
        *at++ = '"';
        at = Copy(at, value);
        *at++ = '"';
        Commit(at);
        return;
    }
    Commit(at);
    if (IsValidUtf8(value)) {
        Quoted(value);
    } else {
        Quoted(SanitizeUtf8(value));
    }
}

void Writer::Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // At most six bytes per input byte ("\u001f"), and the quotes.
    char* at = Room(text.size() * 6 + 2);
    *at++ = '"';
    // Runs of bytes that stand for themselves are copied whole; most text is one such run.
    std::size_t runStart = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (!NeedsEscape(byte)) continue;
        at = Copy(at, text.substr(runStart, index - runStart));
        runStart = index + 1;
        *at++ = '\\';
        switch (byte) {
            case '"':
                *at++ = '"';
                break;
            case '\\':
                *at++ = '\\';
                break;
            case '\n':
                *at++ = 'n';
                break;
            case '\r':
                *at++ = 'r';
                break;
            case '\t':
                *at++ = 't';
                break;
            default:
                at = std::copy_n("u00", 3, at);
                *at++ = kHex[byte >> 4];
                *at++ = kHex[byte & 0xF];
        }
    }
    at = Copy(at, text.substr(runStart));
    *at++ = '"';
    Commit(at);
}

}  // namespace Velmo::Engine::JsonDetail
